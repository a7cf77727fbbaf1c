// What the card logic does with the clients' messages.
#include <algorithm>

#include "CardRules/Data/CardData.h"
#include "TableServer/Logic/Card/SCardLogic.h"
#include "TableServer/Logic/Judges/SCardJudge.h"

// The handler's result is dropped here, and the caller gets 0 whatever happened.
int CSCardLogic::OnCardLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    OnCardLogicPacket(user, id, data, length);
    return 0;
}

// Data that does not decode ends here as kNotHandled, so a handler gets only a complete record.
// The call through the member pointer is virtual, so a derived class's override of the handler
// runs.
template <class Record>
HandlerResult CSCardLogic::Dispatch(HandlerResult (CSCardLogic::*handler)(RefPtr<IUser>, const Record&),
                                    const RefPtr<IUser>& user, const char* data, int length) {
    const auto record = m_baseLogic->DecodePacket<Record>(data, length);
    return record ? (this->*handler)(user, *record) : kNotHandled;
}

HandlerResult CSCardLogic::OnCardLogicPacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    // This one check covers all the handlers below, which use the judge and the card data without
    // testing them.
    if (!check()) return kNotHandled;
    switch (id) {
        case CARDXY_PLAYCARD: return Dispatch(&CSCardLogic::OnMsgPlayCard, user, data, length);
        case CARDXY_ENDWAIT: return Dispatch(&CSCardLogic::OnMsgEndWait, user, data, length);
        case CARDXY_RESPPOWER: return Dispatch(&CSCardLogic::OnMsgRespPower, user, data, length);
        case CARDXY_TRUST: return Dispatch(&CSCardLogic::OnMsgTrust, user, data, length);
        default: return kNotHandled;
    }
}

// Keeps a client from speaking for another seat. A looker can carry the seat number of the player
// being watched, so the number alone is not enough.
bool CSCardLogic::SitsAt(const RefPtr<IUser>& user, short seat) {
    return checkseat(seat) && user && user->getSeat() == seat && !user->IsLooker();
}

HandlerResult CSCardLogic::OnMsgEndWait(RefPtr<IUser> user, const msgEndWait& record) {
    if (!iswaiting() || !SitsAt(user, record.seat)) return kRefused;
    set_end_wait(record.seat, true);
    // The report has been counted by now, yet the result stays kRefused until the last awaited
    // seat has reported.
    if (!EveryPersonEndedWait()) return kRefused;
    if (get_waiting_id() == kWaitingForDeal) StopGameStep(CurrentStep());
    return kHandled;
}

// Empty seats and robots send no report, so they are not waited for.
bool CSCardLogic::EveryPersonEndedWait() {
    for (short seat = 0; seat < get_max_player(); ++seat) {
        const CLogicPlayer* player = m_baseLogic->GetLogicPlayer(seat);
        if (player && !player->isRobot() && !is_end_wait(seat)) return false;
    }
    return true;
}

HandlerResult CSCardLogic::OnMsgPlayCard(RefPtr<IUser> user, const msgPlayCard& record) {
    if (CurrentStep() != kStepPlayCard || !SitsAt(user, record.seat)) return kRefused;
    if (!record.cards.empty()) {
        const CardList cards = record.cards.ToVector();
        // The judge must accept the cards before the hook runs and the table is told. A move
        // turned down leaves the turn and its clock as they were.
        if (m_judge->play(record.seat, cards) != kJudgeAccepted) return kNotHandled;
        OnPlayCard(record.seat, cards);
        SendStreamPacket_All(record);
    }
    FinishTurn();
    return kHandled;
}

void CSCardLogic::FinishTurn() {
    // The broadcast of the play may have ended the game already, and then no new turn may begin.
    if (CurrentStep() != kStepPlayCard) return;
    if (m_judge->can_end_game()) return StopGameStep(kStepPlayCard);
    // The wait sends the power to the seat to move, so the judge has to pass the turn on first.
    m_judge->make_act_power();
    set_waiting_id(kWaitingForPlay);
    StartSubStep(kSubStepWait);
}

HandlerResult CSCardLogic::OnMsgTrust(RefPtr<IUser> user, const msgTrust& record) {
    if (!SitsAt(user, record.seat)) return kRefused;
    // Any value but 1 switches trust off.
    SetTrust(record.seat, record.trust == 1);
    return kHandled;
}

bool CSCardLogic::SetTrust(short seat, bool on) {
    if (!checkseat(seat)) return false;
    if (getcd()->istrust(seat) == on) return true;
    const RefPtr<IUser> user = m_baseLogic->GetPlayerUser(seat);
    // Trust can be switched on for a seat without a user, but only a present user can take it
    // back.
    if (!on && !user) return false;

    getcd()->settrust(seat, on);
    // A player who takes the turn back was shown the short clock of trust, and gets the rest of the full one.
    if (!on && seat == getcd()->get_now_player() && get_time_trust() < GetStepTimeLen()) {
        // With a full clock of 20 and 8 seconds gone, 12 is sent. The floor of 0 matters because
        // the field is a byte, in which -1 would read as 255.
        SendStreamPacket_OnePlayer(user, ByteRecord<msgClock>(seat, std::max(GetStepTimeLen() - SecondsInStep(), 0)));
    }
    SendTrust(seat, on);
    return true;
}
