#include "Engine/Graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>

#include "Engine/Backend/Renderer.h"

namespace engine {

Image::Image(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(std::size_t(this->width) * this->height, fill) {}

namespace {

// Every picture of the game is a PNG, whether it was shipped or downloaded for the store. The library's other readers
// would take any bytes that look like their format, and one of them loses memory on a damaged file.
std::optional<Image> DecodePng(SDL_RWops* file) {
    const Surface loaded(file && IMG_isPNG(file) ? IMG_LoadPNG_RW(file) : nullptr);
    if (!loaded || std::max(loaded->w, loaded->h) > kLargestTextureSide) return std::nullopt;
    Image image(loaded->w, loaded->h);
    const Surface target = SurfaceOver(image);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> Image::Load(const std::filesystem::path& path) {
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    return DecodePng(file.get());
}

std::optional<Image> Image::FromPng(std::string_view bytes) {
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return DecodePng(file.get());
}

bool Image::SavePng(const std::filesystem::path& path) const {
    const Surface surface = SurfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
