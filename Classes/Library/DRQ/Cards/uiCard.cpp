/*
 * Keeps playing cards in circulation and moves them across the screen. GetOneCard hands out an
 * idle card, or builds one when the pool has none, and RecycleOneCard takes it back after
 * detaching it from its row. In between, the move methods turn a target into one relative path
 * point per step, and the end of that path arrives in OnAutoMoveFinish, which turns up a pending
 * real card and reports to the row. What a card must forget between two uses sits in one State, so
 * Renew can reset it with a single assignment.
 */
#include "Library/DRQ/Cards/uiCard.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

GUI_DEFINE_CLASS(uiCard, GUI);

std::vector<engine::Ref<CBaseSprite>>* const uiCard::m_lpListCards = new std::vector<engine::Ref<CBaseSprite>>;

namespace {

constexpr POINT kFlyingShadow{5, 5};
constexpr UINT kMouseDoubleClick = 3;

// The layers exist only after OnCreate, so a card that has not joined a row yet comes here with
// null.
void ShowLayer(VFX::uiSlowLayer* layer, bool show, BOOL now) {
    if (!layer) return;
    if (show) {
        layer->SlowShow(now);
    } else {
        layer->SlowHide(now);
    }
}

double Squared(double value) {
    return value * value;
}

// Rounds the whole way covered so far instead of the single step, so rounding errors do not add
// up: 10 pixels in 4 steps are at 3, 5, 8 and 10.
LONG Evenly(double step, double steps, double distance) {
    return static_cast<LONG>(std::floor(step / steps * distance + 0.5));
}

// The share of the way grows with the square of the time: 100 pixels in 4 steps are at 6, 25, 56
// and 100.
LONG SpeedingUp(double step, double steps, double distance) {
    return static_cast<LONG>(std::floor(Squared(step / steps) * distance + 0.5));
}

// Subtracts what is still to go, which shrinks with the square of the time left: 100 pixels in 4
// steps are at 44, 75, 94 and 100.
LONG SlowingDown(double step, double steps, double distance) {
    return static_cast<LONG>(distance - std::trunc(Squared((steps - step) / steps) * distance + 0.5));
}

}  // namespace

uiCard* uiCard::GetOneCard() {
    while (!m_lpListCards->empty()) {
        const engine::Ref<CBaseSprite> sprite = std::move(m_lpListCards->back());
        m_lpListCards->pop_back();
        auto* card = static_cast<uiCard*>(sprite->GetGui());
        // The pool holds sprites, not cards, so an entry whose card is gone is dropped and the
        // next one tried.
        if (!card) continue;
        // Like a new card, it has until the end of the frame to join a row.
        sprite->Retain();
        sprite->Autorelease();
        card->Renew();
        return card;
    }
    // The unique_ptr deletes the card again when Create fails.
    auto card = std::make_unique<uiCard>();
    return card->Create("单牌", 0, 0) ? card.release() : nullptr;
}

void uiCard::RecycleOneCard(uiCard* card) {
    if (!card || !card->GetSprite()) return;
    const auto holdsCard = [&](const CBaseSprite* idle) { return idle == card->GetSprite(); };
    // A card listed twice would later be handed out to two rows at once.
    if (std::ranges::any_of(*m_lpListCards, holdsCard)) return;

    card->ResetHaveRealCard();
    card->ClearPathPoint();
    card->LeaveRow();
    m_lpListCards->emplace_back(card->GetSprite());
}

UINT uiCard::ClearListCards() {
    // The exchange empties the pool before the first card is deleted, so nothing can be handed out
    // from it meanwhile. The old list lives until the loop ends and keeps each sprite alive while
    // its card goes.
    for (const CBaseSprite* sprite : std::exchange(*m_lpListCards, {})) delete sprite->GetGui();
    return 0;
}

