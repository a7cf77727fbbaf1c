#include "Engine/Scene/Sprite.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Canvas.h"

namespace engine {
namespace {

// Calls visit(texel, offset, length) for each stretch of start..start + length that lies within one copy of the
// texture. Without tiling there is only the first copy.
template <class Visit>
void ForEachStretch(float start, float length, float side, bool tiled, Visit visit) {
    const float end = tiled ? start + length : std::min(start + length, side);
    for (int index = tiled ? static_cast<int>(std::floor(start / side)) : 0; index * side < end; ++index) {
        const float copy = index * side;
        const float from = std::max(start, copy);
        const float to = std::min(end, copy + side);
        if (from < to) visit(from - copy, from - start, to - from);
    }
}

}  // namespace

Sprite::Sprite() {
    SetAnchor({0.5f, 0.5f});
}

void Sprite::ShowTexture(Texture* texture) {
    ShowTexture(texture, texture ? texture->WholeRegion() : Rect{});
}

void Sprite::ShowTexture(Texture* texture, const Rect& region) {
    m_texture = texture;
    m_region = region;
    SetContentSize({region.width, region.height});
}

void Sprite::DrawContent() {
    if (!m_texture || m_texture->Width() == 0 || m_texture->Height() == 0 || Opacity() == 0) return;
    const Paint paint{Tint().WithAlpha(Opacity()), Blend::Alpha, m_flipX, m_flipY};
    const Rect whole = m_texture->WholeRegion();
    ForEachStretch(m_region.y, m_region.height, whole.height, m_tiled, [&](float v, float down, float height) {
        ForEachStretch(m_region.x, m_region.width, whole.width, m_tiled, [&](float u, float across, float width) {
            const float x = m_flipX ? m_region.width - across - width : across;
            const float y = m_flipY ? down : m_region.height - down - height;
            canvas::DrawTexture(*m_texture.Get(), {u, v, width, height}, {x, y, width, height}, paint);
        });
    });
}

}  // namespace engine
