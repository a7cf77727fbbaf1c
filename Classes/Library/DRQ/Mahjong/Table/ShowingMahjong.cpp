/*
 * Shows one tile at large size and sends it to a meld, a seat or a discard area. SetMahjong stores
 * the tile and starts the blink, so the background has to be set before it; FlyMahjong then hides
 * the piece already lying at the destination and starts the animations on the inner tile. Their
 * end comes back through OnChildCommand, which uncovers the waiting piece and resets the widget.
 * The two target pointers remember what is hidden in the meantime.
 */
#include "Library/DRQ/Mahjong/Table/ShowingMahjong.h"

GUI_DEFINE_CLASS(ShowingMahjong, GUI);

namespace {

constexpr UINT kBlinkFrames = 45;
constexpr UINT kFlightFrames = 20;
constexpr UINT kShortFlightFrames = 10;
constexpr UINT kShrinkFrames = 15;
// A discard stays on show for a moment before it flies.
constexpr LONG kDiscardPauseFrames = 40;
// The same pause for the timer, at 60 frames a second: 40 / 60 s is about 667 ms.
constexpr LONG kDiscardPauseMs = 667;

// How far the tiles of a style are turned, in degrees.
float AngleOf(BYTE gather) {
    if (gather == 5 || gather == 6 || gather == 7 || gather == 15) return 90;
    if (gather == 8 || gather == 9 || gather == 10 || gather == 16) return 270;
    return 0;
}

SIZE BlockOf(const tagMahParam& param) {
    return {MahUI::MahUIWidth(param.GroupID, param.GatherID), MahUI::MahUIHeight(param.GroupID, param.GatherID)};
}

// The size that the block would have if it stood upright.
SIZE UprightBlockOf(const tagMahParam& param) {
    const SIZE block = BlockOf(param);
    // A quarter turn swaps the sides, so a lying block of 60 by 40 counts as 40 by 60. The flying
    // tile starts upright, and only upright sizes can be compared with its own.
    return AngleOf(param.GatherID) == 0 ? block : SIZE{block.cy, block.cx};
}

}  // namespace

BOOL ShowingMahjong::OnCreate(LONG, LONG) {
    if (!mahjong::EnsurePart(*this, m_shadow, "Shadow", 1, FALSE)) return FALSE;
    // The widget takes its size from the tile once, when the tile is first made.
    if (m_tileUI) return TRUE;
    return mahjong::EnsurePart(*this, m_tileUI, "Mahjong", 1, TRUE) &&
           SetSize(m_tileUI->GetGuiW(), m_tileUI->GetGuiH());
}

BOOL ShowingMahjong::OnUpdate(float dt) {
    StyledMahWidget::OnUpdate(dt);
    // Runs before the blink check: if the time is up, the blink is stopped and is not started
    // again in the same frame.
    OnGameTickTimer();
    MahBackAutoBlink();
    return TRUE;
}

int ShowingMahjong::GetMahjong(TMAH_C& tile) const {
    tile = m_tile;
    return 0;
}

BOOL ShowingMahjong::SetMahjong(const TMAH_C& tile) {
    // The tile is kept even when there is no widget for it yet and the answer is FALSE.
    m_tile = tile;
    MarkDirty();
    if (m_blinkBack) {
        m_blinkBack->SetRender(TRUE);
        StartBlink();
    }
    return m_tileUI && m_tileUI->SetMah(tile);
}

void ShowingMahjong::SetSubUICapture(BOOL capture) {
    if (m_tileUI) m_tileUI->SetCapture(capture);
}

bool ShowingMahjong::Rebuild() {
    // A value of 0 means that there is no tile to show.
    if (m_tile.value == 0 || !m_tileUI) return false;
    UpdateShadow();
    m_tileUI->SetStyle(*GetMahParam());
    m_tileUI->UpdateMahUI();
    // A flight leaves the tile at its destination, and EndFlight resets only scale and rotation.
    // The way back to the origin is here.
    m_tileUI->SetStartPos(0, 0);
    return true;
}

