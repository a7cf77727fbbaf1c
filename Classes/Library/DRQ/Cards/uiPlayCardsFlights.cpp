// Flights of cards between rows, and the sorted deal, in which a hand arrives card by card.
#include <algorithm>
#include <cstdlib>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/GUI/Basics/TickCount.h"

namespace {

// These are bits of one drawn number, and each bit turns off a default in FlyCards07. A drawn 5 is
// 1 + 4: orders wait for earlier ones, the cards of an order leave together, and each card draws
// its own speed. A drawn 0 sends everything off at once at m_slowRates.
constexpr LONG kAfterEarlierOrders = 1;
constexpr LONG kOneByOne = 2;
constexpr LONG kRandomSpeed = 4;
constexpr LONG kLastFlyMode = kAfterEarlierOrders | kOneByOne | kRandomSpeed;

}  // namespace

BOOL uiPlayCards::FlyCards(const TFLYCARDDATA& order, BYTE mode) {
    return FlyCards(std::vector{order}, mode);
}

BOOL uiPlayCards::FlyCards(const std::vector<TFLYCARDDATA>& orders, BYTE mode) {
    if (mode == kFlySortedDeal) return FlyCardsUp(orders);
    if (mode != kFlyPlain) return TRUE;
    if (m_flyModes.empty()) return FALSE;

    const LONG drawn = m_flyModes[lrand48() % m_flyModes.size()];
    // A number outside 0 to 7 starts no flight, so the cards stay where they are although the
    // answer is TRUE.
    if (drawn < 0 || drawn > kLastFlyMode) return TRUE;
    return FlyCards07(orders, !(drawn & kRandomSpeed), !(drawn & kOneByOne), !(drawn & kAfterEarlierOrders));
}

// Moves the order's card into the destination's child list. The arrangement that follows puts it back where it was on
// the screen, and lets it fly from there.
uiCard* uiPlayCards::HandOver(const TFLYCARDDATA& order, std::size_t index) {
    uiPlayCards& destination = *order.destination;
    uiCard* card = PickCardPtr(order.cards[index], FALSE, FALSE);
    if (!card) return nullptr;

    // The width is read before admission because the scale below compares it with the width
    // afterwards. A card 80 wide here and 40 wide there gets a slow scale of 2, so it sets out at
    // its old size.
    const LONG oldWidth = card->GetGuiW();
    // The list of suit ids may be shorter than the list of cards; cards beyond its end keep the id
    // they had.
    if (index < order.suitIds.size()) card->SetSuitID(order.suitIds[index]);
    if (destination.m_moveReal) card->SetCard(order.cards[index]);
    // PickCardPtr has already detached the card and passed it to this method, so a card that the
    // destination refuses has no parent left and must be recycled here.
    if (!destination.Admit(card, {})) {
        uiCard::RecycleOneCard(card);
        return nullptr;
    }
    card->SetCheckedCard(FALSE, FALSE);
    card->SetSlowOwner(&destination);
    if (card->GetGuiW() != 0) card->SetSlowScale(static_cast<float>(oldWidth) / static_cast<float>(card->GetGuiW()));
    return card;
}

UINT uiPlayCards::DrawFlightFrames() const {
    // The maximum itself is never drawn: with 3 and 30 the remainder runs from 0 to 26, which
    // gives 3 to 29 frames. Returning early also keeps the divisor from being 0.
    if (m_maxSlowRates <= m_minSlowRates) return m_minSlowRates;
    return m_minSlowRates + static_cast<UINT>(lrand48() % (m_maxSlowRates - m_minSlowRates));
}

void uiPlayCards::PrepareFade(uiCard& card) const {
    if (m_slowStyle == kSlowFadeIn) card.SetAlpha(0);
    if (m_slowStyle == kSlowFadeOut) card.SetAlpha(255);
}

// The fade waits as long as the card does.
void uiPlayCards::StartFade(uiCard& card) const {
    if (m_slowStyle == kSlowFadeIn) card.AutoFaceIn(card.GetSlowRates(), card.CountPathPoint());
    if (m_slowStyle == kSlowFadeOut) card.AutoFaceOut(card.GetSlowRates(), card.CountPathPoint());
}

// Any of these steps may report to an owner, which may do away with the row.
void uiPlayCards::Receive(const TFLYCARDDATA& order) {
    // The id goes first because an arrangement that moves no card reports the pending id at once.
    // Set afterwards, it would miss that report.
    if (order.destination) order.destination->SetNotifyID(order.notifyId);
    if (order.destination) order.destination->ArrangePositionByCards(FALSE, FALSE);
}