void uiCard::Renew() {
    // This also empties artGroup, which makes the next UpdateCard dress the layers again after
    // WearArt has stripped them.
    m_state = {};
    WearArt({});
    RestoreFace();
    ShowShadows(TRUE);
    SetRender(TRUE);
    SetCapture(TRUE);
}

void uiCard::LeaveRow() {
    auto* row = dynamic_cast<uiPlayCards*>(GetParent());
    // The row has to hear of it while it can still be found as the parent, that is before
    // RemoveSelf.
    if (row) row->ForgetCard(*this);
    RemoveSelf(FALSE);
}

// Card bytes start at 1 and frames at 0, so byte 1 gives frame 0. Byte 0 gives the same frame as
// the back.
LONG uiCard::AniIndexByCard(BYTE card) const {
    if (card > CARDINDEX_BACKFACES) return -1;
    return (card == kNoCard ? CARDINDEX_BACKFACES : card) - CARDINDEX_FIRST;
}

BOOL uiCard::SetCard(BYTE card) {
    const LONG frame = AniIndexByCard(card);
    if (frame < 0) return FALSE;
    m_state.card = card;
    // Without layers only the byte is kept. UpdateCard calls SetCard again once there is a face to
    // show it.
    if (m_face) m_face->GoAniFrame(frame);
    return TRUE;
}

void uiCard::SetRealCard(BYTE card) {
    m_state.realCard = card;
    m_state.hasRealCard = true;
}

BOOL uiCard::SetSlowOwner(uiPlayCards* row) {
    if (row) m_state.slowOwner = row;
    return row != nullptr;
}

BOOL uiCard::SetCheckedCard(BOOL checked, BOOL now) {
    const bool previous = std::exchange(m_state.checked, checked != FALSE);
    OnCheckedCard(checked, now);
    return previous;
}

// Reads the stored state and not its first parameter, so SetCheckedCard has to store the state
// before it calls this.
void uiCard::OnCheckedCard(BOOL, BOOL now) {
    ShowLayer(m_checkedTint, m_state.checked, now);
}

void uiCard::SetCheckedMark(BOOL show) {
    ShowLayer(m_overlay, show, TRUE);
}

void uiCard::SlowShowGlow(BOOL now) {
    ShowLayer(m_glow, true, now);
}

void uiCard::SlowHideGlow(BOOL now) {
    ShowLayer(m_glow, false, now);
}

BOOL uiCard::ShowShadows(BOOL show) {
    return m_shadow && m_shadow->SetRender(show);
}

void uiCard::PlaceShadow(const POINT& offset) {
    if (m_shadow) m_shadow->SetStartPos(offset);
}

BOOL uiCard::SetAlpha(BYTE alpha) {
    return m_face && m_face->SetAlpha(alpha, TRUE);
}

void uiCard::RestoreFace() {
    if (m_face) m_face->SetRender(TRUE);
}

BOOL uiCard::AutoFaceIn(UINT frames, UINT delay) {
    if (m_face) m_face->AutoFaceIn(frames, delay, FALSE);
    return m_face != nullptr;
}

BOOL uiCard::AutoFaceOut(UINT frames, UINT delay) {
    if (m_face) m_face->AutoFaceOut(frames, delay, FALSE);
    return m_face != nullptr;
}

// A fade runs through full opacity, which would light up the tints and the glow, so they take no part in it.
UINT uiCard::AutoFaceIn(UINT frames, UINT delay, BOOL recursive) {
    if (recursive && m_shadow) m_shadow->AutoFaceIn(frames, delay);
    // Two arguments select the short form, which fades the face alone, so this is no recursion.
    if (recursive) AutoFaceIn(frames, delay);
    return GUI::AutoFaceIn(frames, delay, FALSE);
}

UINT uiCard::AutoFaceOut(UINT frames, UINT delay, BOOL recursive) {
    if (recursive && m_shadow) m_shadow->AutoFaceOut(frames, delay);
    if (recursive) AutoFaceOut(frames, delay);
    return GUI::AutoFaceOut(frames, delay, FALSE);
}

