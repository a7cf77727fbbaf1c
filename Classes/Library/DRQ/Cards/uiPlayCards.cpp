// The cards that a row holds: reading them, adding them and giving them back.
#include "Library/DRQ/Cards/uiPlayCards.h"

#include <algorithm>

GUI_DEFINE_CLASS(uiPlayCards, GUI);

namespace {

// Reported by a child for the row's owner.
constexpr UINT kPassedOnCommand = 37;

// A null pointer gives an empty span, whatever the count says.
std::span<const BYTE> ValuesIn(const BYTE* cards, UINT count) {
    return {cards, cards ? count : 0};
}

std::vector<BYTE> ListOf(const BYTE* cards, UINT count) {
    const auto values = ValuesIn(cards, count);
    return {values.begin(), values.end()};
}

// Answers the length of the whole list, including values that were in it before: 3 cards appended
// to 2 values give 5. Callers who want the number of cards pass an empty list.
UINT AppendValues(std::span<uiCard* const> cards, std::vector<BYTE>& values) {
    for (const uiCard* card : cards) values.push_back(card->GetCard());
    return static_cast<UINT>(values.size());
}

}  // namespace

// A copy of the row's cards in child order, hidden ones included, so callers may remove cards from
// the row while they walk through it.
uiPlayCards::Cards uiPlayCards::AllCards() const {
    Cards cards;
    cards.reserve(GetChildTotal());
    for (UINT index = 0; index < GetChildTotal(); ++index) {
        if (uiCard* card = ToCard(GetChildByIndex(index))) cards.push_back(card);
    }
    return cards;
}

uiPlayCards::Cards uiPlayCards::ShownCards() const {
    Cards cards = AllCards();
    std::erase_if(cards, [](const uiCard* card) { return !card->IsRender(); });
    return cards;
}

uiPlayCards::Cards uiPlayCards::ShownCardsThatAre(bool checked) const {
    Cards cards = ShownCards();
    std::erase_if(cards, [&](const uiCard* card) { return bool(card->IsCheckedCard()) != checked; });
    return cards;
}

uiPlayCards::Cards uiPlayCards::CardPtrs() const {
    // During a sorted deal the cards are listed by their place in the sorted hand, not by child
    // order. Places without a card are null there and are dropped, so an index into this list can
    // be smaller than the sorted place.
    if (m_cardFlag != CARD_FLAG_SORTED_DEAL || m_deal.sortedOrder.empty()) return AllCards();
    Cards cards(m_deal.sortedOrder.begin(), m_deal.sortedOrder.end());
    std::erase(cards, nullptr);
    return cards;
}

uiCard* uiPlayCards::GetNextCard(const uiCard* card) const {
    GUI* child = GetNextChild(card);
    while (child && !ToCard(child)) child = GetNextChild(child);
    return ToCard(child);
}

uiCard* uiPlayCards::GetPrevCard(const uiCard* card) const {
    GUI* child = GetPrevChild(card);
    while (child && !ToCard(child)) child = GetPrevChild(child);
    return ToCard(child);
}

UINT uiPlayCards::CountCards() const {
    return static_cast<UINT>(ShownCards().size());
}

UINT uiPlayCards::CountCheckedCards() const {
    return static_cast<UINT>(ShownCardsThatAre(true).size());
}

UINT uiPlayCards::GetCardPtrs(std::vector<uiCard*>& cards) const {
    cards = CardPtrs();
    return static_cast<UINT>(cards.size());
}

BOOL uiPlayCards::GetCardPtrIndex(const GUI* card, UINT& index) const {
    const Cards cards = CardPtrs();
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) return FALSE;
    index = static_cast<UINT>(found - cards.begin());
    return TRUE;
}

// Appends to the list without clearing it, unlike GetCheckedCards.
UINT uiPlayCards::GetCards(std::vector<BYTE>& cards) {
    return AppendValues(AllCards(), cards);
}

UINT uiPlayCards::GetCards(BYTE* cards, UINT capacity) {
    std::vector<BYTE> values;
    GetCards(values);
    // TCARDS_ACARDS sets `capacity` to the number it copied. Five cards with room for 20 answer 5.
    // With room for 3 nothing is copied and the answer is 0, the same as for an empty row.
    return TCARDS_ACARDS(values, cards, capacity) ? capacity : 0;
}