BOOL uiPlayCards::FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL fixedSpeed, BOOL cardsTogether,
                             BOOL ordersTogether) {
    // Deleting, arranging and receiving can all reach an owner that destroys this row, so each
    // round of the loop checks `self` before it touches a member.
    const GuiPtr<GUI> self = this;
    UINT earlier = 0;
    for (const TFLYCARDDATA& order : orders) {
        if (!self) break;
        if (!order.destination) {
            DeleteCards(order.cards, TRUE);
            continue;
        }
        // A destination still in a sorted deal would answer the coming arrangement with StartDeal
        // instead of moving the new cards to their slots.
        order.destination->EndDeal();
        for (UINT index = 0; index < order.cards.size(); ++index) {
            uiCard* card = HandOver(order, index);
            if (!card) continue;
            // With both kinds of waiting on, two orders of three cards get the delays 1, 2, 3 and
            // then 4, 5, 6. With only the orders waiting, the first three get 0 and the next three
            // get 3.
            const UINT delay = (ordersTogether ? 0 : earlier) + (cardsTogether ? 0 : index + 1);
            // The delay and the rate must be set before StartFade, which reads the card's path
            // points and slow rate to time the fade.
            if (!cardsTogether || !ordersTogether) card->SetFlyCard(delay);
            card->SetSlowRates(fixedSpeed ? m_slowRates : DrawFlightFrames());
            order.destination->PrepareFade(*card);
            order.destination->StartFade(*card);
        }
        earlier += static_cast<UINT>(order.cards.size());
        // This row closes its gaps before the destination arranges. It may be gone afterwards,
        // which Receive survives because it is static and uses only the order.
        ArrangePositionByCards(FALSE, FALSE);
        Receive(order);
    }
    return TRUE;
}

BOOL uiPlayCards::FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) {
    const GuiPtr<GUI> self = this;
    for (const TFLYCARDDATA& order : orders) {
        if (!self) break;
        if (!order.destination) {
            DeleteCards(order.cards, TRUE);
            continue;
        }
        for (std::size_t index = 0; index < order.cards.size(); ++index) {
            if (uiCard* card = HandOver(order, index)) card->SetSlowRates(m_slowRates);
        }
        ArrangePositionByCards(TRUE, TRUE);
        if (!order.destination) continue;
        // The plan and the flag must both be in place before Receive, whose arrangement then
        // starts the deal instead of moving all the cards.
        order.destination->InitUpCardSortIndex(order.sortIndexes);
        // Without a sorted order there is nothing to deal by, and the cards fly together.
        if (!order.destination->m_deal.arrivalOrder.empty()) order.destination->SetCardFlag(CARD_FLAG_SORTED_DEAL);
        Receive(order);
    }
    return TRUE;
}

void uiPlayCards::SetNotifyID(LONG id) {
    // The new id is stored before the old one is reported, so a handler that sets an id of its own
    // cannot cause a second report of the old one. An id of 0 means that nothing is pending.
    if (const LONG pending = std::exchange(m_notifyId, id)) SendAllCardFlyEnd(pending);
}

void uiPlayCards::ReportFlightEnd() {
    SetNotifyID(0);
}

void uiPlayCards::SendAllCardFlyEnd(LONG id) {
    SendChildCommand(UICMD_CARDS_FLY_END, 0, static_cast<LPARAM>(id));
}

void uiPlayCards::OnCardMoveEnd(const GUI* card) {
    // Cards already dealt move again at every step of a deal, so counting arrivals would end it
    // too early. Only the last dealt card counts, once none is left to set out.
    const bool allAtRest = m_cardFlag == CARD_FLAG_SORTED_DEAL
                               ? m_movingCount != 0 && !IsDealing() && card == LastDealtCard()
                               : ++m_arrivedCount >= m_movingCount;
    if (!allAtRest) return;
    const GuiPtr<GUI> self = this;
    // Cleared before the report because the handler may start the next flight, whose own count
    // must survive.
    m_movingCount = 0;
    ReportFlightEnd();
    if (self) OnAllCardFlyEnd();
}

// Whether cards have yet to set out.
bool uiPlayCards::IsDealing() const {
    return m_dealTick != 0 && m_deal.nextStep < m_deal.arrivalOrder.size();
}

const uiCard* uiPlayCards::LastDealtCard() const {
    return m_deal.arrivalOrder.empty() ? nullptr : m_deal.arrivalOrder.back().Get();
}

// False, changing nothing, unless there is an index for each card.
bool uiPlayCards::PlanDeal(const Cards& cards, std::span<const BYTE> sortIndexes) {
    if (cards.empty() || cards.size() != sortIndexes.size()) return false;
    // A deal under way starts over by itself. Otherwise the next arrangement starts it.
    if (!IsDealing()) m_dealTick = 0;
    m_deal.nextStep = 0;
    m_deal.arrivalOrder.assign(cards.begin(), cards.end());
    m_deal.sortedOrder.assign(cards.size(), nullptr);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // With the indexes 2, 0, 1 for cards A, B, C the sorted order is B, C, A. The hand then
        // grows as A, then B A, then B C A. An index beyond the hand is skipped, and the gap it
        // leaves is closed below.
        if (sortIndexes[index] < cards.size()) m_deal.sortedOrder[sortIndexes[index]] = cards[index];
    }
    std::erase(m_deal.sortedOrder, nullptr);
    return true;
}

