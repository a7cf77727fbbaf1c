// What changes over time: timed actions, the animated showing and hiding made of them, and paths.
#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Library/GUI/Sprite/SizeToAction.h"

namespace actions = engine::actions;

namespace {

// A zoom runs between half size and full size, and swells a little beyond full size on the way.
constexpr float kZoomSmall = 0.5F;
constexpr float kZoomSwell = 1.05F;

constexpr LPARAM kFadedOut = 0;
constexpr LPARAM kFadedIn = 1;
// Goes out as the last argument of UICMD_SCALE_FINISHED, where a plain AutoScaleTo sends 0, so the
// owner can tell the two apart.
constexpr LPARAM kScaledTwice = 1;

float Seconds(UINT frames) {
    const BYTE frequency = CBaseSprite::getFrequency();
    return frequency == 0 ? 0 : float(frames) / float(frequency);
}

}  // namespace

// Runs delay, change and a closing call as one sequence, and files it under a new id that
// StopAction understands. The closing call holds a reference to the sprite, since `finish` runs
// hooks and commands that may delete the control. The entry is erased first, so that whatever
// `finish` sets off finds only actions that still run.
UINT CBaseSprite::Start(engine::Action* change, UINT delay, std::function<void()> finish, bool isMove) {
    const UINT id = m_nNextActionId++;
    engine::Action* end = actions::Call([this, id, finish = std::move(finish)] {
        const engine::Ref<CBaseSprite> self = this;
        m_mapActions.erase(id);  // NOLINT(clang-analyzer-core.CallAndMessage): a Ref may be null, but `this` is not
        finish();
    });
    m_mapActions[id] = {Run(actions::Sequence({actions::Delay(Seconds(delay)), change, end})), isMove};
    return id;
}

void CBaseSprite::ReportFinished(UINT code, LPARAM l) {
    Report(code, reinterpret_cast<WPARAM>(m_lpGui), l);
}

// The control is looked up when the action ends, not when it starts; if it has gone by then,
// Report sends nothing.
std::function<void()> CBaseSprite::Finishing(UINT code, LPARAM l) {
    return [this, code, l] { ReportFinished(code, l); };
}

// The control counts as moving from this call on, so during the delay too. On arrival the start
// position is read back from the sprite, because the action moves the sprite without updating
// m_ptStartPos.
UINT CBaseSprite::StartMove(engine::Action* move, UINT delay) {
    m_bAutoMoving = TRUE;
    const auto arrive = [this] {
        m_bAutoMoving = FALSE;
        m_ptStartPos = GetStartPos();
        Tell(&GUI::OnAutoMoveFinish);
        ReportFinished(UICMD_MOVE_FINISHED);
    };
    return Start(move, delay, arrive, true);
}

// Ends an action early, without its `finish` and so without a report to the owner. An id that is
// not running, kNoAction included, gives FALSE, which StartZoom relies on.
BOOL CBaseSprite::StopAction(UINT id) {
    const auto stopped = m_mapActions.extract(id);
    if (!stopped) return FALSE;

    stopped.mapped().action->Stop();
    if (stopped.mapped().isMove) {
        // The stopped entry has already left the map, so this asks whether another move is still
        // under way.
        m_bAutoMoving = std::ranges::any_of(m_mapActions, [](const auto& entry) { return entry.second.isMove; });
        m_ptStartPos = GetStartPos();
    }
    if (stopped.mapped().action == m_pFadeOutAction) m_pFadeOutAction = nullptr;
    if (id == m_nZoomAction) m_nZoomAction = kNoAction;
    return TRUE;
}

// A control that is attached again must not believe that it is still moving, fading or half way through a zoom.
void CBaseSprite::StopActionsOfSubtree() {
    // Has to come before the loop: stopping the zoom clears m_nZoomAction, and the sprite would
    // keep its half-way scale.
    if (m_nZoomAction != kNoAction) SetScale({m_fZoomScaleX, m_fZoomScaleY});
    while (!m_mapActions.empty()) StopAction(m_mapActions.begin()->first);
    for (const GUI* child : m_vctChilds) child->GetSprite()->StopActionsOfSubtree();
}

// The target is a top-left corner in the parent's space. It is converted to a centre right here,
// before the delay, with the parent height of this moment.
UINT CBaseSprite::AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return StartMove(actions::MoveTo(Seconds(frames), CenterOf({x, y}, ParentHeight())), delay);
}

