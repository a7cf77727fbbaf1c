// A picture that the canvas can draw, and the cache of those that came from files.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/RefCounted.h"

namespace engine {

struct Image;

// Without an open display a texture has its size but draws nothing.
class Texture : public RefCounted {
public:
    static Ref<Texture> FromImage(const Image& image);
    ~Texture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect WholeRegion() const { return {0, 0, float(m_width), float(m_height)}; }

    // Replaces the pixels from (x, y), measured from the top-left corner.
    void Overwrite(int x, int y, const Image& image);

    // What the renderer keeps of it.
    struct Storage;
    Storage& Stored() const { return *m_storage; }

private:
    Texture(int width, int height);

    int m_width;
    int m_height;
    std::unique_ptr<Storage> m_storage;
};

namespace textures {

// The picture at files::FullPath(name), read on first use; null when it cannot be read, which is only a debug line
// in the log. The cache holds it until a purge finds that nothing else does.
Texture* Load(std::string_view name);

void PurgeUnused();
void ForgetAll();
std::size_t CachedCount();

}  // namespace textures
}  // namespace engine
