// The card level's handling of the table's card messages.
#include "TableClient/Logic/Card/CCCardLogic.h"

namespace {

// Cards whose faces the client is not told are kept as this many backs, so they can be counted,
// drawn and flown like known ones. The count is unsigned here, so a negative number must be
// refused by the caller.
CardList Backs(std::size_t count) {
    return CardList(count, CARDINDEX_BACKFACES);
}

}  // namespace

int CCCardLogic::OnReceivePacket(unsigned short id, const char* data, unsigned short length) {
    if (check()) OnCardLogicMsg(id, data, length);
    return 0;
}

void CCCardLogic::OnCardLogicMsg(unsigned short id, const char* data, int length) {
    if (!check()) return;
    // A pointer to a virtual member calls the override of the actual object, so a game that
    // replaces a handler is reached through this same table.
    const auto to = [&](auto handler) { Deliver(*this, handler, data, length); };
    // check() has passed by now, which is why the handlers reached from here use getcd(), getcr()
    // and getcj() without testing them. Ids outside the list are ignored.
    switch (id) {
        case CARDXY_ALLCARD: return to(&CCCardLogic::OnMsgAllCard);
        case CARDXY_ALLBACK: return to(&CCCardLogic::OnMsgAllBack);
        case CARDXY_BASECARD: return to(&CCCardLogic::OnMsgBaseCard);
        case CARDXY_BASEBACK: return to(&CCCardLogic::OnMsgBaseBack);
        case CARDXY_HANDCARD: return to(&CCCardLogic::OnMsgHandCard);
        case CARDXY_HANDBACK: return to(&CCCardLogic::OnMsgHandBack);
        case CARDXY_OUTCARD: return to(&CCCardLogic::OnMsgOutCard);
        case CARDXY_BANKER: return to(&CCCardLogic::OnMsgBanker);
        case CARDXY_STATE: return to(&CCCardLogic::OnMsgState);
        case CARDXY_GAMESTEP: return to(&CCCardLogic::OnMsgGameStep);
        case CARDXY_POWER: return to(&CCCardLogic::OnMsgPower);
        case CARDXY_CLOCK: return to(&CCCardLogic::OnMsgClock);
        case CARDXY_TAKEFIRST: return to(&CCCardLogic::OnMsgTakeFirst);
        case CARDXY_ADDBASE: return to(&CCCardLogic::OnMsgAddBase);
        case CARDXY_PLAYCARD: return to(&CCCardLogic::OnMsgPlayCard);
        case CARDXY_RESPPOWER: return to(&CCCardLogic::OnMsgRespPower);
        case CARDXY_RESPPOWEREX: return to(&CCCardLogic::OnMsgRespPowerEx);
        case CARDXY_TURNDATA: return to(&CCCardLogic::OnMsgTurnData);
        case CARDXY_STARTGAME: return to(&CCCardLogic::OnMsgStartGame);
        case CARDXY_ENDGAME: return to(&CCCardLogic::OnMsgEndGame);
        case CARDXY_RELINKENTER: return to(&CCCardLogic::OnMsgRelinkEnter);
        case CARDXY_LOOKERENTER: return to(&CCCardLogic::OnMsgLookEnter);
        case CARDXY_TRUST: return to(&CCCardLogic::OnMsgTrust);
        case CARDXY_BASEOWNER: return to(&CCCardLogic::OnMsgBaseOwner);
        default: return;
    }
}

void CCCardLogic::OnMsgAllCard(const msgAllCard& message) {
    getcd()->setcards(message.cards.ToVector());
}

void CCCardLogic::OnMsgAllBack(const msgAllBack& message) {
    const short count = message.count;
    // A count of -1 would turn into an enormous size in Backs, so both ends of the range are
    // tested before the list is made; a count out of range leaves the deck as it was.
    if (count >= 0 && std::cmp_less_equal(count, event::kMaxCards)) getcd()->setcards(Backs(count));
}

void CCCardLogic::OnMsgBaseCard(const msgBaseCard& message) {
    getcd()->setbases(message.cards.ToVector());
}

void CCCardLogic::OnMsgBaseBack(const msgBaseBack& message) {
    getcd()->setbases(Backs(message.count));
}

void CCCardLogic::OnMsgHandCard(const msgHandCard& message) {
    CardList hand = message.cards.ToVector();
    // Stored already sorted by the current sort flag, so the data holds the hand in the order in
    // which OrderPlayerCards shows it.
    getcr()->sortcards(hand, getcd()->get_sort_flag());
    getcd()->sethands(message.seat, hand);
}

void CCCardLogic::OnMsgHandBack(const msgHandBack& message) {
    getcd()->sethands(message.seat, Backs(message.count));
}

void CCCardLogic::OnMsgBanker(const msgBanker& message) {
    // Must come before the sign, which finds its place from the stored banker.
    getcd()->setbanker(message.seat);
    ShowSignBanker(true, 0);
}

void CCCardLogic::OnMsgBaseOwner(const msgBaseOwner& message) {
    getcd()->set_base_owner(message.seat);
}

// Starts the deal on the screen: the deck row is filled, then each hand and the base cards fly
// from it together. The cards come from the data, so the messages that carry the hands and the
// base must have been handled before this one.
void CCCardLogic::OnMsgTakeFirst(const msgTakeFirst&) {
    SetCards(place::kDeckRow, getcd()->getcards());
    std::vector<TFLY> flights;
    At(AllPlaces(), [&](short local) {
        flights.push_back({getcd()->gethands(GetSeatByLocal(local)), place::HandRow(local), kFlightOfDeal});
        SetRender(place::HandRow(local), true);
    });
    flights.push_back({getcd()->getbases(), place::kBaseRow, kFlightOfDeal});
    // Raised before the flights start, because OnDealFlightEnd sends the end of the wait only
    // while the flag is up.
    SetWaitingFlyEnd(true);
    FlyCards(place::kDeckRow, flights);
}

