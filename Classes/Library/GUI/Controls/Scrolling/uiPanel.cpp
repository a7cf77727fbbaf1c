/*
 * Lets a finger drag content inside its parent and decides where it comes to rest. Touch movements
 * are kept as the largest move of each axis. When the touch leaves, DoScrollORNot turns them into
 * a throw, AdjustSize bends the target to the size style, and the panel moves there, over time or
 * at once. A new touch stops that move and clears the record. On both axes a start of 0 shows the
 * beginning of the content, and negative starts lie further on.
 */
#include "Library/GUI/Controls/Scrolling/uiPanel.h"

#include <algorithm>
#include <cstdlib>

GUI_DEFINE_CLASS(uiPanel, GUI);

namespace {

// A release throws the panel when the finger moved more than the threshold in one step.
constexpr LONG kThrowThreshold = 10;
// A largest move of -25 adds -250 to the place where the panel was let go, before AdjustSize
// corrects it.
constexpr LONG kThrowFactor = 10;
constexpr UINT kSettleFrames = 60;

}  // namespace

void uiPanel::Axis::NoteMove(LONG move) {
    if (std::abs(move) > std::abs(largestMove)) largestMove = move;
}

void uiPanel::Axis::MeasureFraction(LONG start, LONG content, LONG viewport) {
    // Content no longer than the viewport keeps the last fraction, which also avoids a division by
    // zero. A start of -200 with content 1000 and viewport 600 gives 0.5; a panel pulled past an
    // edge gives less than 0 or more than 1.
    if (content > viewport) fraction = static_cast<float>(-start) / static_cast<float>(content - viewport);
}

// The far edge wins, so content smaller than its viewport rests against that edge.
bool uiPanel::Axis::Clamp(LONG& target, LONG content, LONG viewport) const {
    // Content 1000 in a viewport of 600 may start from -400 to 0, so a target of -500 becomes
    // -400.
    const LONG farEnd = viewport - content;
    if (!enabled || (target <= 0 && target >= farEnd)) return false;
    target = std::max(std::min(target, 0), farEnd);
    return true;
}

// The page follows from where the panel is and the way it was moving, so a throw never skips a page. It shows some of
// the content, however far past the end a finger pulled the panel before it let go.
bool uiPanel::Axis::SnapToPage(LONG& target, LONG start, LONG content, LONG page) const {
    // Looks at where the panel is now, not at the thrown target, and comes before the enabled
    // check, so a disabled axis is held at 0 too.
    if (start >= 0) {
        target = 0;
        return true;
    }
    if (!enabled || page <= 0) return false;
    // The 1 taken off keeps a panel that lies exactly on a page able to stay there: with pages of
    // 600, a start of -600 gives earlier 0 and later -600, and without a move the nearer one,
    // -600, wins.
    const LONG pagesPassed = (-start - 1) / page;
    const LONG earlier = -pagesPassed * page;
    const LONG later = earlier - page;
    const bool goesOn = largestMove != 0 ? largestMove < 0 : start - later < earlier - start;
    target = goesOn ? later : earlier;
    // Content 1800 in pages of 600 ends with the page at -1200; without the 1 taken off an empty
    // page would follow.
    const LONG lastPage = std::max(content - 1, LONG{0}) / page * page;
    target = std::max(target, -lastPage);
    return true;
}

BOOL uiPanel::SetScrollSizeStyle(UINT style) {
    m_sizeStyle = style;
    return TRUE;
}

BOOL uiPanel::SetAutoScroll(BOOL on) {
    m_autoScroll = on;
    return TRUE;
}

BOOL uiPanel::EnableScrollHor(BOOL on) {
    m_horizontal.enabled = on;
    return TRUE;
}

BOOL uiPanel::EnableScrollVer(BOOL on) {
    m_vertical.enabled = on;
    return TRUE;
}

BOOL uiPanel::OnCreate(LONG, LONG) {
    SetDragDrop(TRUE);
    SetCapture(TRUE);
    return TRUE;
}

void uiPanel::ForgetParts() {
    m_settleAction.reset();
    m_horizontal.fraction = m_vertical.fraction = 0;
    ForgetMoves();
}

BOOL uiPanel::OnUpdate(float dt) {
    if (IsDragging()) {
        const POINT cursor = GetCursorPos();
        // A finger that rests for a frame before it lifts must not throw the panel, so its earlier
        // moves are dropped.
        if (cursor.x == m_lastCursor.x && cursor.y == m_lastCursor.y) ForgetMoves();
        m_lastCursor = cursor;
    }
    if (m_settleAction) UpdateScrollFractions();
    return GUI::OnUpdate(dt);
}