void uiCard::SavePositionMark(const LONG* x, const LONG* y) {
    m_state.mark = POINT{x ? *x : GetWorldPosX(), y ? *y : GetWorldPosY()};
}

void uiCard::ResetPositionMark() {
    // The mark is used up by the jump. A second call does nothing until a new mark is saved.
    if (const auto mark = std::exchange(m_state.mark, std::nullopt)) SetWorldPos(*mark);
}

void uiCard::SetFlyCard(UINT delay) {
    PlaceShadow(kFlyingShadow);
    // The standing frames go in ahead of the queued points, so the move must be queued first: a
    // later move without `append` would clear them.
    for (UINT frame = 0; frame < delay; ++frame) InsertPathPoint(0, 0);
}

void uiCard::JumpTo(const POINT& place) {
    // OnAutoMoveFinish will not run for a dropped path, so the shadow of a flying card has to be
    // put back here.
    if (CountPathPoint() != 0) PlaceShadow({});
    ClearPathPoint();
    SetStartPos(place);
}

BOOL uiCard::SmartMoveTo(LONG x, LONG y, UINT steps, BOOL append) {
    return AutoSlowDownMoveToEx(x, y, steps, append);
}

BOOL uiCard::AutoMoveToEx(LONG x, LONG y, UINT steps, BOOL append) {
    return QueueMove({x, y}, steps, append, Evenly);
}

BOOL uiCard::AutoSpeedUpMoveToEx(LONG x, LONG y, UINT steps, BOOL append) {
    return QueueMove({x, y}, steps, append, SpeedingUp);
}

BOOL uiCard::AutoSlowDownMoveToEx(LONG x, LONG y, UINT steps, BOOL append) {
    return QueueMove({x, y}, steps, append, SlowingDown);
}

BOOL uiCard::QueueMove(const POINT& target, UINT steps, BOOL append, Easing covered) {
    // Refused before the path is cleared, so the move under way goes on.
    if (steps == 0) return FALSE;
    if (!append) ClearPathPoint();
    POINT start;
    CountPathPoint(&start);
    if (start == target) {
        // A path needs at least one point to come to an end and report it. A single one is queued
        // here, however many steps were asked for.
        AppendPathPoint(0, 0);
        return TRUE;
    }

    POINT done;
    for (UINT step = 1; step <= steps; ++step) {
        const POINT next{covered(step, steps, target.x - start.x), covered(step, steps, target.y - start.y)};
        // Path points are relative, so each is the difference of two totals. Ten pixels in 4 even
        // steps become 3, 2, 3 and 2. Each easing returns the full distance at the last step, so
        // the card lands exactly on the target.
        AppendPathPoint(next.x - done.x, next.y - done.y);
        done = next;
    }
    return TRUE;
}

// The command goes last, because its handler may recycle this card.
void uiCard::OnAutoMoveFinish() {
    PlaceShadow({});
    if (std::exchange(m_state.hasRealCard, false)) SetCard(m_state.realCard);
    // Rates and scale hold for one move only. They are reset before the command, so values that
    // its handler sets for the next move survive.
    m_state.slowRates = kDefaultSlowRates;
    m_state.slowScale = 1;
    SendChildCommand(UICMD_CARD_MOVE_END);
}

void uiCard::OnMouseEnter() {
    SlowShowGlow(TRUE);
    SendChildCommand(UICMD_CARD_MOUSE_ENTER);
}

void uiCard::OnMouseLeave() {
    SlowHideGlow(FALSE);
}

void uiCard::OnMouseLButton(LONG, LONG, UINT state) {
    if (state == kMouseClick || state == kMouseDoubleClick) OnClickCard(state);
}

void uiCard::OnClickCard(UINT state) {
    SendChildCommand(UICMD_CARD_CLICK, state, m_state.card);
}
