#include "Library/GUI/Basics/Geometry.h"

#include <algorithm>

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b ? *a == *b : a == b;
}

BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) {
    return !rect || rect->left == rect->right || rect->top == rect->bottom;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (IsRectEmpty(a) || IsRectEmpty(b)) return FALSE;
    if (a->right < b->left || b->right < a->left || a->bottom < b->top || b->bottom < a->top) return FALSE;
    if (dst) {
        *dst = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom)};
    }
    return TRUE;
}
