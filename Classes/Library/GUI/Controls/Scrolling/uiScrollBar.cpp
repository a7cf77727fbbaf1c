/*
 * Turns touches on the bar, clicks on its end buttons and drags of the thumb into one position,
 * and reports them to the owner. Touches and clicks step through ScrollBy, which limits the
 * position, moves the thumb and then sends the command. A drag works the other way round: the
 * place of the thumb decides the position. It relies on the track length that UpdateScrollBar
 * measured last, so that must run again after the bar or its buttons change size or place.
 */
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "Library/GUI/Sprite/CBaseSprite.h"

GUI_DEFINE_CLASS(uiScrollBar, GUI);

void uiScrollBar::SetLPLast(uiButton* button) {
    if (button) m_previous = button;
}

void uiScrollBar::SetLPMove(uiButton* button) {
    if (button) m_thumb = button;
}

void uiScrollBar::SetLPNext(uiButton* button) {
    if (button) m_next = button;
}

void uiScrollBar::SetScrollRange(LONG range, LONG page, LONG line) {
    const bool usable = range > 0;
    m_range = std::max(range, 0);
    if (usable) {
        m_page = page > 0 ? std::min(page, range) : kDefaultPage;
        m_line = line > 0 ? std::min(line, range) : kDefaultLine;
    }
    for (uiButton* button : {m_previous.Get(), m_thumb.Get(), m_next.Get()}) {
        if (!button) continue;
        button->SetEnabled(usable);
        button->SetRender(usable, FALSE, FALSE);
    }
    if (m_thumb) m_thumb->SetDragDrop(usable);
    // Brings the old position inside the new range and, through UpdateScrollBar, hides the thumb
    // that the loop has just shown if it has no room to move.
    SetScrollPos(m_position);
}

BOOL uiScrollBar::SetScrollPos(LONG position) {
    m_position = std::clamp(position, 0, m_range);
    UpdateScrollBar();
    return TRUE;
}

void uiScrollBar::UpdateScrollBar() {
    if (!m_thumb) return;
    const LONG start = m_previous ? Along(m_previous->GetStartPos()) + Along(m_previous->GetSize()) : 0;
    const LONG end = m_next ? Along(m_next->GetStartPos()) : Along(GetSize());
    const LONG track = end - start - Along(m_thumb->GetSize());
    (m_vertical ? m_trackLength.cy : m_trackLength.cx) = track;

    // The product is taken in 64 bits, since track times position may exceed a LONG. A track of
    // 180, position 25 and range 100 put the thumb 45 past the start.
    const auto travelled = static_cast<LONG>(m_range > 0 ? std::int64_t{track} * m_position / m_range : 0);
    m_thumb->SetStartPos(MovedAlong(m_thumb->GetStartPos(), start + travelled));

    const bool shown = m_range > 0 && track > 0;
    m_thumb->SetRender(shown, FALSE, FALSE);
    SetRender(shown, FALSE, FALSE);
}

void uiScrollBar::PostScrollCommand(SCROLL_COMMAND command) {
    SendChildCommand(m_vertical ? UICMD_VSCROLL : UICMD_HSCROLL, m_position, command);
}

void uiScrollBar::OnSize(LONG w, LONG h) {
    UpdateScrollBar();
    GUI::OnSize(w, h);
}

void uiScrollBar::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (state != kMouseDown || !m_thumb || m_range <= 0) return;
    const LONG touch = Along(POINT{x, y});
    const LONG thumb = Along(m_thumb->GetStartPos());
    // A touch exactly at the thumb's start moves nothing, yet the command is still sent.
    ScrollBy(touch < thumb ? -m_page : touch > thumb ? m_page : 0, kPositionChanged);
}

void uiScrollBar::OnChildDragTest(GUI* child, POINT* position) {
    if (!position || !child || child != m_thumb) return;
    const LONG bar = Along(GetWorldPos());
    const LONG start = m_previous ? Along(m_previous->GetWorldPos()) + Along(m_previous->GetSize()) : bar;
    const LONG end = m_next ? Along(m_next->GetWorldPos()) : bar + Along(GetSize());

    // On screen the track is scaled about its centre.
    const double scale = ScaleAlong();
    const LONG span = end - Along(m_thumb->GetSize()) - start;
    // With start 100, span 200 and scale 0.5, the thumb may lie from 150 to 250.
    const LONG first = start + WholePixels((1 - scale) * span / 2);
    const LONG last = first + WholePixels(span * scale);
    const LONG thumb = std::max(first, std::min(Along(*position), last));
    *position = MovedAlong(m_thumb->GetWorldPos(), thumb);

    const double track = Along(m_trackLength) * scale;
    if (track <= 0) return;
    const auto reached =
        static_cast<LONG>(std::min<double>(static_cast<double>(thumb - first) * m_range / track, m_range));
    if (reached == m_position) return;
    // Stored directly and not through SetScrollPos, which would place the thumb again from the
    // rounded-down position while the finger holds it.
    m_position = reached;
    PostScrollCommand(kPositionChanged);
}

void uiScrollBar::OnChildDragDrop(GUI* child) {
    if (child && child == m_thumb) PostScrollCommand(kThumbReleased);
}

LRESULT uiScrollBar::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (code == UICMD_BUTTON_CLICK && sender && m_range > 0) {
        if (sender == m_previous)
            ScrollBy(-m_line, kLineBack);
        else if (sender == m_next)
            ScrollBy(m_line, kLineForward);
    }
    return GUI::OnChildCommand(sender, code, w, l);
}

POINT uiScrollBar::MovedAlong(POINT point, LONG to) const {
    (m_vertical ? point.y : point.x) = to;
    return point;
}

float uiScrollBar::ScaleAlong() const {
    const engine::Vec2 scale = RequireSprite().WorldScale();
    return m_vertical ? scale.y : scale.x;
}

void uiScrollBar::ScrollBy(LONG step, SCROLL_COMMAND command) {
    // Limiting a forward step to what is left keeps the sum from overflowing: at 95 of 100, a step
    // of 10 becomes 5. SetScrollPos stops a backward step at 0.
    SetScrollPos(m_position + std::min(step, m_range - m_position));
    PostScrollCommand(command);
}
