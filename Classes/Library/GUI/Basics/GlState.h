// The few pieces of drawing state that controls set themselves. They go to the engine's canvas.
#pragma once

#include "Platform/Types.h"

inline constexpr UINT kGlScissorTest = 0x0C11;
inline constexpr UINT kGlOne = 1;
inline constexpr UINT kGlSourceAlpha = 0x0302;
inline constexpr UINT kGlOneMinusSourceAlpha = 0x0303;

// (x, y) is the lower-left corner, measured upward from the bottom of the window.
void glScissorEx(LONG x, LONG y, LONG width, LONG height);
void glEnableEx(UINT capability);
void glBlendFuncEx(UINT sourceFactor, UINT destinationFactor);
void glLineWidthEx(float width);
// Components from 0 to 1.
void glColor4fEx(float red, float green, float blue, float alpha);