UINT uiPlayCards::GetCheckedCards(std::vector<BYTE>& cards) const {
    cards.clear();
    return AppendValues(ShownCardsThatAre(true), cards);
}

UINT uiPlayCards::GetCheckedCards(BYTE* cards, UINT capacity) const {
    std::vector<BYTE> values;
    const UINT count = GetCheckedCards(values);
    TCARDS_ACARDS(values, cards, capacity);
    // The number of checked cards, even when they did not fit. An answer above `capacity` tells
    // the caller that nothing was copied.
    return count;
}

// The stretch from the first to the last checked card, with the unchecked ones between them. If 4
// and 6 are checked in 3, 4, 5, 6, 7, the result is 4, 5, 6.
UINT uiPlayCards::GetCheckedCardsEx(std::vector<BYTE>& cards) const {
    Cards run = ShownCards();
    while (!run.empty() && !run.back()->IsCheckedCard()) run.pop_back();
    // The last card left is a checked one, so the search finds a start. With no checked card the
    // list is already empty and nothing is erased.
    run.erase(run.begin(), std::ranges::find_if(run, &uiCard::IsCheckedCard));
    cards.clear();
    return AppendValues(run, cards);
}

UINT uiPlayCards::GetCheckedCardsEx(BYTE* cards, UINT capacity) const {
    std::vector<BYTE> values;
    const UINT count = GetCheckedCardsEx(values);
    TCARDS_ACARDS(values, cards, capacity);
    return count;
}

UINT uiPlayCards::GetUnCheckedCards(BYTE* cards, UINT capacity) const {
    std::vector<BYTE> values;
    // Cuts the list to the room there is, where the other readers copy nothing: five unchecked
    // cards with room for 3 give the first three.
    values.resize(std::min(AppendValues(ShownCardsThatAre(false), values), capacity));
    return TCARDS_ACARDS(values, cards, capacity) ? capacity : 0;
}

BOOL uiPlayCards::HintTestCards(LONG x, LONG y) const {
    return std::ranges::any_of(AllCards(), [&](const uiCard* card) { return card->TestPointIn(x, y); });
}

BOOL uiPlayCards::ACARDS_TCARDS(const BYTE* cards, UINT count, std::vector<BYTE>& list) {
    list = ListOf(cards, count);
    return TRUE;
}

// `count` is the room on entry and the number copied on success. On FALSE it stays as it was. A
// null buffer has no room, so only an empty list passes.
BOOL uiPlayCards::TCARDS_ACARDS(const std::vector<BYTE>& list, BYTE* cards, UINT& count) {
    if (list.size() > (cards ? count : 0)) return FALSE;
    std::ranges::copy(list, cards);
    count = static_cast<UINT>(list.size());
    return TRUE;
}

// The card takes the row's art as it joins.
bool uiPlayCards::Admit(uiCard* card, const POINT& place) {
    if (!card) return false;
    // The card may still be in another row, which has to forget it before this one takes it.
    card->LeaveRow();
    EndDeal();
    card->SetGroupID(m_group, FALSE);
    return AppendChild(card, place.x, place.y);
}

uiCard* uiPlayCards::AdmitNew(BYTE value, const POINT& place) {
    uiCard* card = uiCard::GetOneCard();
    if (!Admit(card, place)) {
        uiCard::RecycleOneCard(card);
        return nullptr;
    }
    // A byte beyond the back's is refused, and the card then stays in the row showing its back.
    card->SetCard(value);
    return card;
}

UINT uiPlayCards::SetCards(const std::vector<BYTE>& cards, BOOL arrange) {
    // The old cards go back to the pool first, so GetOneCard can hand them out again for the new
    // ones.
    DeleteAllCards(FALSE);
    UINT made = 0;
    for (const BYTE value : cards) made += AdmitNew(value, {}) != nullptr;
    if (arrange) ArrangePositionByCards(TRUE, TRUE);
    return made;
}

UINT uiPlayCards::SetCards(const BYTE* cards, UINT count, BOOL arrange) {
    return SetCards(ListOf(cards, count), arrange);
}

BOOL uiPlayCards::AddCardPtr(uiCard* card, BOOL arrange) {
    // On FALSE a card that was passed in has already left its former row, and remains the caller's
    // to place or recycle.
    if (!Admit(card, GetAddCardPos(1))) return FALSE;
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return TRUE;
}

