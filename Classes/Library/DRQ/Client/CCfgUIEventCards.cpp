// The events of the clocks and the card rows.
#include <algorithm>

#include "CardRules/BaseFunc.h"
#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/DRQ/Client/CCfgUIEvent.h"
#include "Library/DRQ/Table/uiClock.h"

using namespace event;
using layout::IsTerminated;
using layout::kEventFailed;

namespace {

// A host offers an event to each of its layouts until one answers 0, so all of them see a flight or an arrangement.
constexpr int kEventSeen = 1;

using Bytes = std::vector<BYTE>;

// ListOf has no limit of its own, so a handler asks this before it copies. A count of exactly
// kMaxCards passes; one more refuses the whole record.
bool Fits(int count) {
    return count <= static_cast<int>(kMaxCards);
}

Bytes ListOf(const BYTE* array, int count) {
    Bytes list;
    CBaseFunc::arr_vct(array, count, list);
    return list;
}

// The action of a "get" event that answers with what `read` lists.
auto Answering(auto read) {
    // The action keeps its own copy of `read`, because the parameter is gone by the time Handle
    // runs the action.
    return [read](auto& record, uiPlayCards& row) {
        Bytes cards;
        read(row, cards);
        std::int16_t count = 0;
        // The count goes into a local first, so a list that cannot be written leaves the record's
        // count alone and the event fails.
        if (!CBaseFunc::vct_arr(cards, record.cards, count)) return false;
        record.count = count;
        return true;
    };
}

bool IsSound(const EventFlyCardsEx& record) {
    // This must come before the loop, which uses the flight count to index the arrays. With 2
    // flights only entries 0 and 1 are tested, so the unused ones may hold anything.
    if (record.flightCount > kMaxFlights) return false;
    for (std::size_t i = 0; i < record.flightCount; ++i) {
        if (!IsTerminated(record.destinations[i]) || !Fits(record.counts[i])) return false;
    }
    return true;
}

// Cards that have no row to leave are there at once, and are reported as if they had flown.
void ArriveAtOnce(const TFLYCARDDATA& order) {
    // The cards are set before the end is reported, so a listener finds them in the row. A
    // destination that this layout lacks is null, and then neither happens.
    if (order.destination) order.destination->SetCards(order.cards, TRUE);
    if (order.destination) order.destination->SendAllCardFlyEnd(order.notifyId);
}

}  // namespace

int CCfgUIEvent::OnEventSetClock(const char* data, UINT len) {
    return Handle<EventSetClock, uiClock>(data, len, [](const auto& record, uiClock& clock) {
        clock.SetClock(record.clockId, record.seconds);
        clock.SetLocal(record.seat);
    });
}

// The key picks the clock control, and the id in the record tells it what to end.
int CCfgUIEvent::OnEventKillClock(const char* data, UINT len) {
    return Handle<EventKillClock, uiClock>(data, len,
                                           [](const auto& record, uiClock& clock) { clock.KillClock(record.clockId); });
}

int CCfgUIEvent::OnEventSetCards(const char* data, UINT len) {
    return Handle<EventSetCards, uiPlayCards>(data, len, [](const auto& record, uiPlayCards& row) {
        // Refused before the row is touched, so it keeps the cards it has.
        if (!Fits(record.count)) return false;
        row.SetCards(ListOf(record.cards, record.count), TRUE);
        return true;
    });
}

int CCfgUIEvent::OnEventGetCards(const char* data, UINT len) {
    return Handle<EventGetCards, uiPlayCards>(data, len,
                                              Answering([](uiPlayCards& row, Bytes& cards) { row.GetCards(cards); }));
}

int CCfgUIEvent::OnEventSetCheckedCards(const char* data, UINT len) {
    return Handle<EventSetCheckedCards, uiPlayCards>(data, len, [](const auto& record, uiPlayCards& row) {
        if (!Fits(record.count)) return false;
        // The row unchecks its checked cards first, so the list replaces the earlier choice and
        // does not add to it.
        row.SetCheckedCards(ListOf(record.cards, record.count));
        return true;
    });
}

int CCfgUIEvent::OnEventGetCheckedCards(const char* data, UINT len) {
    return Handle<EventGetCheckedCards, uiPlayCards>(
        data, len, Answering([](uiPlayCards& row, Bytes& cards) { row.GetCheckedCards(cards); }));
}

int CCfgUIEvent::OnEventGetCheckedCardsEx(const char* data, UINT len) {
    return Handle<EventGetCheckedCardsEx, uiPlayCards>(
        data, len, Answering([](uiPlayCards& row, Bytes& cards) { row.GetCheckedCardsEx(cards); }));
}

// This does not go through Handle, for which a missing control is a failure: here the cards must
// still arrive when the row they leave is missing. The destination is a second key, so its
// terminator is tested here.
int CCfgUIEvent::OnEventFlyCards(const char* data, UINT len) {
    const auto* record = ReceiveWhole<EventFlyCards>(data, len);
    if (!record || !IsTerminated(record->destination) || !Fits(record->count)) return kEventFailed;

    const int count = record->count;
    // One count serves all three arrays, so entry i of each belongs to the same card.
    const TFLYCARDDATA order{ListOf(record->cards, count), ListOf(record->sortIndexes, count),
                             ListOf(record->suitIds, count), FindTarget<uiPlayCards>(record->destination),
                             record->notifyId};
    if (auto* source = FindTarget<uiPlayCards>(record->key)) {
        source->FlyCards(order, record->mode);
    } else {
        ArriveAtOnce(order);
    }
    // Answered even if this layout has neither row, so that the host goes on to its other layouts.
    return kEventSeen;
}

int CCfgUIEvent::OnEventFlyCardsEx(const char* data, UINT len) {
    const auto* record = ReceiveWhole<EventFlyCardsEx>(data, len);
    // Every flight is tested before one is built, so a single bad flight refuses them all and no
    // card moves.
    if (!record || !IsSound(*record)) return kEventFailed;

    std::vector<TFLYCARDDATA> orders;
    // Flight i takes entry i of each array: counts of 5 and 3 give two orders, of five and three
    // cards.
    for (std::size_t i = 0; i < record->flightCount; ++i) {
        const int count = record->counts[i];
        orders.push_back({ListOf(record->cards[i], count), ListOf(record->sortIndexes[i], count),
                          ListOf(record->suitIds[i], count), FindTarget<uiPlayCards>(record->destinations[i]),
                          record->notifyIds[i]});
    }
    if (auto* source = FindTarget<uiPlayCards>(record->key)) {
        // All the flights leave the same row in one call and share one mode.
        source->FlyCards(orders, record->mode);
    } else {
        std::ranges::for_each(orders, ArriveAtOnce);
    }
    return kEventSeen;
}

int CCfgUIEvent::OnEventArrangeCards(const char* data, UINT len) {
    const int answer = Handle<EventArrangeCards, uiPlayCards>(data, len, [](const auto& record, uiPlayCards& row) {
        if (!Fits(record.count)) return false;
        row.SortUpCards({ListOf(record.sortIndexes, record.count), ListOf(record.suitIds, record.count)});
        return true;
    });
    // Handle reports success as kEventDone, which would keep the event from the host's other
    // layouts, so it is changed to kEventSeen. Unlike a flight, an arrangement whose row is
    // missing here fails.
    return answer == kEventFailed ? kEventFailed : kEventSeen;
}