void uiPanel::OnMove(LONG, LONG) {
    UpdateScrollFractions();
}

void uiPanel::OnAutoMoveFinish() {
    m_settleAction.reset();
    UpdateScrollFractions();
}

void uiPanel::OnMouseLeave() {
    if (!GetParent()) return;
    DoScrollORNot();
    CancelDragging();
}

void uiPanel::OnToucheMove(const POINT& previous, const POINT& current) {
    if (!m_autoScroll) return;
    m_horizontal.NoteMove(current.x - previous.x);
    m_vertical.NoteMove(current.y - previous.y);
}

void uiPanel::OnMouseLButton(LONG, LONG, UINT state) {
    if (state != kMouseDown) return;
    ForgetMoves();
    StopSettling();
    m_lastCursor = GetCursorPos();
    UpdateScrollFractions();
}

void uiPanel::OnDragTest(POINT* position) {
    if (!position) return;
    if (!m_horizontal.enabled) position->x = GetWorldPosX();
    if (!m_vertical.enabled) position->y = GetWorldPosY();
}

SIZE uiPanel::ViewportSize() {
    GUI* viewport = GetParent();
    return viewport ? viewport->GetSize() : SIZE{1024, 600};
}

void uiPanel::DoScrollORNot() {
    POINT target = GetStartPos();
    const LONG fastest = std::max(std::abs(m_horizontal.largestMove), std::abs(m_vertical.largestMove));
    const bool thrown = m_autoScroll && fastest > kThrowThreshold;
    if (thrown && m_horizontal.enabled) target.x += kThrowFactor * m_horizontal.largestMove;
    if (thrown && m_vertical.enabled) target.y += kThrowFactor * m_vertical.largestMove;
    // AdjustSize stands first in the test because a thrown target needs its correction too. It
    // reads the largest moves, so they are cleared only afterwards.
    if (!AdjustSize(target) && !thrown) return;

    ForgetMoves();
    StopSettling();
    if (m_autoScroll)
        m_settleAction = AutoSlowDownMoveTo(target.x, target.y, kSettleFrames, 0);
    else
        SetStartPos(target);
}

// Places are judged along the whole content, from its own start.
BOOL uiPanel::AdjustSize(POINT& target) {
    if (!GetParent()) return FALSE;
    const SIZE viewport = ViewportSize();
    const SIZE content = ContentLength();
    const POINT before = ContentBefore();
    // With 2000 pixels before the panel's own start, -300 is judged as -2300; the last step adds
    // them back.
    POINT place{target.x - before.x, target.y - before.y};
    const POINT start{GetStartPosX() - before.x, GetStartPosY() - before.y};
    bool adjusted = false;
    if (m_sizeStyle == kScrollClamped) {
        adjusted |= m_horizontal.Clamp(place.x, content.cx, viewport.cx);
        adjusted |= m_vertical.Clamp(place.y, content.cy, viewport.cy);
    } else if (IsPaged()) {
        adjusted |= m_horizontal.SnapToPage(place.x, start.x, content.cx, viewport.cx);
        adjusted |= m_vertical.SnapToPage(place.y, start.y, content.cy, viewport.cy);
    }
    target = {place.x + before.x, place.y + before.y};
    return adjusted;
}

void uiPanel::CalScrollPosX() {
    if (GUI* viewport = GetParent())
        m_horizontal.MeasureFraction(GetStartPosX() - ContentBefore().x, ContentLength().cx, viewport->GetGuiW());
}

void uiPanel::CalScrollPosY() {
    if (GUI* viewport = GetParent())
        m_vertical.MeasureFraction(GetStartPosY() - ContentBefore().y, ContentLength().cy, viewport->GetGuiH());
}

void uiPanel::UpdateScrollFractions() {
    CalScrollPosX();
    CalScrollPosY();
}

void uiPanel::ForgetMoves() {
    m_horizontal.largestMove = m_vertical.largestMove = 0;
}

void uiPanel::StopSettling() {
    // A stopped action never reports its finish, so the id is cleared here and not left to
    // OnAutoMoveFinish.
    if (m_settleAction) StopAction(*m_settleAction);
    m_settleAction.reset();
}
