/*
 * Turns pictures into renderer textures and keeps those read from files in one map, so that a
 * second request under the same key gets the same texture. A miss goes through Image to FromImage,
 * FromPart, the constructor and Overwrite, which converts the pixels and uploads them. The map
 * holds a reference to each entry but hands out plain pointers, so a caller that keeps a texture
 * past a purge needs a reference of its own.
 */
#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <map>
#include <string>

#include "Engine/Backend/Renderer.h"
#include "Engine/Core/Lasting.h"
#include "Engine/System/Files.h"
#include "Engine/System/Log.h"

namespace engine {
namespace {

struct TextureCache : std::map<std::string, Ref<Texture>, std::less<>> {};

Uint32 ToTextureFormat(Color color) {
    return Uint32(color.a) << 24 | color.Rgb();
}

// A failure is logged but not stored, so the next request tries the file again.
Texture* Cache(std::string_view key, const std::optional<Image>& image, const std::filesystem::path& path) {
    if (!image) {
        Log("Cannot read the picture %s", path.c_str());
        return nullptr;
    }
    return Lasting<TextureCache>().emplace(key, Texture::FromImage(*image)).first->second;
}

}  // namespace

Texture::Texture(int width, int height, Part held)
    : m_width(width), m_height(height), m_held(held), m_storage(std::make_unique<Storage>()) {
    // The object still has its sizes; Overwrite and the destructor pass over a null handle.
    if (!g_renderer.handle || held.width == 0 || held.height == 0) return;
    m_storage->texture =
        SDL_CreateTexture(g_renderer.handle, kTextureFormat, SDL_TEXTUREACCESS_STATIC, held.width, held.height);
    if (!m_storage->texture) LogError("Cannot make a texture of %dx%d: %s", held.width, held.height, SDL_GetError());
}

Texture::~Texture() {
    if (SDL_Texture* handle = m_storage->Handle()) SDL_DestroyTexture(handle);
}

Ref<Texture> Texture::FromImage(const Image& image) {
    return FromPart(image, 0, 0, image.width, image.height);
}

Ref<Texture> Texture::FromPart(const Image& part, int x, int y, int width, int height) {
    auto texture = Ref<Texture>::Adopt(new Texture(width, height, {x, y, part.width, part.height}));
    texture->Overwrite(x, y, part);
    return texture;
}

void Texture::Overwrite(int x, int y, const Image& image) {
    SDL_Texture* handle = m_storage->Handle();
    // From here on x and y count from the held part: with 30 columns held from x = 10, an image at
    // 15 lands at 5 and may be 25 wide, not 26.
    x -= m_held.x;
    y -= m_held.y;
    if (!handle || x < 0 || y < 0 || x + image.width > m_held.width || y + image.height > m_held.height) return;
    std::vector<Uint32> pixels(image.pixels.size());
    std::ranges::transform(image.pixels, pixels.begin(), ToTextureFormat);
    // Once cleared, this stays cleared, even if opaque pixels later cover the translucent ones.
    m_storage->opaque &= std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(handle, &area, pixels.data(), image.width * int(sizeof(Uint32)));
}

namespace textures {

Texture* Load(std::string_view name) {
    TextureCache& cache = Lasting<TextureCache>();
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::filesystem::path path = files::FullPath(name);
    return Cache(name, Image::Load(path), path);
}

Texture* LoadStored(std::string_view name) {
    std::error_code ignored;
    // The absolute path is the key here, while Load uses the bare name in the same map.
    const std::filesystem::path path = std::filesystem::absolute(files::StoredPath(name), ignored);
    TextureCache& cache = Lasting<TextureCache>();
    if (const auto found = cache.find(path.native()); found != cache.end()) return found->second;
    const std::optional<std::string> bytes = files::ReadStored(name);
    return Cache(path.native(), bytes ? Image::FromPng(*bytes) : std::nullopt, path);
}

void PurgeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(Lasting<TextureCache>(), [](const auto& entry) { return entry.second->ReferenceCount() == 1; });
}

void ForgetAll() {
    Lasting<TextureCache>().clear();
}

std::size_t CachedCount() {
    return Lasting<TextureCache>().size();
}

}  // namespace textures
}  // namespace engine
