// The routing of a touch. Any notice may remove any control, so each walk holds the sprites that it stands on.
#include <algorithm>
#include <cmath>

#include "Engine/Scene/Layer.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

using engine::Ref;
using engine::Touch;
using engine::Vec2;

namespace {

// Handed to the cursor hooks as their first argument, so a handler cannot tell fingers apart by
// it.
constexpr UINT kOnlyFinger = 0;

Vec2 ToEngineWorld(Vec2 windowPoint) {
    return CBaseSprite::convertToGL(windowPoint, float(CBaseSprite::WindowSize().cy));
}

// A step of the finger in a control's own units. Where the layout is scaled to fit the window, a window pixel is not
// one of them, and a fling would be judged and thrown by the window's size.
Vec2 OwnStep(const engine::Transform& toWorld, Vec2 from, Vec2 to) {
    const engine::Transform toOwn = toWorld.Inverse();
    const Vec2 step = ToEngineWorld(to) - ToEngineWorld(from);
    // A step has a direction but no place, so the axes of the inverse are applied without its
    // origin. In a layout drawn at twice its size, 10 pixels across become 5 units.
    const Vec2 own = toOwn.xAxis * step.x + toOwn.yAxis * step.y;
    // The engine's y runs up, the controls' down.
    return {own.x, -own.y};
}

// The counted reference keeps the sprite alive while its notices run, even if one of them removes
// the control. Callers must expect null.
Ref<CBaseSprite> SpriteOf(const GUI* control) {
    return control ? control->GetSprite() : nullptr;
}

}  // namespace

BOOL CBaseSprite::IsMyTouch(const Touch& touch) const {
    return IsMyTouch(touch.position);
}

