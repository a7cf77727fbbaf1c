/*
 * Drives the bidding and play steps of a table: it checks each message, has the run judge decide,
 * tells the seats, and then starts the next step or turn. Ending a step picks its successor: the
 * deal leads to calling points or a banker, calling leads to robbing or beyond, and calling in
 * which nobody bids leads back to the start of the game. Moves are taken only in the wait substep
 * of a running game. When a seat's time runs out, a move is made up for it and goes through the
 * same handlers as a player's message.
 */
#include "TableServer/Logic/Run/SRunLogic.h"

#include <utility>

#include "CardRules/Data/RunData.h"
#include "CardRules/Rules/RunRule.h"
#include "TableServer/Logic/Judges/SRunJudge.h"

void CSRunLogic::OnCreate(CBaseLogic* baseLogic) {
    CSCardLogic::OnCreate(baseLogic);
    m_runJudge = static_cast<CSRunJudge*>(getcj());

    static bool logged = false;
    // exchange is reached only for a logic that has a table, so one without a table does not use
    // up the single logging of the process.
    if (baseLogic && baseLogic->GetTable() && !std::exchange(logged, true)) LogVersions();
}

CRunData* CSRunLogic::getrd() {
    return m_runJudge ? m_runJudge->getrd() : nullptr;
}

CRunRule* CSRunLogic::getrr() {
    return m_runJudge ? m_runJudge->getrr() : nullptr;
}

bool CSRunLogic::IsActingStep() {
    const GameStepId step = CurrentStep();
    return step == kStepCallPoint || step == kStepCallBanker || step == kStepRobBanker || step == kStepPlayCard;
}

// A game that is cut short is announced as over before its steps are stopped, and no move may slip in between.
bool CSRunLogic::IsWaiting() {
    return getrd()->get_sub_step_id() == kSubStepWait && getbl()->IsGameRunning();
}

void CSRunLogic::SwitchStartGameStep(GameStepId step) {
    switch (step) {
        case kStepCallPoint: return StartStepCallPoint();
        case kStepCallBanker: return StartStepCallBanker();
        case kStepRobBanker: return StartStepRobBanker();
        default: return CSCardLogic::SwitchStartGameStep(step);
    }
}

void CSRunLogic::SwitchStopGameStep(GameStepId step) {
    switch (step) {
        case kStepTakeFirst: return StartGameStep(StepAfterDeal());
        case kStepCallPoint:
        case kStepCallBanker: return StartGameStep(StepAfterCalling(step));
        case kStepRobBanker: return StartGameStep(StepAfterBidding());
        default: return CSCardLogic::SwitchStopGameStep(step);
    }
}

GameStepId CSRunLogic::StepAfterDeal() {
    // Calling points takes precedence over calling the banker; a game with neither goes straight
    // to what follows the bidding.
    if (can_call_point()) return kStepCallPoint;
    return can_call_banker() ? kStepCallBanker : StepAfterBidding();
}

GameStepId CSRunLogic::StepAfterCalling(GameStepId step) {
    if (NobodyCalled(step)) return kStepStartGame;
    return can_rob_banker() ? kStepRobBanker : StepAfterBidding();
}

bool CSRunLogic::NobodyCalled(GameStepId step) {
    return step == kStepCallPoint ? m_runJudge->is_no_one_call_point() : m_runJudge->is_no_one_call_banker();
}

void CSRunLogic::StartStepCallPoint() {
    m_runJudge->start_call_point();
    StartSubStep(kSubStepWait);
}

void CSRunLogic::StartStepCallBanker() {
    m_runJudge->start_call_banker();
    StartSubStep(kSubStepWait);
}

void CSRunLogic::StartStepRobBanker() {
    if (!m_runJudge->start_rob_banker()) StopGameStep(kStepRobBanker);
    // With nobody to ask the play has begun by now, and the banker gets its first power and clock a second time.
    StartSubStep(kSubStepWait);
}

void CSRunLogic::SwitchStartSubStep(SubStepId subStep) {
    subStep == kSubStepOpenCard ? StartSubStepOpenCard() : CSCardLogic::SwitchStartSubStep(subStep);
}

void CSRunLogic::SwitchStopSubStep(SubStepId subStep) {
    if (subStep == kSubStepWait || subStep == kSubStepOpenCard) StartSubStep(kSubStepWait);
}

void CSRunLogic::StartSubStepWait() {
    m_runState.hints.clear();
    CSCardLogic::StartSubStepWait();
}

void CSRunLogic::StartSubStepOpenCard() {
    const short banker = getrd()->getbanker();
    SendHands(banker, nullptr, true);
    SendRespPower(banker, kPowerOpenHand, nullptr);
    StopSubStep(kSubStepWait);
}

HandlerResult CSRunLogic::OnMsgEndWait(RefPtr<IUser> user, const msgEndWait& record) {
    if (!IsWaiting() || !SitsAt(user, record.seat)) return kRefused;
    set_end_wait(record.seat, true);
    if (EveryPersonEndedWait()) StopGameStep(kStepTakeFirst);
    return kHandled;
}

HandlerResult CSRunLogic::OnMsgRespPower(RefPtr<IUser> user, const msgRespPower& record) {
    if (!IsWaiting() || !SitsAt(user, record.seat)) return kRefused;
    const GameStepId step = CurrentStep();
    // Outside the bidding and play steps the judge has no say, so the answer goes to OnRespPower
    // alone and is not sent to the seats here.
    if (!IsActingStep()) {
        OnRespPower(step, record.seat, record.answer);
        return kHandled;
    }
    if (!JudgeAccepts(step, record)) return kNotHandled;

    // Whether the step is over is settled before anyone hears of the answer and can add to it.
    const bool stepIsOver = m_runJudge->can_stop_step();
    OnRespPower(step, record.seat, record.answer);
    SendStreamPacket_All(record);
    // OnRespPower may already have moved the game to another step; stopping or waiting now would
    // hit that new step.
    if (CurrentStep() != step) return kHandled;

    // In the play step the judge accepts nothing but kPowerOpenHand, so an answer that got this
    // far has opened the hand.
    if (step == kStepPlayCard) {
        StartSubStep(kSubStepOpenCard);
    } else if (stepIsOver) {
        StopGameStep(step);
    } else {
        StartSubStep(kSubStepWait);
    }
    return kHandled;
}

