#include "Library/GUI/Controls/Containers/uiCrop.h"

#include <algorithm>

#include "Library/GUI/Basics/GlState.h"

GUI_DEFINE_CLASS(uiCrop, GUI);

namespace {

// The clip of the innermost crop that is being drawn.
std::optional<RECT> g_clip;

// Rectangles that do not meet leave an empty one, which clips everything.
RECT Overlap(RECT inner, const RECT& outer) {
    inner.left = std::max(inner.left, outer.left);
    inner.top = std::max(inner.top, outer.top);
    inner.right = std::max(inner.left, std::min(inner.right, outer.right));
    inner.bottom = std::max(inner.top, std::min(inner.bottom, outer.bottom));
    return inner;
}

}  // namespace

void uiCrop::OnBeforeRender(LONG x, LONG y, LONG w, LONG h) {
    RECT own;
    GetWorldRectInScale(own);
    m_outerClip = g_clip;
    g_clip = Overlap(own, m_outerClip.value_or(own));
    glEnableEx(kGlScissorTest);
    SetClipBound(&*g_clip, nullptr);
    GUI::OnBeforeRender(x, y, w, h);
}

void uiCrop::OnAfterRender(LONG x, LONG y, LONG w, LONG h) {
    GUI::OnAfterRender(x, y, w, h);
    g_clip = m_outerClip;
    SetClipBound(g_clip ? &*g_clip : nullptr, nullptr);
}

BOOL uiCrop::OnSizing(LONG& w, LONG& h) {
    return (w == 0) != (h == 0);
}