BOOL ShowingMahjong::UpdateShadow() {
    const tagMahGroupConfig* group = Group();
    if (m_tile.value == 0 || !group || !m_shadow) return FALSE;
    m_shadow->AttachAnimate(group->ResShadowShowingMah.c_str());
    m_shadow->SetStartPos(group->ShadowShowingMahOffset);
    m_shadow->SetRender(TRUE);
    return TRUE;
}

void ShowingMahjong::StartBlink() {
    m_blinkBack->SetVisible(TRUE);
    m_blinkBack->SetAlpha(0, TRUE);
    // From alpha 0 the back first appears for 45 frames, then OnBlinkFaded lets it vanish for
    // another 45. The action is remembered so that HideShadowAndBlink can stop it.
    m_blinkAction = m_blinkBack->AutoFaceOut(kBlinkFrames);
    m_blink = Blink::Fading;
}

void ShowingMahjong::MahBackAutoBlink() {
    // The next round starts from the update, not from the command that ended the last one.
    if (m_blinkBack && m_blink == Blink::Due) StartBlink();
}

void ShowingMahjong::OnBlinkFaded(bool fadedIn) {
    if (m_blink == Blink::Due) return;
    if (fadedIn) {
        m_blinkAction = m_blinkBack->AutoFaceIn(kBlinkFrames);
    } else {
        m_blinkBack->SetVisible(FALSE);
    }
    m_blink = fadedIn ? Blink::Fading : Blink::Due;
}

void ShowingMahjong::HideShadowAndBlink() {
    if (m_shadow) m_shadow->SetRender(FALSE);
    if (!m_blinkBack) return;
    m_blinkBack->SetRender(FALSE);
    // The stored action is running only in this state.
    if (m_blink == Blink::Fading) m_blinkBack->StopAction(m_blinkAction);
    m_blink = Blink::Stopped;
}

void ShowingMahjong::OnGameTickTimer() {
    if (m_timer.IsRunning() || !m_timer.IsTimeUp()) return;
    m_timer.StopTickCount();
    HideShadowAndBlink();
}

void ShowingMahjong::Hide() {
    m_timer.StopTickCount();
    SetRender(FALSE);
}

void ShowingMahjong::FlyMahjong(PlayerMahUI* seat, BYTE flight) {
    if (flight == kHide) return Hide();
    if (!seat || !m_tileUI || (flight != kIntoLastMeld && flight != kOntoSeat)) return;
    // Brings a tile that was just set into its style and place before the flight starts from
    // there.
    UpdateMahUI();
    // These flights start without a pause, so the background goes at once; for a discard the timer
    // does it.
    HideShadowAndBlink();
    if (flight == kOntoSeat) return FlyOnto(*seat);
    if (CombMahUI* meld = seat->GetLastCombMah()) FlyIntoMeld(*meld);
}

void ShowingMahjong::FlyMahjong(OutMahUI* area, BYTE flight) {
    if (flight == kHide) return Hide();
    if (area && m_tileUI && flight == kIntoDiscards) FlyIntoDiscards(*area);
}

// Without a style of its own the tile has no size to scale from.
float ShowingMahjong::ScaleFor(const tagMahParam& target) const {
    const LONG width = BlockOf(*GetMahParam()).cx;
    // A tile 80 wide that flies to a block 40 wide when upright shrinks to 0.5. The check on the
    // width avoids a division by zero.
    return width > 0 ? float(UprightBlockOf(target).cx) / float(width) : 1;
}

void ShowingMahjong::FlyIntoMeld(CombMahUI& meld) {
    // A flight that this one overtakes will never arrive.
    if (m_meldTarget) m_meldTarget->SetRender(TRUE);
    meld.SetRender(FALSE);
    m_meldTarget = &meld;
    const SIZE own = BlockOf(*GetMahParam());
    // Puts centre on centre. For a meld at 300 that is 120 wide and a tile of 80, the tile goes to
    // 300 + 60 - 40 = 320.
    const POINT target{meld.GetWorldPosX() + meld.GetGuiW() / 2 - own.cx / 2,
                       meld.GetWorldPosY() + meld.GetGuiH() / 2 - own.cy / 2};
    const float scale = ScaleFor(*meld.GetMahParam());
    constexpr UINT kHalfway = kFlightFrames / 2;
    m_tileUI->FlyMah(kFlightFrames, target, 0);
    // The tile shrinks during frames 0 to 10 and fades during 10 to 20, so the fade and the flight
    // end together.
    m_tileUI->FadeMah(kHalfway, MahUI::kFadeOut, kHalfway);
    m_tileUI->AutoScaleTo(kHalfway, scale, scale);
}