UINT CBaseSprite::AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return StartMove(actions::SpeedUp(actions::MoveTo(Seconds(frames), CenterOf({x, y}, ParentHeight()))), delay);
}

UINT CBaseSprite::AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return StartMove(actions::SlowDown(actions::MoveTo(Seconds(frames), CenterOf({x, y}, ParentHeight()))), delay);
}

UINT CBaseSprite::AutoJumpTo(UINT frames, const POINT& to, LONG height, int jumps, UINT delay) {
    return StartMove(actions::JumpTo(Seconds(frames), CenterOf(to, ParentHeight()), float(height), jumps), delay);
}

UINT CBaseSprite::AutoBezierTo(UINT frames, const POINT& c1, const POINT& c2, const POINT& to, UINT delay) {
    const LONG height = ParentHeight();
    return StartMove(
        actions::BezierTo(Seconds(frames), CenterOf(c1, height), CenterOf(c2, height), CenterOf(to, height)), delay);
}

// The control becomes visible at once, even when the fade itself is delayed. The opacity is left
// as it is; SetRender sets it to 0 beforehand.
UINT CBaseSprite::AutoFaceIn(UINT frames, UINT delay, BOOL recursive) {
    if (recursive) ForEachChild([&](CBaseSprite& child) { child.m_lpGui->AutoFaceIn(frames, delay, TRUE); });
    SetVisible(TRUE);
    return Start(actions::FadeIn(Seconds(frames)), delay, Finishing(UICMD_FADE_FINISHED, kFadedIn));
}

UINT CBaseSprite::AutoFaceOut(UINT frames, UINT delay, BOOL recursive) {
    if (recursive) ForEachChild([&](CBaseSprite& child) { child.m_lpGui->AutoFaceOut(frames, delay, TRUE); });
    // Showing the control stops one fade-out only; a second would hide it again later.
    StopFadeOut();
    const UINT id = Start(actions::FadeOut(Seconds(frames)), delay, [this] {
        // Cleared before SetVisible, whose hooks may ask for a new showing or hiding and must not
        // find this finished fade.
        m_pFadeOutAction = nullptr;
        SetVisible(FALSE);
        ReportFinished(UICMD_FADE_FINISHED, kFadedOut);
    });
    m_pFadeOutAction = m_mapActions[id].action;
    return id;
}

bool CBaseSprite::StopFadeOut() {
    const auto fade =
        std::ranges::find(m_mapActions, m_pFadeOutAction, [](const auto& entry) { return entry.second.action.Get(); });
    return fade != m_mapActions.end() && StopAction(fade->first);
}

UINT CBaseSprite::AutoSizeTo(UINT frames, const SIZE& size, UINT delay) {
    return Start(engine::Make<SizeToAction>(Seconds(frames), engine::Size{float(size.cx), float(size.cy)}), delay,
                 Finishing(UICMD_SIZE_FINISHED));
}

UINT CBaseSprite::AutoScaleTo(UINT frames, float sx, float sy, UINT delay) {
    return Start(actions::ScaleTo(Seconds(frames), {sx, sy}), delay, Finishing(UICMD_SCALE_FINISHED));
}

UINT CBaseSprite::AutoTwiceScaleTo(UINT frames1, float sx1, float sy1, UINT frames2, float sx2, float sy2, UINT delay) {
    engine::Action* stages = actions::Sequence(
        {actions::ScaleTo(Seconds(frames1), {sx1, sy1}), actions::ScaleTo(Seconds(frames2), {sx2, sy2})});
    return Start(stages, delay, [this] {
        // A hiding zoom ends at half size. Going back to the remembered scale lets the next
        // showing start from the real one.
        if (std::exchange(m_nZoomAction, kNoAction) != kNoAction) SetScale({m_fZoomScaleX, m_fZoomScaleY});
        ReportFinished(UICMD_SCALE_FINISHED, kScaledTwice);
    });
}

UINT CBaseSprite::AutoRotateTo(UINT frames, float degrees, UINT delay) {
    return Start(actions::RotateTo(Seconds(frames), degrees), delay, Finishing(UICMD_ROTATE_FINISHED));
}

UINT CBaseSprite::AutoTintTo(UINT frames, DWORD color, UINT delay) {
    return Start(actions::TintTo(Seconds(frames), engine::Color::FromRgb(color)), delay,
                 Finishing(UICMD_TINT_FINISHED));
}