bool CSRunLogic::JudgeAccepts(GameStepId step, const msgRespPower& record) {
    switch (step) {
        case kStepCallPoint: return m_runJudge->callpoint(record.seat, record.answer) == kJudgeAccepted;
        case kStepCallBanker: return m_runJudge->callbanker(record.seat, record.answer) == kJudgeAccepted;
        case kStepRobBanker: return m_runJudge->robbanker(record.seat, record.answer) == kJudgeAccepted;
        default: return m_runJudge->opencard(record.seat, record.answer) == kJudgeAccepted;
    }
}

HandlerResult CSRunLogic::OnMsgPlayCard(RefPtr<IUser> user, const msgPlayCard& record) {
    if (CurrentStep() != kStepPlayCard || !IsWaiting() || !SitsAt(user, record.seat)) return kRefused;
    // While the winning play is on its way to the seats, the step has not ended yet.
    if (m_runJudge->can_end_game()) return kRefused;

    if (record.cards.empty()) {
        if (m_runJudge->cancel(record.seat) != kJudgeAccepted) return kNotHandled;
        OnCancel(record.seat);
    } else {
        TCARDCOMB comb;
        // The rule turns the sent cards, type and value into a combination before the judge sees
        // them; a claim that fails here returns without the judge being asked.
        if (!getrr()->test_card_comb(record.cards.ToVector(), record.type, record.value, comb)) return kRefused;
        if (m_runJudge->play(record.seat, comb) != kJudgeAccepted) return kNotHandled;
        OnPlayCard(record.seat, comb);
    }
    // The seats are told of the move before FinishTurn goes on to what follows from it.
    SendStreamPacket_All(record);
    FinishTurn();
    return kHandled;
}

short CSRunLogic::GetStepTimeLen() {
    switch (CurrentStep()) {
        case kStepCallPoint: return get_time_call_point();
        case kStepCallBanker: return get_time_call_banker();
        case kStepRobBanker: return get_time_rob_banker();
        default: return CSCardLogic::GetStepTimeLen();
    }
}

void CSRunLogic::DealTimeOut() {
    switch (CurrentStep()) {
        case kStepCallPoint: return DealTimeOutOfCallPoint();
        case kStepCallBanker: return DealTimeOutOfCallBanker();
        case kStepRobBanker: return DealTimeOutOfRobBanker();
        default: return CSCardLogic::DealTimeOut();
    }
}

bool CSRunLogic::SayNo(msgRespPower& record) {
    record.answer = kBidNo;
    return true;
}

// Answers for the seat to act when its time is up. A robot's own choice is used if askRobot gives
// one; otherwise the answer is no and SetTrust follows. Both go through OnMsgRespPower, so the
// judge tests them like a player's answer.
void CSRunLogic::AnswerForSeat(bool (CSRunLogic::*askRobot)(msgRespPower&)) {
    const short seat = getrd()->get_now_player();
    const RefPtr<IUser> user = getbl()->GetPlayerUser(seat);
    auto record = ByteRecord<msgRespPower>(seat);
    if (user && user->isRobot() && (this->*askRobot)(record)) {
        OnMsgRespPower(user, record);
        return;
    }
    SayNo(record);
    OnMsgRespPower(user, record);
    SetTrust(seat, true);
}

void CSRunLogic::DealTimeOutOfPlayCard() {
    const short seat = getrd()->get_now_player();
    const RefPtr<IUser> user = getbl()->GetPlayerUser(seat);
    if (!user || !user->isRobot()) {
        MakeSimpleMove(user, seat);
        SetTrust(seat, true);
        return;
    }

    auto record = ByteRecord<msgPlayCard>(seat);
    // A robot's own choice can be missing or refused. The simple move then stands in, made from a
    // fresh record so that nothing of the failed one remains.
    if (RobotPlayCard(record) && OnMsgPlayCard(user, record) == kHandled) return;
    MakeSimpleMove(user, seat);
    getbl()->GetTable()->debugString("ERROR:RobotPlayCard");
}

void CSRunLogic::MakeSimpleMove(const RefPtr<IUser>& user, short seat) {
    auto record = ByteRecord<msgPlayCard>(seat);
    // The qualified call uses this class's plain choice and not an override. Its false needs no
    // handling, since it leaves the cards empty and OnMsgPlayCard reads that as a pass.
    CSRunLogic::RobotPlayCard(record);
    OnMsgPlayCard(user, record);
}

// Passes whenever the seat may pass, by leaving the cards empty and returning false. A leader has
// no kPowerPass, so it plays one card, the last after sorting by weight, as a single with that
// card's weight as its value.
bool CSRunLogic::RobotPlayCard(msgPlayCard& record) {
    const short seat = getrd()->get_now_player();
    record.cards = {};
    CardList hand = getrd()->gethands(seat);
    if (getrd()->havepower(seat, kPowerPass) || hand.empty()) return false;

    // hand is a copy, so sorting it leaves the order of the seat's own cards alone.
    getrr()->sortcards(hand, kSortByWeight);
    record.cards.assign(std::span(hand).last(1));
    record.type = cardtype::kSingle;
    record.value = static_cast<wire::U8>(getrr()->get_card_weight(hand.back()));
    return true;
}
