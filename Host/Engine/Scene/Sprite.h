// A node that shows a part of a texture. It is anchored at its centre.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

// The picture is drawn at the size of its region, from the content's bottom-left corner. Changing the content size
// afterwards does not stretch it; the scale does.
class Sprite : public Node {
public:
    Sprite();

    // Shows the whole texture, or a region of it, and makes that the content size. Null shows nothing.
    void ShowTexture(Texture* texture);
    void ShowTexture(Texture* texture, const Rect& region);

    Texture* CurrentTexture() const { return m_texture; }

    // In the texture's pixels, from its top-left corner with y downward.
    const Rect& Region() const { return m_region; }

    // A tiled sprite repeats its texture over a region that is larger than the texture.
    void SetTiled(bool tiled) { m_tiled = tiled; }

    // Mirrors the picture, but not the children.
    bool IsFlippedX() const { return m_flipX; }
    bool IsFlippedY() const { return m_flipY; }
    void SetFlippedX(bool flipped) { m_flipX = flipped; }
    void SetFlippedY(bool flipped) { m_flipY = flipped; }

    void DrawContent() override;

private:
    Ref<Texture> m_texture;
    Rect m_region;
    bool m_tiled = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
