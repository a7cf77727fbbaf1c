#include "Library/GUI/Basics/GlState.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Canvas.h"

namespace canvas = engine::canvas;

namespace {

BYTE ToByte(float component) {
    return static_cast<BYTE>(std::lround(std::clamp(component, 0.0F, 1.0F) * 255));
}

}  // namespace

void glScissorEx(LONG x, LONG y, LONG width, LONG height) {
    canvas::SetClipBox({float(x), float(y), float(width), float(height)});
}

void glEnableEx(UINT capability) {
    if (capability == kGlScissorTest) canvas::EnableClip(true);
}

// The canvas blends in two ways only, which the destination factor tells apart.
void glBlendFuncEx(UINT, UINT destinationFactor) {
    canvas::CurrentPen().blend = destinationFactor == kGlOne ? engine::Blend::Additive : engine::Blend::Alpha;
}

void glLineWidthEx(float width) {
    canvas::CurrentPen().width = width;
}

void glColor4fEx(float red, float green, float blue, float alpha) {
    canvas::CurrentPen().color = {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}
