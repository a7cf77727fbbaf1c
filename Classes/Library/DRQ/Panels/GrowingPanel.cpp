/*
 * Keeps a vertically scrolling list whose length follows its content. A derived panel adds an
 * item, may draw a separator, and then calls SettleItem, which places the item and resizes the
 * panel. The maximum can be set once and is open again after ForgetParts.
 */
#include "Library/DRQ/Panels/GrowingPanel.h"

#include <memory>

BOOL GrowingPanel::OnCreate(LONG w, LONG h) {
    EnableScrollHor(FALSE);
    SetScrollSizeStyle(kScrollClamped);
    return uiBrowse::OnCreate(w, h);
}

BOOL GrowingPanel::CreateHorLine(LONG x, LONG y) {
    return CreateLine("HorLine", m_horLine, {x, y});
}

BOOL GrowingPanel::CreateVerLine(LONG x, LONG y) {
    return CreateLine("VerLine", m_verLine, {x, y});
}

BOOL GrowingPanel::CreateLine(const char* caption, const std::string& animation, const POINT& place) {
    auto line = std::make_unique<GUI>();
    // On failure the unique_ptr frees the line; it is released only when handed over as a child.
    if (animation.empty() || !line->FromAnimate(caption, animation.c_str())) return FALSE;
    line->SetCapture(FALSE);
    return AppendChild(line.release(), place.x, place.y);
}

BOOL GrowingPanel::SetMaxCount(UINT count) {
    if (m_maxCount != 0) return FALSE;
    m_maxCount = count;
    return TRUE;
}

void GrowingPanel::SettleItem(GUI& item, const POINT& place, LONG contentHeight) {
    item.SetStartPos(place);
    item.BringToBottom();
    const SIZE viewport = ViewportSize();
    SetSize(viewport.cx, LengthFor(contentHeight, viewport.cy));
}

void GrowingPanel::ForgetParts() {
    uiBrowse::ForgetParts();
    m_maxCount = 0;
}