BOOL uiPlayCards::AddCard(BYTE card, BOOL arrange) {
    const uiCard* added = AdmitNew(card, GetAddCardPos(1));
    if (!added) return FALSE;
    // SetCard refuses an invalid byte and leaves the back's, so the comparison reveals it. FALSE
    // can therefore mean that a card was added after all.
    const bool valid = added->GetCard() == card;
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return valid;
}

UINT uiPlayCards::AddFrontCards(const BYTE* cards, UINT count, BOOL arrange) {
    UINT added = 0;
    for (const BYTE value : ValuesIn(cards, count)) added += AdmitNew(value, GetAddCardPos(1)) != nullptr;
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return added;
}

UINT uiPlayCards::AddBackCards(const BYTE* cards, UINT count, BOOL arrange) {
    const auto values = ValuesIn(cards, count);
    UINT added = 0;
    // Each card goes beneath all the others, so the list is walked from its end: of 1, 2, 3 the 3
    // goes in first, and the 1 ends up at the very bottom with 2 and 3 above it.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        uiCard* card = AdmitNew(*value, GetAddCardPos(1));
        if (!card) continue;
        card->BringToBottom();
        ++added;
    }
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return added;
}

// Takes the first card of each value out of the list.
uiPlayCards::Cards uiPlayCards::TakeMatches(Cards& cards, std::span<const BYTE> values) {
    Cards matches;
    for (const BYTE value : values) {
        const auto match = std::ranges::find(cards, value, &uiCard::GetCard);
        if (match == cards.end()) continue;
        matches.push_back(*match);
        // A card that is taken cannot match again, so a value listed twice takes two cards.
        cards.erase(match);
    }
    return matches;
}

// One card for each value, while the row has any.
uiPlayCards::Cards uiPlayCards::MatchOrSubstitute(std::span<const BYTE> values, bool fromEnd) const {
    Cards left = AllCards();
    Cards chosen = TakeMatches(left, values);
    if (fromEnd) std::ranges::reverse(left);
    // Values without a match are made up for with other cards. In a row of 3, 5, 7, 9 the values 5
    // and 8 choose the 5 and then the 3, or the 9 with `fromEnd`. There are never more matches
    // than values, so the subtraction cannot wrap around.
    left.resize(std::min(left.size(), values.size() - chosen.size()));
    chosen.insert(chosen.end(), left.begin(), left.end());
    return chosen;
}

UINT uiPlayCards::Discard(const Cards& cards, BOOL arrange) {
    // Recycling a card takes it out of the row and comes back through ForgetCard, so `cards` must
    // be a separate list. The row is arranged once, after the last card has gone.
    for (uiCard* card : cards) {
        card->SetCard(kNoCard);
        uiCard::RecycleOneCard(card);
    }
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return static_cast<UINT>(cards.size());
}

// Called by the card's LeaveRow while it is still a child. A drag must not keep hold of a card
// that may soon lie in the pool or in another row.
void uiPlayCards::ForgetCard(const uiCard& card) {
    if (m_drag.anchor == &card) m_drag.anchor = nullptr;
    EndDeal();
}

UINT uiPlayCards::DeleteAllCards(BOOL arrange) {
    return Discard(AllCards(), arrange);
}

UINT uiPlayCards::DeleteCards(const std::vector<BYTE>& cards, BOOL arrange) {
    return Discard(MatchOrSubstitute(cards, false), arrange);
}

UINT uiPlayCards::DeleteCards(const BYTE* cards, UINT count, BOOL arrange) {
    return DeleteCards(ListOf(cards, count), arrange);
}

UINT uiPlayCards::DeleteForceCards(const BYTE* cards, UINT count, BOOL arrange) {
    // Differs from DeleteCards only in where substitutes come from: the end of the row instead of
    // its beginning.
    return Discard(MatchOrSubstitute(ValuesIn(cards, count), true), arrange);
}

UINT uiPlayCards::DeleteFrontCards(UINT count, BOOL arrange) {
    if (count == 0) return 0;
    if (count >= CountCards()) return DeleteAllCards(arrange);
    const Cards cards = AllCards();
    // `count` is below the number of shown cards here, and those are never more than all cards, so
    // the range stays within the list.
    return Discard({cards.begin(), cards.begin() + count}, arrange);
}