void uiPlayCards::InitUpCardSortIndex(const std::vector<BYTE>& sortIndexes) {
    const Cards cards = ShownCards();
    if (!PlanDeal(cards, sortIndexes)) return;
    // The card that leaves first lies on top of the stack.
    for (uiCard* card : cards) {
        PrepareFade(*card);
        card->BringToBottom();
    }
}

BOOL uiPlayCards::SortUpCards(const TSORTUPCARDDATA& order) {
    const Cards cards = AllCards();
    for (std::size_t index = 0; index < std::min(cards.size(), order.suitIds.size()); ++index) {
        cards[index]->SetSuitID(order.suitIds[index]);
    }
    // This only lays the plan; no card moves here. A plan refused for a wrong number of indexes
    // leaves the previous one standing.
    PlanDeal(ShownCards(), order.sortIndexes);
    return TRUE;
}

void uiPlayCards::StartDeal() {
    const UINT count = CountCards();
    m_deal.blockStart = BlockOrigin(count);
    m_deal.blockSize = BlockSize(count);
    // The tick must be set before IsDealing is asked, since a tick of 0 means that no deal has
    // started.
    m_dealTick = GetTickCount();
    const uiCard* last = LastDealtCard();
    if (IsDealing() || (last && last->CountPathPoint() != 0)) m_movingCount = count;
    // The step is advanced before the call runs, so during the last step IsDealing is already
    // false and the last card's arrival can end the deal.
    UpCardsAppendPath(m_deal.nextStep++);
}

void uiPlayCards::DealNextCard() {
    // At most one card leaves per call, however late the call comes. The unsigned difference stays
    // right when the tick counter wraps. With a delay of 240, a card dealt at 1000 is followed at
    // 1241 at the earliest.
    if (!IsDealing() || static_cast<LONG>(GetTickCount() - m_dealTick) <= m_dealDelay) return;
    m_dealTick = GetTickCount();
    UpCardsAppendPath(m_deal.nextStep++);
}

void uiPlayCards::UpCardsAppendPath(UINT step) {
    if (step >= m_deal.arrivalOrder.size()) return;
    const GuiPtr<GUI> self = this;
    SendChildCommand(UICMD_CARD_UP_STEP, step, static_cast<LPARAM>(m_notifyId));
    // The owner may have refilled the row.
    if (!self || step >= m_deal.arrivalOrder.size()) return;

    const auto arrivals = std::span(m_deal.arrivalOrder).first(step + 1);
    // The cards dealt so far, in sorted order: each newcomer is slipped into its sorted place, and
    // its neighbours make room.
    Cards hand(m_deal.sortedOrder.begin(), m_deal.sortedOrder.end());
    std::erase_if(hand, [&](const uiCard* card) {
        return !card || std::ranges::count(arrivals, card, &GuiPtr<uiCard>::Get) == 0;
    });
    if (arrivals.back()) StartFade(*arrivals.back());

    const SIZE block = BlockSize(step + 1);
    // The partial hand is centred in the area of the whole one. If the full block is 400 wide and
    // this one 200, it starts 100 further in.
    const POINT origin{m_deal.blockStart.x + (m_deal.blockSize.cx - block.cx) / 2,
                       m_deal.blockStart.y + (m_deal.blockSize.cy - block.cy) / 2};
    const std::vector<POINT> slots = Slots(origin, hand.size());
    for (std::size_t index = 0; index < hand.size(); ++index) {
        uiCard& card = *hand[index];
        // Raising the cards in sorted order makes each one cover its left neighbour and leaves the
        // child list sorted.
        card.BringToTop();
        const POINT slot = slots[index];
        if (!Glides() || !card.SmartMoveTo(slot.x, slot.y, card.GetSlowRates(), TRUE)) card.JumpTo(slot);
    }

    // A last card that does not move cannot report the end itself.
    const uiCard* last = LastDealtCard();
    if (arrivals.size() < m_deal.arrivalOrder.size() || (last && last->CountPathPoint() != 0)) return;
    m_movingCount = 0;
    ReportFlightEnd();
}

// A deal that is cut short leaves the hand sorted and every card showing, ready for a plain arrangement.
void uiPlayCards::EndDeal() {
    if (IsDealing()) {
        for (uiCard* card : CardPtrs()) card->BringToTop();
        // Cards that have not set out never had their fade started, so a fade-in would leave them
        // at the alpha of 0 that PrepareFade gave them.
        for (uiCard* card : std::span(m_deal.arrivalOrder).subspan(m_deal.nextStep)) {
            if (card) card->RestoreFace();
        }
    }
    m_deal.reset();
    m_dealTick = 0;
    m_cardFlag = CARD_FLAG_PLAIN;
}
