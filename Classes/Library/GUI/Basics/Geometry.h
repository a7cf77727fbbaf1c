// Points, sizes and rectangles in whole pixels, measured from a top-left corner with y growing downward.
#pragma once

#include "Platform/Types.h"

// Far beyond any screen, and so far below the limit of a LONG that sums of such lengths are safe.
inline constexpr LONG kMostPixels = 1 << 20;

// Cuts toward zero and stops at kMostPixels to either side. What is no number gives 0.
constexpr LONG WholePixels(double length) {
    if (length > -kMostPixels && length < kMostPixels) return static_cast<LONG>(length);
    return length > 0 ? kMostPixels : length < 0 ? -kMostPixels : 0;
}

struct tagPOINT {
    LONG x = 0;
    LONG y = 0;

    bool operator==(const tagPOINT&) const = default;
};

struct tagSIZE {
    LONG cx = 0;
    LONG cy = 0;

    bool operator==(const tagSIZE&) const = default;
};

// Nothing keeps right beyond left or bottom below top.
struct tagRECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    bool operator==(const tagRECT&) const = default;
};

using POINT = tagPOINT;
using SIZE = tagSIZE;
using RECT = tagRECT;

// The first word names an edge of the reference, the second the control's own edge that is put on it.
enum class HOR_ALIGN : int {
    LEFT_LEFT,
    LEFT_CENTER,
    LEFT_RIGHT,
    CENTER_LEFT,
    CENTER_CENTER,
    CENTER_RIGHT,
    RIGHT_LEFT,
    RIGHT_CENTER,
    RIGHT_RIGHT,
};

enum class VER_ALIGN : int {
    TOP_TOP,
    TOP_CENTER,
    TOP_BOTTOM,
    CENTER_TOP,
    CENTER_CENTER,
    CENTER_BOTTOM,
    BOTTOM_TOP,
    BOTTOM_CENTER,
    BOTTOM_BOTTOM,
};

// Where a text sits in its box. Read vertically, left is the top and right the bottom.
enum class TextLayout : int { Left = -1, Center = 0, Right = 1 };

// Two null rectangles are equal.
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL CopyRect(RECT* dst, const RECT* src);
// Null, or of no width or no height. A rectangle that is inside out is not empty.
BOOL IsRectEmpty(const RECT* rect);
// Rectangles that only touch intersect. `dst` may be null, and is left alone when the answer is FALSE.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