UINT uiPlayCards::DeleteBackCards(UINT count, BOOL arrange) {
    if (count == 0) return 0;
    if (count >= CountCards()) return DeleteAllCards(arrange);
    const Cards cards = AllCards();
    return Discard({cards.end() - count, cards.end()}, arrange);
}

// Takes hidden checked cards too, so it can delete more than CountCheckedCards reports.
UINT uiPlayCards::DeleteCheckedCards(BOOL arrange) {
    Cards cards = AllCards();
    std::erase_if(cards, [](const uiCard* card) { return !card->IsCheckedCard(); });
    return Discard(cards, arrange);
}

uiCard* uiPlayCards::PickCardPtr(BYTE card, BOOL arrange, BOOL fromEnd) {
    Cards cards = ShownCards();
    if (cards.empty()) return nullptr;
    if (fromEnd == TRUE) std::ranges::reverse(cards);
    // A checked card of the wanted value beats an unchecked one, and any other card is the last
    // resort. Among equals max_element returns the first, so reversing the list makes the end of
    // the row win. With 5, 9 and a checked 5, asking for 5 takes the last card, and asking for 7
    // takes the first, or the last with `fromEnd`.
    const auto fitness = [&](const uiCard* other) {
        if (other->GetCard() != card) return 0;
        return other->IsCheckedCard() ? 2 : 1;
    };
    uiCard* picked = *std::ranges::max_element(cards, {}, fitness);

    // A substitute still shows its own value. The wanted one appears when its next move ends.
    picked->SetRealCard(card);
    picked->SetCheckedMark(FALSE);
    // The place on the screen has to be noted before the card leaves the row. The caller gets a
    // card without a parent, and has to add it to a row or recycle it.
    picked->SavePositionMark(nullptr, nullptr);
    picked->LeaveRow();
    picked->RestoreFace();
    if (arrange) ArrangePositionByCards(FALSE, TRUE);
    return picked;
}

BOOL uiPlayCards::SetGroupID(BYTE group, BOOL update) {
    m_group = group;
    // Hidden cards get the number as well, though UpdateAllCards redraws only the shown ones. They
    // change their art at their own next UpdateCard.
    for (uiCard* card : AllCards()) card->SetGroupID(group, FALSE);
    if (update) UpdateAllCards();
    return TRUE;
}

void uiPlayCards::UpdateAllCards() {
    for (uiCard* card : ShownCards()) card->UpdateCard(TRUE);
    // New art can change the size of the cards, so the row is arranged after all of them are
    // updated.
    ArrangePositionByCards(TRUE, TRUE);
}

void uiPlayCards::ShowChildrenGlow(BOOL show) {
    // This switches the overlay that marks dragged cards, not the glow that follows the mouse.
    for (uiCard* card : AllCards()) card->SetCheckedMark(show);
}

void uiPlayCards::SetChildrenCapture(BOOL capture) {
    if (uiCard* first = GetNextCard(nullptr)) first->SetCapture(capture);
}

void uiPlayCards::ForgetParts() {
    m_suits.reset();
    m_drag = {};
    m_dragRect = {};
    m_movingCount = 0;
    m_arrivedCount = 0;
    m_notifyId = 0;
    EndDeal();
}

BOOL uiPlayCards::OnUpdate(float) {
    // A deal goes on only in updates where FollowDrag answers true.
    if (FollowDrag()) DealNextCard();
    return TRUE;
}

void uiPlayCards::OnSize(LONG, LONG) {
    SendChildCommand(UICMD_PLAYCARDS_RESIZED);
}

LRESULT uiPlayCards::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    // Passed on before the sender is looked at, so children that are no cards can report it too.
    if (code == kPassedOnCommand) return SendChildCommand(code, w, l);
    uiCard* card = ToCard(sender);
    if (!card) return 0;
    // The codes differ, so at most one of these branches runs. That matters because a handler may
    // recycle the card, which must not be touched afterwards.
    if (code == UICMD_CARD_CLICK) ClickCard(*card, static_cast<UINT>(w));
    if (code == UICMD_CARD_MOVE_END) OnCardMoveEnd(card);
    if (code == UICMD_CARD_MOUSE_ENTER) ArrangeWidenPosition(card);
    return 0;
}