void ShowingMahjong::FlyOnto(const GUI& seat) {
    const POINT target{(2 * seat.GetWorldPosX() + seat.GetGuiW() - m_tileUI->GetGuiW()) / 2,
                       (2 * seat.GetWorldPosY() + seat.GetGuiH() - m_tileUI->GetGuiH()) / 2};
    m_tileUI->FlyMah(kShortFlightFrames, target, 0);
    m_tileUI->FadeMah(kShortFlightFrames, MahUI::kFadeOut, 0);
}

void ShowingMahjong::FlyIntoDiscards(OutMahUI& area) {
    UpdateMahUI();
    // Hides the shadow and the blink at about the moment when the tile sets off.
    m_timer.StartTickCount(kDiscardPauseMs);
    // A flight that this one overtakes will never arrive.
    ShowAwaitedDiscard();
    m_discardTarget = &area;
    MahUI* landing = area.GetLastMah();
    if (!landing) return;
    landing->SetRender(FALSE);

    const tagMahParam& style = *area.GetMahParam();
    const SIZE own = BlockOf(*GetMahParam());
    const SIZE small = UprightBlockOf(style);
    // Centres the large tile on the small one: with widths of 80 and 40 and a landing place at
    // 500, it goes to 480.
    const POINT target{landing->GetWorldPosX() - (own.cx - small.cx) / 2,
                       landing->GetWorldPosY() - (own.cy - small.cy) / 2};
    m_tileUI->FlyMah(kFlightFrames, target, kDiscardPauseFrames);
    m_tileUI->FadeMah(kFlightFrames, MahUI::kFadeOut, kDiscardPauseFrames);
    // Starts with the flight but is done 5 frames earlier, at frame 55 against 60.
    m_tileUI->AutoScaleTo(kShrinkFrames, ScaleFor(style), ScaleFor(style), kDiscardPauseFrames);
    m_tileUI->AutoRotateTo(kShrinkFrames, AngleOf(style.GatherID), kDiscardPauseFrames);
}

LRESULT ShowingMahjong::OnChildCommand(GUI* sender, UINT code, WPARAM, LPARAM l) {
    if (!sender) return 0;
    // The tile and the background send the same fade command, so the sender has to be checked as
    // well.
    if (sender == m_tileUI && code == UICMD_MOVE_FINISHED) OnTileArrived();
    if (sender == m_tileUI && code == UICMD_FADE_FINISHED) OnTileFaded();
    if (sender == m_blinkBack && code == UICMD_FADE_FINISHED) OnBlinkFaded(l != 0);
    return 0;
}

bool ShowingMahjong::ShowAwaitedDiscard() {
    MahUI* landing = m_discardTarget ? m_discardTarget->GetLastMah() : nullptr;
    if (landing) landing->SetRender(TRUE);
    return landing != nullptr;
}

void ShowingMahjong::OnTileArrived() {
    // Every flight ends its movement here, but only one to the discards finds a target.
    if (ShowAwaitedDiscard()) {
        PlayEffect(m_discardTarget->GetPutDownEffect().c_str(), FALSE);
        // Cleared only after its effect was read, and so that the next flight does not play it
        // again.
        m_discardTarget = nullptr;
    }
    if (m_shadow) m_shadow->SetRender(TRUE);
    EndFlight();
}

void ShowingMahjong::OnTileFaded() {
    // The target is cleared before the meld starts its own animation, so it is uncovered just
    // once.
    if (CombMahUI* meld = std::exchange(m_meldTarget, nullptr)) {
        meld->SetRender(TRUE);
        meld->FlyMahs();
    }
    EndFlight();
}

// Reached from both the movement and the fade of one flight; the second call changes nothing more.
void ShowingMahjong::EndFlight() {
    m_tileUI->SetScale(1);
    m_tileUI->SetRotation(0);
    SetRender(FALSE);
}