// The test is made in the parent's space, where Bounds lies, so a sprite without a parent node is
// not hit.
BOOL CBaseSprite::IsMyTouch(const Vec2& corner, const Vec2& opposite) const {
    if (!ParentNode()) return FALSE;
    const engine::Transform toParent = ParentNode()->ToWorld().Inverse();
    const Vec2 a = toParent.Apply(ToEngineWorld(corner));
    const Vec2 b = toParent.Apply(ToEngineWorld(opposite));
    // The corners may come in either order, and the flip of y swaps them anyway. Points 30, 10 and
    // 10, 40 give a rectangle at 10, 10 that is 20 wide and 30 high.
    return Bounds().Meets({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
}

Vec2 CBaseSprite::getUINodePosOfTouch(const Touch& touch) const {
    return convertToUI(WorldToLocal(ToEngineWorld(touch.position)), ContentSize().height);
}

Vec2 CBaseSprite::getUIWorldPosOfTouch(const Touch& touch) {
    return touch.position;
}

// Unlink calls this so that the shared pointers and the cursor map do not keep a control that has
// left the tree. A drag in progress is dropped without OnDragDrop.
void CBaseSprite::ClearGuiRelating() {
    for (GUI** role : {&ms_lpFocus, &ms_lpDown, &ms_lpDrag}) {
        if (*role == m_lpGui) *role = nullptr;
    }
    ms_mapCursors.erase(m_lpGui);
    m_bDragging = FALSE;
}

void CBaseSprite::CursorsBegan(const Touch& touch) {
    Broadcast(&GUI::OnCursorDown, getPoint(touch.position));
}

void CBaseSprite::CursorsEnded(const Touch& touch) {
    Broadcast(&GUI::OnCursorUp, getPoint(touch.position));
}

// Unlike the Touches walks this one does not ask where the finger is, so controls beside it hear
// of it too. A control that takes no touches silences its whole subtree.
void CBaseSprite::Broadcast(CursorHook hook, POINT where) {
    if (!TakesTouches()) return;
    Tell(hook, kOnlyFinger, where.x, where.y);
    const SpriteList children = SnapshotChildren();
    std::for_each(children.rbegin(), children.rend(), [&](CBaseSprite* child) {
        // An earlier notice may have removed this child since the snapshot was taken, so it is
        // checked again just before its turn.
        if (Holds(*child)) child->Broadcast(hook, where);
    });
}

bool CBaseSprite::OfferToChildren(TouchStep step, const Touch& touch) {
    const SpriteList children = SnapshotChildren();
    // The last child in the list is asked first, and the first one to answer TRUE ends the walk,
    // so siblings after it do not see the touch.
    return std::any_of(children.rbegin(), children.rend(),
                       [&](CBaseSprite* child) { return Holds(*child) && (child->*step)(touch); });
}

void CBaseSprite::ReportButton(POINT where, UINT state) {
    Tell(&GUI::OnMouseLButton, where.x, where.y, state);
    Report(UICMD_MOUSE_BUTTON, state);
}

void CBaseSprite::ReportEnter() {
    Tell(&GUI::OnMouseEnter);
    Report(UICMD_MOUSE_ENTER);
}

void CBaseSprite::ReportLeave() {
    Tell(&GUI::OnMouseLeave);
    Report(UICMD_MOUSE_LEAVE);
}

BOOL CBaseSprite::TouchesBegan(const Touch& touch) {
    if (!TakesTouches() || !IsMyTouch(touch)) return FALSE;
    // Marked before the children are asked, so each control on the path down to the touched one is
    // entered, and LeaveControlsBehind can later tell them all.
    ms_mapCursors[m_lpGui] = 1;
    m_lpGui->OnCursorEnter();
    if (OfferToChildren(&CBaseSprite::TouchesBegan, touch)) return TRUE;

    const POINT where = getPoint(getUINodePosOfTouch(touch));
    // Reached when no child took the touch. The roles are set before the notices, so a handler
    // that removes this control also clears them.
    ms_lpFocus = ms_lpDown = m_lpGui;
    ReportEnter();
    ReportButton(where, kMouseDown);
    // Checked after the notices, since a handler may have taken the control out of the tree, and
    // then no drag may begin.
    if (m_bDragDrop && m_lpGui && ParentNode()) {
        // The finger's and the control's starting points are both kept, because FollowDrag works
        // from the whole distance travelled.
        ms_ptDragPos = touch.position;
        ms_ptDragWorldPos = getPoint(GetWorldPos());
        ms_lpDrag = m_lpGui;
        m_bDragging = TRUE;
    }
    return TRUE;
}

BOOL CBaseSprite::TouchesMoved(const Touch& touch) {
    if (!TakesTouches() || !IsMyTouch(touch)) return FALSE;
    if (OfferToChildren(&CBaseSprite::TouchesMoved, touch)) return TRUE;

    const Vec2 own = getUINodePosOfTouch(touch);
    const POINT where = getPoint(own);
    // Cutting the step first keeps the distance between both reported points whole. At 50.2 with a
    // step back of -3.6, the step becomes -3 and the points are 47 and 50; uncut it would give 46.
    const Vec2 back = getPoint(getPoint(OwnStep(ToWorld(), touch.position, touch.previous)));
    TakeFocusOver(where);
    Tell(&GUI::OnToucheMove, getPoint(own + back), where);
    Tell(&GUI::OnMouseMove, where.x, where.y);
    return TRUE;
}

BOOL CBaseSprite::TouchesEnded(const Touch& touch) {
    if (!TakesTouches() || !IsMyTouch(touch)) return FALSE;
    if (OfferToChildren(&CBaseSprite::TouchesEnded, touch)) return TRUE;

    const POINT where = getPoint(getUINodePosOfTouch(touch));
    TakeFocusOver(where);
    ReportButton(where, kMouseUp);
    ReportLeave();
    // A click needs the touch to have begun on this control. If a handler of the notices above
    // removed it, ms_lpDown has been cleared and no click follows.
    if (ms_lpDown == m_lpGui) ReportButton(where, kMouseClick);
    return TRUE;
}

// The touch has slid onto this control. One whose focus control was removed under it takes no new focus.
void CBaseSprite::TakeFocusOver(POINT where) {
    if (!ms_lpFocus || ms_lpFocus == m_lpGui) return;
    // The old control hears its cancel and leave before the new one hears its enter.
    CancelFocus(where);
    ms_lpFocus = m_lpGui;
    ReportEnter();
    Tell(&GUI::OnCursorEnter);
}

// The focus pointer itself is left standing; TakeFocusOver replaces it afterwards.
void CBaseSprite::CancelFocus(POINT where) {
    const Ref<CBaseSprite> focus = SpriteOf(ms_lpFocus);
    if (!focus) return;
    focus->ReportButton(where, kMouseCancel);
    focus->ReportLeave();
}

void CBaseSprite::LeaveControlsBehind(const Touch& touch) {
    // A notice may take entries out of the map, so each step looks the next one up afresh.
    for (auto entry = ms_mapCursors.begin(); entry != ms_mapCursors.end();) {
        GUI* const control = entry->first;
        const Ref<CBaseSprite> sprite = SpriteOf(control);
        // An entry of 0 stays in the map, so a control is told once that the finger has left,
        // until TouchesBegan marks it again. It is zeroed before the notices for the same reason.
        if (entry->second && !sprite->IsMyTouch(touch)) {
            entry->second = 0;
            sprite->Tell(&GUI::OnCursorLeave);
            sprite->Tell(&GUI::OnCursorRelease, kOnlyFinger, 0, 0);
        }
        entry = ms_mapCursors.upper_bound(control);
    }
}

void CBaseSprite::FollowDrag(const Touch& touch) {
    const Ref<CBaseSprite> dragged = SpriteOf(ms_lpDrag);
    if (!dragged || !dragged->m_lpParent) return;

    // Reckoned from the start of the drag, so cut fractions do not add up from move to move. A
    // touch begun at 100 and now at 130 takes a control from 40 to 70.
    POINT pos = getPoint(getPoint(getPoint(touch.position - ms_ptDragPos)) + ms_ptDragWorldPos);
    dragged->Tell(&GUI::OnDragTest, &pos);
    // The control and then its parent may change the position through the pointer, so the parent
    // has the last word before the move.
    dragged->TellParent(&GUI::OnChildDragTest, &pos);
    dragged->SetWorldPos(pos);
    dragged->Tell(&GUI::OnDragging);
    dragged->TellParent(&GUI::OnChildDragging);
}

void CBaseSprite::EndDrag() {
    // The role is emptied before the notices, so a handler that cancels the drag finds none and
    // cannot end it twice.
    const Ref<CBaseSprite> dragged = SpriteOf(std::exchange(ms_lpDrag, nullptr));
    if (!dragged) return;
    dragged->m_bDragging = FALSE;
    if (!dragged->m_lpParent) return;
    dragged->Tell(&GUI::OnDragDrop);
    dragged->TellParent(&GUI::OnChildDragDrop);
}

// Ends the drag as a drop where the control now is, notices included; nothing moves it back.
BOOL CBaseSprite::CancelDragging() {
    if (!m_lpGui || ms_lpDrag != m_lpGui) return FALSE;
    if (m_lpParent) EndDrag();
    return TRUE;
}
