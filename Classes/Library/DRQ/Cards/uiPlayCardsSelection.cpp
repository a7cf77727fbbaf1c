// Checking a row's cards: by value, with a tap, and with a drag across them.
#include <algorithm>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

namespace {

// A drag across fewer cards is a tap, which the card reports itself.
constexpr std::size_t kFewestSweptCards = 2;

void Wait(uiCard& card, UINT frames) {
    for (UINT frame = 0; frame < frames; ++frame) card.AppendPathPoint(0, 0);
}

}  // namespace

BOOL uiPlayCards::SwitchCheckedCard(uiCard* card, BOOL checked, BOOL now) {
    if (!card) return FALSE;
    const BOOL previous = card->IsCheckedCard();
    if (bool(previous) == bool(checked)) return previous;

    POINT place;
    const bool moving = card->CountPathPoint(&place) != 0;
    card->SetCheckedCard(checked, now);
    place.y += checked ? -m_popupSpacing : m_popupSpacing;
    card->JumpTo(place);
    // The flight that the card is part of still waits for its move to end.
    if (moving) Wait(*card, 1);
    return previous;
}

// Each card reports the end of its move a frame after the one before.
UINT uiPlayCards::SwitchInTurn(const Cards& cards, BOOL checked) {
    UINT switched = 0;
    for (uiCard* card : cards) {
        SwitchCheckedCard(card, checked, FALSE);
        ++switched;
        if (Glides()) Wait(*card, switched);
    }
    return switched;
}

UINT uiPlayCards::SetCheckedCards(const std::vector<BYTE>& cards) {
    ClearCheckedCards();
    Cards left = AllCards();
    std::erase_if(left, [](const uiCard* card) { return card->IsCheckedCard(); });
    return SwitchInTurn(TakeMatches(left, cards), TRUE);
}

UINT uiPlayCards::SetCheckedCards(const BYTE* cards, UINT count) {
    std::vector<BYTE> values;
    ACARDS_TCARDS(cards, count, values);
    return SetCheckedCards(values);
}

UINT uiPlayCards::ClearCheckedCards() {
    return SwitchInTurn(ShownCardsThatAre(true), FALSE);
}

LRESULT uiPlayCards::ClickCard(uiCard& card, UINT state) {
    const GuiPtr<GUI> self = this;
    const BYTE value = card.GetCard();
    UINT index = 0;
    if (state == kMouseClick && GetCardPtrIndex(&card, index)) {
        const bool checked = !card.IsCheckedCard();
        SwitchCheckedCard(&card, checked, FALSE);
        SendChildCommand(UICMD_CARD_CLICK, index, checked);
    }
    return self ? SendChildCommand(UICMD_MOUSE_BUTTON, state, value) : 0;
}

// The shown cards of which some visible part lies in a screen rectangle.
uiPlayCards::Cards uiPlayCards::CardsMeeting(const RECT& rect) const {
    const engine::Vec2 scale = RequireSprite().WorldScale();
    const UINT count = CountCards();
    Cards met;
    int index = 0;
    for (uiCard* card : AllCards()) {
        const RECT visible = GetCardRect(index++, card, count, scale.x, scale.y);
        if (card->IsRender() && IntersectRect(nullptr, &visible, &rect)) met.push_back(card);
    }
    return met;
}

BOOL uiPlayCards::SetCheckedRect(const RECT* rect, BOOL apply) {
    if (rect && *rect != m_dragRect) {
        m_dragRect = *rect;
        const Cards swept = CardsMeeting(m_dragRect);
        for (uiCard* card : ShownCardsThatAre(false)) card->SetCheckedMark(std::ranges::count(swept, card) != 0);
    }
    if (apply) return ApplyDrag();
    if (!rect) m_dragRect = {};
    return TRUE;
}

// Checks the swept cards or, when they all are, unchecks them.
BOOL uiPlayCards::ApplyDrag() {
    const RECT rect = std::exchange(m_dragRect, {});
    if (IsRectEmpty(&rect)) return FALSE;
    ShowChildrenGlow(FALSE);
    Cards swept = CardsMeeting(rect);
    if (swept.size() < kFewestSweptCards) return FALSE;

    const bool check = !std::ranges::all_of(swept, &uiCard::IsCheckedCard);
    std::erase_if(swept, [&](const uiCard* card) { return bool(card->IsCheckedCard()) == check; });
    UINT turn = 0;
    for (uiCard* card : swept) {
        SwitchCheckedCard(card, check, FALSE);
        Wait(*card, turn++);
    }
    return TRUE;
}

// The shown card whose uncovered part holds a screen point: the card the finger is on. A part ends before its right
// and bottom edges, where the neighbour's begins.
uiCard* uiPlayCards::CardAtPoint(POINT point) const {
    const engine::Vec2 scale = RequireSprite().WorldScale();
    const UINT count = CountCards();
    int index = 0;
    for (uiCard* card : AllCards()) {
        const RECT visible = GetCardRect(index++, card, count, scale.x, scale.y);
        const bool holds =
            point.x >= visible.left && point.x < visible.right && point.y >= visible.top && point.y < visible.bottom;
        if (card->IsRender() && holds) return card;
    }
    return nullptr;
}

void uiPlayCards::OnCursorDown(UINT, LONG x, LONG y) {
    if (!IsCapture() || !m_checkRect) return;
    uiCard* anchor = CardAtPoint({x, y});
    m_drag = {true, {x, y}, anchor, anchor ? anchor->GetWorldPosX() : 0};
}

// False while the finger rests where it went down.
bool uiPlayCards::FollowDrag() {
    if (!m_drag.active) return true;
    // Such a row will not hear of the finger being lifted.
    if (!IsCapture() || !IsRender()) {
        m_drag = {};
        m_dragRect = {};
        ShowChildrenGlow(FALSE);
        return true;
    }

    const LONG shift = m_drag.anchor ? m_drag.anchorX - m_drag.anchor->GetWorldPosX() : 0;
    RECT rect;
    VFX::RectangleByLineSegment(rect, m_drag.start.x - shift, m_drag.start.y, GetCursorPosX(), GetCursorPosY());
    if (rect.Width() == 0 && rect.Height() == 0) return false;
    if (rect.Width() == 0) ++rect.right;
    if (rect.Height() == 0) ++rect.bottom;
    SetCheckedRect(&rect, FALSE);
    return true;
}

void uiPlayCards::OnCursorUp(UINT, LONG, LONG) {
    EndDrag();
}

void uiPlayCards::OnCursorRelease(UINT, LONG, LONG) {
    EndDrag();
}

void uiPlayCards::EndDrag() {
    if (!IsCapture() || !std::exchange(m_drag, {}).active) return;
    if (SetCheckedRect(nullptr, TRUE)) SendChildCommand(UICMD_CARDS_DRAG_CHECKED);
}
