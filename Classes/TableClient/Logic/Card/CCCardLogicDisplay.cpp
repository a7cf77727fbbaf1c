// What the card level shows: rows, clocks, names and signs, and what follows the end of a flight.
#include "CardRules/CardFunc.h"
#include "TableClient/Logic/Card/CCCardLogic.h"

using place::HandRow;
using place::OutRow;

void CCCardLogic::ShowBtn(const std::string& key, bool show, bool enabled) {
    if (!check()) return;
    SetRender(key, show);
    SetEnabled(key, enabled);
}

void CCCardLogic::HideAll(std::initializer_list<const char*> keys) {
    if (!check()) return;
    for (const char* key : keys) SetRender(key, false);
}

void CCCardLogic::ShowArranged(const std::string& key, BYTE effect) {
    if (!check()) return;
    SetRender(key, true, effect);
    getfw()->ArrangeCfgGui({}, key);
}

// Outside the playing step the button keeps its state. Within it, the judge's verdict on the
// checked cards replaces whatever ShowBtn set before.
void CCCardLogic::CheckBtnPlayCardEnabled() {
    if (!check()) return;
    if (Step() == kStepPlayCard) SetEnabled("KW_BTN_PLAY_CARD", CanOut(GetMySeatNo(), UserCheckedCards()));
}

// Handles two kinds of flight. The end of a deal flight may release the table's wait; the end of
// the base cards' flight matters only when they land in the user's hand, which is then redrawn
// with those cards checked. Other flights, such as those of a play, need nothing here.
void CCCardLogic::OnAllCardFlyEnd(const std::string& row, LONG flight) {
    if (!check()) return;
    if (flight == kFlightOfDeal) OnDealFlightEnd(row);
    if (flight != kFlightOfBase || row != place::kUserHand) return;
    // The base cards shift the positions that the user has clicked during the bidding.
    m_vecCheckedIndex.clear();
    // The row must hold the new hand before the base cards can be checked in it.
    OrderPlayerCards(place::kUser);
    CheckCards(place::kUserHand, getcd()->getbases());
}

// The table hears once for each deal, at the end of the base cards' flight or of the last hand's, whichever is first.
void CCCardLogic::OnDealFlightEnd(const std::string& row) {
    short local = 0;
    // With three places that all have a hand row, the ends at places 0 and 1 are not the last and
    // the end at place 2 is. If the layout has no row for place 2, the end at place 1 counts
    // instead.
    const bool isLast = row == place::kBaseRow || (GetHandCardsLocal(row, local) && !HaveFollowUpHandCards(local));
    // The flag is raised when the deal starts to fly and lowered below, so a later end in the same
    // deal finds it down and sends nothing.
    if (!isLast || !IsWaitingFlyEnd()) return;
    SendEndWait();
    SetWaitingFlyEnd(false);
}

// Writes local only when the row is a hand row; on false the caller's value is unchanged.
bool CCCardLogic::GetHandCardsLocal(const std::string& row, short& local) const {
    if (!check()) return false;
    for (short each = 0; each < get_max_player(); ++each) {
        if (row != HandRow(each)) continue;
        local = each;
        return true;
    }
    return false;
}

// Looks only at the places above local, so the highest place has no follower.
bool CCCardLogic::HaveFollowUpHandCards(short local) {
    if (!check()) return false;
    while (++local < get_max_player()) {
        if (GetCfgGui(HandRow(local))) return true;
    }
    return false;
}

// Sorts a copy, so the order of the hand in the data stays as it was.
CardList CCCardLogic::HandAt(short local, short sortMode) const {
    if (!check()) return {};
    CardList hand;
    getcd()->gethands(GetSeatByLocal(local), hand);
    getcr()->sortcards(hand, sortMode);
    return hand;
}

void CCCardLogic::OrderPlayerCards(short local) {
    if (!check()) return;
    SetCards(HandRow(local), HandAt(local, getcd()->get_sort_flag()));
}

// With three places, a local of 3 equals AllPlaces() and draws 0, 1 and 2, while a local of 1
// draws that place alone. The cards are set before the row is made visible.
void CCCardLogic::ShowPlayerCards(short local) {
    if (!check()) return;
    At(local, [&](short one) {
        OrderPlayerCards(one);
        SetRender(HandRow(one), true);
    });
}

void CCCardLogic::ShowOutCards(short local) {
    if (!check()) return;
    At(local, [&](short one) {
        // OutsOf is virtual, so a game can choose which cards the row shows without replacing this
        // method.
        SetCards(OutRow(one), OutsOf(GetSeatByLocal(one)));
        SetRender(OutRow(one), true);
    });
}

CardList CCCardLogic::OutsOf(short seat) const {
    if (!check()) return {};
    CardList outs;
    getcd()->getouts(seat, outs);
    return outs;
}

