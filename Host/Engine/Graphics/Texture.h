// A picture that the canvas can draw, and the cache of those that came from files.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/RefCounted.h"

namespace engine {

struct Image;

// Without an open display a texture has its size but draws nothing. A texture may hold pixels for a part of itself
// alone and be clear elsewhere, as a short text in a large box is.
class Texture : public RefCounted {
public:
    static Ref<Texture> FromImage(const Image& image);
    // A texture of width x height whose only pixels are those of `part`, with its top-left corner at (x, y). Turned
    // on the software renderer, a part shows its last row and column of texels nowhere, so these should be clear.
    static Ref<Texture> FromPart(const Image& part, int x, int y, int width, int height);
    ~Texture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect WholeRegion() const { return {0, 0, float(m_width), float(m_height)}; }

    // The part that has pixels, from the top-left corner with y downward.
    Rect HeldRegion() const { return {float(m_held.x), float(m_held.y), float(m_held.width), float(m_held.height)}; }
    bool HoldsAll() const { return m_held.width == m_width && m_held.height == m_height; }

    // Replaces the pixels from (x, y), measured from the top-left corner. Nothing changes unless the image lies
    // within the held part.
    void Overwrite(int x, int y, const Image& image);

    // What the renderer keeps of it.
    struct Storage;
    Storage& Stored() const { return *m_storage; }

private:
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Texture(int width, int height, Part held);

    int m_width;
    int m_height;
    Part m_held;
    std::unique_ptr<Storage> m_storage;
};

namespace textures {

// The picture at files::FullPath(name), read on first use; null when it cannot be read, which is only a debug line
// in the log. The cache holds it until a purge finds that nothing else does.
Texture* Load(std::string_view name);
// The same for a picture that the game stored itself, at files::StoredPath(name) and read as files::ReadStored
// reads: what else stands under its name is no picture, and is never opened as one.
Texture* LoadStored(std::string_view name);

void PurgeUnused();
void ForgetAll();
std::size_t CachedCount();

}  // namespace textures
}  // namespace engine
