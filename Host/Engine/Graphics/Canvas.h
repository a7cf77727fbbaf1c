// Draws into the display's picture. Places go through the current transform, which at first is the world's: pixels
// from the bottom-left corner, y upward. Without an open display nothing is drawn.
#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {

class Texture;

enum class Blend { Alpha, Additive };

struct Paint {
    Color color = {};  // Multiplies the texture's colours and alpha.
    Blend blend = Blend::Alpha;
    bool flipX = false;
    bool flipY = false;
};

namespace canvas {

// Fills the picture with black, and puts transform, clip and pen back to their first values.
void Clear();

// Until the matching pop, places go through `local` and then through what was current. A transform that only
// moves is rounded to whole pixels, so that the half pixels of odd sizes do not add up along a tree.
void PushTransform(const Transform& local);
void PopTransform();
const Transform& CurrentTransform();

// The box is in the world, whatever the transform. It only cuts while clipping is enabled. At first it
// is the whole picture and clipping is enabled, so setting a box is enough.
void SetClipBox(const Rect& box);
Rect ClipBox();
void EnableClip(bool enabled);
bool IsClipEnabled();

// Stretches `region` (texture pixels from the top-left corner, y downward) over `place`.
void DrawTexture(const Texture& texture, const Rect& region, const Rect& place, const Paint& paint = {});

void FillRect(const Rect& place, Color color);

// What lines are drawn with. The width is in the picture's pixels.
struct Pen {
    Color color = {};
    float width = 1;
    Blend blend = Blend::Alpha;
};
Pen& CurrentPen();
void DrawLine(Vec2 from, Vec2 to);

}  // namespace canvas
}  // namespace engine