void CCCardLogic::HidePlayerCards(short local) {
    if (!check()) return;
    At(local, [&](short one) {
        getcd()->clearhands(GetSeatByLocal(one));
        SetCards(HandRow(one), {});
    });
}

void CCCardLogic::HideOutCards(short local) {
    if (!check()) return;
    At(local, [&](short one) {
        getcd()->clearouts(GetSeatByLocal(one));
        SetCards(OutRow(one), {});
    });
}

void CCCardLogic::UnCheckCards(const std::string& row) {
    if (!check()) return;
    SetCheckedCards(row, {});
    // The clicked positions belong to the user's hand alone; unchecking another row must not lose
    // them.
    if (row == place::kUserHand) m_vecCheckedIndex.clear();
}

// A failed read leaves the list untouched, so the result is then empty, just as when nothing is
// checked.
CardList CCCardLogic::UserCheckedCards() {
    CardList cards;
    GetMyCheckedCards(cards);
    return cards;
}

bool CCCardLogic::GetMyCheckedCards(std::span<CardByte> cards, std::uint8_t& count) {
    if (!check()) return false;
    return CCardFunc::cards_cards(UserCheckedCards(), cards, count);
}

void CCCardLogic::ShowClock(short local, short seconds) {
    if (!check()) return;
    const std::string clock = place::Key("KW_PLAYER_CLOCK_", local);
    // Clock id 0 is also the one that KillClock(short) stops; the two must agree.
    SetClock(clock, 0, seconds);
    ShowArranged(clock);
}

void CCCardLogic::KillClock(short local) {
    if (!check()) return;
    At(local, [&](short one) {
        const std::string clock = place::Key("KW_PLAYER_CLOCK_", one);
        // This is the overload that takes a keyword and a clock id, not a recursive call.
        KillClock(clock, 0);
        getfw()->ArrangeCfgGui({}, clock);
    });
}

// Clears what is shown and the clicked positions, which would otherwise point into a hand that is
// gone. The judge's data is not touched here.
void CCCardLogic::ClearTable() {
    if (!check()) return;
    m_vecCheckedIndex.clear();
    HidePlayCardBtns();
    ClearPlayerCards();
    ClearOutCards();
    ClearBaseCards();
    ShowSignBanker(false, 0);
    KillClock(AllPlaces());
}

// Empties and hides the rows only. HidePlayerCards, by contrast, also removes the hands from the
// data but leaves the rows rendered.
void CCCardLogic::ClearPlayerCards() {
    if (!check()) return;
    At(AllPlaces(), [&](short local) {
        SetCards(HandRow(local), {});
        SetRender(HandRow(local), false);
    });
}

void CCCardLogic::ClearOutCards() {
    if (!check()) return;
    At(AllPlaces(), [&](short local) { SetCards(OutRow(local), {}); });
}

void CCCardLogic::SetTrust(bool trust) {
    if (!check()) return;
    if (IsUserLooking()) return;
    getcd()->settrust(GetMySeatNo(), trust);
    // During a game exactly one of the two is on: the trust panel, or the button that asks for
    // trust. With no game both are off, although the data still records the value.
    const bool playing = Step() != kStepNone;
    ShowTrust(playing && trust, playing && !trust);
}

void CCCardLogic::ShowTrust(bool trust, bool mayAsk) {
    if (!check()) return;
    SetRender("KW_TRUST_PANEL", trust);
    SetRender("KW_BTN_NOT_TRUST", trust);
    SetEnabled("KW_BTN_TRUST", mayAsk);
}

void CCCardLogic::ShowPlayerName(short local, bool show) {
    if (!check()) return;
    At(local, [&](short one) {
        const std::string label = place::Key("KW_PLAYER_NAME_", one);
        if (!show) SetRender(label, false);
        // When a name is to be shown but the place has no player, the label is left alone; it
        // becomes visible only after it has accepted the text.
        const GCFW::IPLAYER* player = show ? GetPlayerByLocal(one) : nullptr;
        if (player && SetText(label, player->getNickName())) ShowArranged(label);
    });
}

void CCCardLogic::ShowPlayerReady(short local, bool show) {
    if (!check()) return;
    At(local, [&](short one) {
        const std::string sign = place::Key("KW_PLAYER_READY_", one);
        if (!show) SetRender(sign, false);
        if (show && GetPlayerByLocal(one)) ShowArranged(sign);
    });
}

void CCCardLogic::ShowSignBanker(bool show, BYTE effect) {
    if (!check()) return;
    constexpr const char* kSign = "KW_SIGN_BANKER_";
    // The sign goes off at every place first, so a change of banker never leaves two signs.
    At(AllPlaces(), [&](short local) { SetRender(place::Key(kSign, local), false, effect); });
    // The place comes from the data, so the banker must be stored before this is called.
    if (show) ShowArranged(place::Key(kSign, GetLocalBySeat(getcd()->getbanker())), effect);
}