// Copies fly, and the base cards themselves stay in their place for all to see.
void CCCardLogic::FlyBaseTo(short taker) {
    if (!GetSelfPlayer()) return;
    // Copied before addbase works on the data, so the flight shows the base as it was.
    const CardList bases = getcd()->getbases();
    // Faces are shown only to a user who takes the cards himself and is not looking on. For the
    // others, three base cards fly as three backs.
    const bool visible = taker == GetMySeatNo() && !IsUserLooking();
    ShowBaseCards();
    SetWaitingFlyEnd(true);
    getcj()->addbase(visible);
    FlyCards(place::kBaseRow, place::HandRow(GetLocalBySeat(taker)), visible ? bases : Backs(bases.size()),
             kFlightOfBase);
    // The row is filled again after the flight has left it, which keeps the base cards in view.
    ShowBaseCards();
}

void CCCardLogic::OnMsgGameStep(const msgGameStep& message) {
    getcd()->set_game_step_id(message.step);
    // The base owner has the first turn, so his seat must be known before the playing step is
    // announced. In other steps the turn is left alone.
    if (Step() != kStepPlayCard) return;
    getcd()->set_pre_player(getcd()->get_base_owner());
    getcd()->set_now_player(getcd()->get_base_owner());
}

void CCCardLogic::OnMsgPower(const msgPower& message) {
    getcd()->setpower(message.seat, message.power);
    // The power is stored in any step, but the button appears only while cards are played, so the
    // step message has to come before this one.
    if (Step() != kStepPlayCard) return;
    ShowBtn("KW_BTN_PLAY_CARD", true, HavePlayCardPower(kPowerPlay));
    CheckBtnPlayCardEnabled();
}

void CCCardLogic::OnMsgClock(const msgClock& message) {
    // All clocks stop first, so at most one runs. A seat that the table does not have therefore
    // just stops them.
    KillClock(AllPlaces());
    if (checkseat(message.seat)) ShowClock(GetLocalBySeat(message.seat), message.seconds);
}

void CCCardLogic::OnMsgPlayCard(const msgPlayCard& message) {
    const CardList cards = message.cards.ToVector();
    // The judge applies the play to the data first; a play that it refuses changes nothing on the
    // screen.
    if (!checkseat(message.seat) || getcj()->play(message.seat, cards) != Verdict::Allowed) return;
    FlyPlay(message.seat, cards);
    // Read after the play, so this is the turn as the judge left it, and that player's row is
    // redrawn from his stored cards.
    ShowOutCards(GetLocalBySeat(getcd()->get_now_player()));
    if (message.seat == GetMySeatNo()) HidePlayCardBtns();
}

// Call this after the judge has taken the cards out of the hand: the row is hidden when the count
// left is 0, so an earlier call would miss the last play.
void CCCardLogic::FlyPlay(short seat, const CardList& cards) {
    const short local = GetLocalBySeat(seat);
    // The positions that the user clicked now hold other cards.
    if (local == place::kUser) m_vecCheckedIndex.clear();
    FlyCards(place::HandRow(local), place::OutRow(local), cards, kFlightOfPlay);
    if (getcd()->counthands(seat) == 0) SetRender(place::HandRow(local), false);
}

void CCCardLogic::OnMsgStartGame(const msgStartGame&) {
    // The last game's cards, signs and clocks go before the judge starts the new one.
    ClearTable();
    SetTrust(false);
    ShowPlayerReady(AllPlaces(), false);
    getcj()->startgame();
}

void CCCardLogic::OnMsgEndGame(const msgEndGame&) {
    // The remaining hands are drawn while the judge still holds them as the game left them, so
    // this stays ahead of endgame().
    ShowPlayerCards(AllPlaces());
    KillClock(AllPlaces());
    getcj()->endgame();
    // SetTrust reads the step to decide about the button, and so runs on the state that endgame()
    // leaves.
    SetTrust(false);
}

// Draws from the data alone, so the messages that fill in the snapshot must come first. Played
// cards are shown only in the playing step.
void CCCardLogic::RedrawTable() {
    ShowPlayerCards(AllPlaces());
    ShowBaseCards();
    if (Step() == kStepPlayCard) ShowOutCards(AllPlaces());
}

void CCCardLogic::OnMsgTrust(const msgTrust& message) {
    // Only the user's own trust has a display here; other seats are ignored, and a value other
    // than 1 counts as off.
    if (checkseat(message.seat) && message.seat == GetMySeatNo()) SetTrust(message.trust == 1);
}

void CCCardLogic::OnMsgOutCard(const msgOutCard& message) {
    if (!checkseat(message.seat)) return;
    // Stored before the display, because ShowOutCards reads the cards back from the data.
    getcd()->setouts(message.seat, message.cards.ToVector());
    getcd()->set_out_num(message.seat, message.playCount);
    ShowOutCards(GetLocalBySeat(message.seat));
}

// Changes only whose turn the data records; no clock or button follows from it here.
void CCCardLogic::OnMsgTurnData(const msgTurnData& message) {
    getcd()->set_pre_player(message.previousSeat);
    getcd()->set_now_player(message.currentSeat);
}
