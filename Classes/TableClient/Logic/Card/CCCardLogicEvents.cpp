// The card level's events for the layout's controls.
#include <algorithm>

#include "TableClient/Logic/Card/CCCardLogic.h"

using layout::EventFor;

namespace {

// A hostile table can grow a hand beyond any record; the rest is left out.
std::int16_t Pack(const CardList& cards, std::span<std::uint8_t> field) {
    // Copies as many cards as the field holds and returns that number, so the count in a record
    // always matches its contents. If a field held 20 cards, a list of 25 would give 20.
    const std::size_t count = std::min(cards.size(), field.size());
    std::copy_n(cards.begin(), count, field.begin());
    return static_cast<std::int16_t>(count);
}

}  // namespace

// Every keyword operation goes through here or checks as this does, so before oncreate none of them does anything.
template <class Record>
bool CCCardLogic::SendEvent(Record&& record) {
    if (!check()) return false;
    // The control gets the record as raw bytes, so kId and the record's layout must agree with
    // what it expects. A named record is bound by reference, not copied, which lets a control
    // write its answer into the caller's record. An Invoke result of 0 counts as success.
    return m_lpFramework->Invoke({}, record.kId, reinterpret_cast<const char*>(&record), sizeof record) == 0;
}

// A true result means that the event was taken, not that all the cards fitted; Pack may have
// shortened the list.
template <class Record>
bool CCCardLogic::SendCards(const std::string& row, const CardList& cards) {
    auto record = EventFor<Record>(row);
    record.count = Pack(cards, record.cards);
    return SendEvent(record);
}

template <class Record>
bool CCCardLogic::ReadCards(const std::string& row, CardList& cards) {
    auto record = EventFor<Record>(row);
    // The record goes out with only its keyword filled in and comes back with the cards, so it may
    // be read only after success. On failure the caller's list keeps its old contents.
    if (!SendEvent(record)) return false;
    // Replaces the list instead of adding to it.
    cards.assign(record.cards, record.cards + record.count);
    return true;
}

// Rendering and text have framework calls of their own and do not pass through SendEvent, so both
// methods test check() themselves.
bool CCCardLogic::SetRender(const std::string& key, bool render, BYTE effect) {
    return check() && m_lpFramework->SetRender({}, key, render, effect);
}

bool CCCardLogic::SetText(const std::string& key, const char* text, UINT length) {
    return check() && m_lpFramework->SetText({}, key, text, length);
}

bool CCCardLogic::ReStartAni(const std::string& key, LONG repeat, LONG step, bool silent) {
    return SendEvent(layout::ReStartAniEvent(key, repeat, step, silent));
}

bool CCCardLogic::SetEnabled(const std::string& key, bool enabled) {
    return SendEvent(layout::SetEnabledEvent(key, enabled));
}

// The id given here is the one that KillClock needs later to stop the same clock.
bool CCCardLogic::SetClock(const std::string& key, UINT id, UINT seconds) {
    auto record = EventFor<event::EventSetClock>(key);
    record.clockId = id;
    record.seconds = seconds;
    return SendEvent(record);
}

bool CCCardLogic::KillClock(const std::string& key, UINT id) {
    auto record = EventFor<event::EventKillClock>(key);
    record.clockId = id;
    return SendEvent(record);
}

bool CCCardLogic::SetCards(const std::string& row, const CardList& cards) {
    return SendCards<event::EventSetCards>(row, cards);
}

bool CCCardLogic::GetCards(const std::string& row, CardList& cards) {
    return ReadCards<event::EventGetCards>(row, cards);
}

bool CCCardLogic::SetCheckedCards(const std::string& row, const CardList& cards) {
    return SendCards<event::EventSetCheckedCards>(row, cards);
}

bool CCCardLogic::GetCheckedCards(const std::string& row, CardList& cards) {
    return ReadCards<event::EventGetCheckedCards>(row, cards);
}

// With the cards at positions 2 and 5 checked, this yields those at 2, 3, 4 and 5, where
// GetCheckedCards yields two.
bool CCCardLogic::GetCheckedCardsEx(const std::string& row, CardList& cards) {
    return ReadCards<event::EventGetCheckedCardsEx>(row, cards);
}

// The event goes to the source row, and the destination travels inside the record. The flight
// number comes back as lparam of UICMD_CARDS_FLY_END, by which OnAllCardFlyEnd tells a deal from
// the base cards.
void CCCardLogic::FlyCards(const std::string& from, const std::string& to, const CardList& cards, LONG flight) {
    auto record = EventFor<event::EventFlyCards>(from);
    platform::CopyText(record.destination, to);
    record.count = Pack(cards, record.cards);
    record.notifyId = flight;
    SendEvent(record);
}

void CCCardLogic::FlyCards(const std::string& from, const std::vector<TFLY>& flights) {
    auto record = EventFor<event::EventFlyCardsEx>(from);
    // The limit is applied before the narrowing: 260 flights cast straight to eight bits would
    // become 4. Flights beyond kMaxFlights are dropped from the end of the list.
    record.flightCount = static_cast<std::uint8_t>(std::min<std::size_t>(flights.size(), event::kMaxFlights));
    for (std::size_t i = 0; i < record.flightCount; ++i) {
        // Destinations, cards, counts and numbers are parallel arrays, so index i must mean the
        // same flight in each.
        platform::CopyText(record.destinations[i], flights[i].m_strKey);
        record.counts[i] = Pack(flights[i].m_vecCards, record.cards[i]);
        record.notifyIds[i] = flights[i].m_lNotify;
    }
    SendEvent(record);
}

bool CCCardLogic::CardsListClearItem(const std::string& key) {
    return SendEvent(EventFor<event::EventCardsListClearItem>(key));
}

bool CCCardLogic::CardsListAppendItem(const std::string& key, const CardList& cards, const std::string& text,
                                      LONG value) {
    auto record = EventFor<event::EventCardsListAppendItem>(key);
    record.count = Pack(cards, record.cards);
    platform::CopyText(record.text, text);
    record.value = value;
    return SendEvent(record);
}

bool CCCardLogic::SetTVKeyFocus(const std::string& key) {
    return SendEvent(EventFor<event::EventSetTVKeyFocus>(key));
}