UINT CBaseSprite::AutoBlink(UINT frames, UINT times, UINT delay) {
    return Start(actions::Blink(Seconds(frames), times), delay, Finishing(UICMD_BLINK_FINISHED));
}

// A control that is fading out still counts as visible, because SetVisible(FALSE) comes only at
// the end of the fade. That is why showing a visible control goes to TurnHidingRound. FALSE means
// there was nothing to do.
BOOL CBaseSprite::SetRender(BOOL render, BOOL fade, BOOL zoom) {
    if (!fade && !zoom) {
        StopFadeOut();
        SetVisible(render);
        setOpacity(255);
        return TRUE;
    }
    if (!render) {
        if (!m_bVisible) return FALSE;
        if (fade) AutoFaceOut(m_nFadeOutFrame, 0, FALSE);
        if (zoom) StartZoom(false);
        return TRUE;
    }
    if (m_bVisible) return TurnHidingRound();

    StopFadeOut();
    setOpacity(fade ? 0 : 255);
    if (fade) {
        AutoFaceIn(m_nFadeInFrame, 0, FALSE);
    } else {
        SetVisible(TRUE);
    }
    if (zoom) {
        StartZoom(true);
        // Must follow StartZoom, which remembers the current scale as the one to return to. From
        // scale 1 the control drops to 0.5, grows to 1.05 and settles at 1.
        SetScale({m_fZoomScaleX * kZoomSmall, m_fZoomScaleY * kZoomSmall});
    }
    return TRUE;
}

// Shows a control that is on its way out. FALSE when it is not.
BOOL CBaseSprite::TurnHidingRound() {
    const bool wasFading = StopFadeOut();
    if (wasFading) AutoFaceIn(m_nFadeInFrame, 0, FALSE);
    const bool zooming = m_nZoomAction != kNoAction;
    if (zooming) StartZoom(true);
    return wasFading || zooming;
}

void CBaseSprite::StartZoom(bool showing) {
    // A zoom that cuts another short comes back to the scale from before both.
    if (!StopAction(m_nZoomAction)) {
        m_fZoomScaleX = Scale().x;
        m_fZoomScaleY = Scale().y;
    }
    const UINT frames = showing ? m_nFadeInFrame : m_nFadeOutFrame;
    // Of 30 frames, 6 are brief and 24 lengthy. Showing takes 24 to swell and 6 to settle; hiding
    // takes 6 to swell and 24 to shrink. Each division rounds down, so 7 frames become 1 and 5.
    const UINT brief = frames / 5;
    const UINT lengthy = frames * 4 / 5;
    const float end = showing ? 1 : kZoomSmall;
    m_nZoomAction = AutoTwiceScaleTo(showing ? lengthy : brief, m_fZoomScaleX * kZoomSwell, m_fZoomScaleY * kZoomSwell,
                                     showing ? brief : lengthy, m_fZoomScaleX * end, m_fZoomScaleY * end, 0);
}

// Path points are steps, not positions: from (10, 10), the steps (5, 0) and (0, 3) end at (15,
// 13). `end` may be null when only the count is wanted.
UINT CBaseSprite::CountPathPoint(POINT* end) const {
    if (end) {
        *end = GetStartPos();
        for (const POINT& step : m_vctPath) *end = {end->x + step.x, end->y + step.y};
    }
    return static_cast<UINT>(m_vctPath.size());
}

// Jumps to the end of the path without calling OnAutoMoveFinish or sending UICMD_MOVE_FINISHED
// itself. The result is the number of steps left.
UINT CBaseSprite::FlushPathPoint() {
    POINT end;
    if (CountPathPoint(&end) > 0) {
        m_vctPath.clear();
        SetStartPos(end);
    }
    return 0;
}

// Needs a path that is not empty, which OnUpdate checks. The step is taken off the list before the
// control moves, and the list is tested afterwards, so steps added meanwhile put off the finish.
void CBaseSprite::TakePathStep() {
    const POINT step = m_vctPath.front();
    m_vctPath.erase(m_vctPath.begin());
    SetOffset(step.x, step.y);
    if (!m_vctPath.empty()) return;
    Tell(&GUI::OnAutoMoveFinish);
    Report(UICMD_MOVE_FINISHED);
}
