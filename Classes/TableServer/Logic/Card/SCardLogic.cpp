/*
 * Runs one table's game as a chain of steps: starting a step records it in the card data, restarts
 * its clock, tells the clients and runs its entry code, and stopping it starts the next. Steps
 * with nothing to wait for stop themselves inside their entry code, so these calls nest. The deal
 * and the play instead open a waiting sub-step, which clients' messages or OnTimer move on. The
 * step, its time and the seat to move live in the card data, the wait in m_state, and rulings come
 * from the judge. OnCreate must run first, because it makes that judge.
 */
#include "TableServer/Logic/Card/SCardLogic.h"

#include <cstdlib>
#include <utility>

#include "CardRules/Data/CardData.h"
#include "Platform/Clock.h"
#include "TableServer/Logic/Judges/SCardJudge.h"

// The judge was made by create_card_judge, so it goes back through the matching release.
CSCardLogic::~CSCardLogic() {
    CSCardJudge::release_card_judge(m_judge);
}

void CSCardLogic::OnCreate(CBaseLogic* baseLogic) {
    m_baseLogic = baseLogic;
    m_judge = CSCardJudge::create_card_judge();

    static bool logged = false;
    // The flag is shared by all tables, so the versions are logged once per process. The exchange
    // comes last in the condition, so a logic without a table does not use up that one chance.
    if (baseLogic && baseLogic->GetTable() && !std::exchange(logged, true)) LogVersions();
}

void CSCardLogic::LogVersions() {
    ITable& table = *m_baseLogic->GetTable();
    table.debugString("==逻辑库版本===================");
    table.debugString("BaseFuncVersion:%s", "2.00.708.00");
    table.debugString("CardRuleVersion:%s", "1.05.0620.00");
    table.debugString("CardProVersion:%s", "1.04.926.00");
    table.debugString("SCardLogicVersion:%s", "1.05.0620.00");
    table.debugString("===============================");
}

void CSCardLogic::set_max_player(short count) {
    if (check()) m_judge->set_max_player(count);
}

short CSCardLogic::get_max_player() {
    return check() ? m_judge->get_max_player() : CSCardJudge::kSeatsWithoutData;
}

CCardData* CSCardLogic::getcd() {
    return m_judge ? m_judge->getcd() : nullptr;
}

CCardRule* CSCardLogic::getcr() {
    return m_judge ? m_judge->getcr() : nullptr;
}

bool CSCardLogic::check() {
    return m_baseLogic && m_judge && m_judge->check();
}

bool CSCardLogic::checkseat(short seat) {
    return check() && m_judge->checkseat(seat);
}

GameStepId CSCardLogic::CurrentStep() {
    return static_cast<GameStepId>(getcd()->get_game_step_id());
}

void CSCardLogic::OnEnterGame(RefPtr<IUser> user, bool looker) {
    // In kStepNone there is no running game to show, so neither hook is called.
    if (!check() || !user || CurrentStep() == kStepNone) return;
    looker ? OnLookerEnter(user) : OnRelinkEnter(user);
}

void CSCardLogic::OnStartGame() {
    if (check()) StartGameStep(kStepStartGame);
}

void CSCardLogic::OnExitNormal(RefPtr<IUser>) {
    if (!check()) return;
    m_judge->resetju();
    m_judge->resetpan();
}

// Jumps straight to the end step after the judge's resets, so this path does not pass through
// kStepWinLost and its scoring hooks.
void CSCardLogic::OnExitForc(RefPtr<IUser> user) {
    if (!check()) return;
    OnExitNormal(user);
    StartGameStep(kStepEndGame);
}

void CSCardLogic::StartGameStep(GameStepId step) {
    if (OnWillStartGameStep(step) != 0) return;
    // The step must be recorded before SendStep, which reads it back from the card data.
    getcd()->set_game_step_id(step);
    getcd()->set_sub_step_id(kSubStepNone);
    RestartStepClock();
    SendStep(nullptr);
    // A host that delivers at once may let an escape start kStepEndGame inside SendStep. The entry
    // code of the step begun here must then not run on top of the ended game.
    if (CurrentStep() == step) SwitchStartGameStep(step);
}

void CSCardLogic::SwitchStartGameStep(GameStepId step) {
    switch (step) {
        case kStepStartGame: return StartStepStartGame();
        case kStepTakeFirst: return StartStepTakeFirst();
        case kStepAddBase: return StartStepAddBase();
        case kStepPlayCard: return StartStepPlayCard();
        case kStepWinLost: return StartStepWinLost();
        case kStepEndGame: return StartStepEndGame();
        default: return;
    }
}

// A stop for a step that has already passed is ignored, such as a late end of the deal once play
// has begun. The step is tested again after the hook, since the hook itself may have moved the
// game on.
void CSCardLogic::StopGameStep(GameStepId step) {
    if (CurrentStep() != step || OnWillStopGameStep(step) != 0) return;
    if (CurrentStep() == step) SwitchStopGameStep(step);
}

void CSCardLogic::SwitchStopGameStep(GameStepId step) {
    switch (step) {
        case kStepStartGame: return StopStepStartGame();
        case kStepTakeFirst: return StopStepTakeFirst();
        case kStepAddBase: return StopStepAddBase();
        case kStepPlayCard: return StopStepPlayCard();
        case kStepWinLost: return StopStepWinLost();
        case kStepEndGame: return StopStepEndGame();
        default: return;
    }
}

// Without base cards there is nothing to hand over, so kStepAddBase is skipped.
GameStepId CSCardLogic::StepAfterBidding() {
    return getcd()->get_base_count() != 0 ? kStepAddBase : kStepPlayCard;
}

void CSCardLogic::StartStepStartGame() {
    m_judge->startgame();
    SendStartGame(nullptr);
    SendAlls(nullptr);
    // Nothing is waited for, so the deal begins within this same call. If a send above has already
    // moved the game on, this stop does nothing.
    StopGameStep(kStepStartGame);
}

void CSCardLogic::StartStepTakeFirst() {
    m_judge->initfirst();
    m_judge->takefirst();
    SendHands(get_max_player(), nullptr, false);
    SendBases(nullptr, false);
    SendFirst(nullptr);
    // OnMsgEndWait reads this id to decide whether the last report ends the step, so it is set
    // before the wait opens.
    set_waiting_id(kWaitingForDeal);
    StartSubStep(kSubStepWait);
}

void CSCardLogic::StartStepAddBase() {
    m_judge->addbase();
    SendBases(nullptr, true);
    SendBanker(nullptr);
    SendAddBase(nullptr);
    StopGameStep(kStepAddBase);
}

void CSCardLogic::StartStepPlayCard() {
    SendBanker(nullptr);
    // The wait opened below sends the power of the seat to move, so the judge has to open the play
    // before it.
    m_judge->start_play_card();
    set_waiting_id(kWaitingForPlay);
    StartSubStep(kSubStepWait);
}

void CSCardLogic::StartStepWinLost() {
    SendHands(get_max_player(), nullptr, true);
    // An escape while the hands went out has scored the game already.
    if (CurrentStep() != kStepWinLost) return;
    OnWinLostResult();
    m_baseLogic->OnWinLostResult();
    StopGameStep(kStepWinLost);
}

// No stop follows, so the chain rests here until another step is started.
void CSCardLogic::StartStepEndGame() {
    m_judge->endgame();
    SendEndGame(nullptr);
}

// Returns the hook's non-zero objection, with the old sub-step left in place, or 0 once the new
// one has started.
int CSCardLogic::StartSubStep(SubStepId subStep) {
    if (const int objection = OnWillStartSubStep(subStep)) return objection;
    getcd()->set_sub_step_id(subStep);
    SwitchStartSubStep(subStep);
    return 0;
}

void CSCardLogic::SwitchStartSubStep(SubStepId subStep) {
    if (subStep == kSubStepWait) StartSubStepWait();
}

void CSCardLogic::StopSubStep(SubStepId subStep) {
    if (OnWillStopSubStep(subStep) == 0) SwitchStopSubStep(subStep);
}

void CSCardLogic::SwitchStopSubStep(SubStepId subStep) {
    // Stopping the wait opens a fresh one, with no seats reported and the clock at zero. Only a
    // change of step leaves the waiting for good.
    if (subStep == kSubStepWait) StartSubStep(kSubStepWait);
}

void CSCardLogic::StartSubStepWait() {
    // Reports from an earlier wait must not count towards this one.
    m_state.endedWait.clear();
    setwaiting(true);
    RestartStepClock();
    if (IsActingStep()) SendPower();
    // The answer may have come from inside that send, and have been the last of the game.
    if (IsActingStep()) SendClock(nullptr);
}

void CSCardLogic::set_end_wait(short seat, bool ended) {
    if (!checkseat(seat)) return;
    if (ended) {
        m_state.endedWait.insert(seat);
    } else {
        m_state.endedWait.erase(seat);
    }
}

void CSCardLogic::RestartStepClock() {
    getcd()->set_game_step_time(static_cast<std::int32_t>(platform::WallSeconds()));
}

// The step time has 32 bits, so the difference is taken in 32 bits and survives their wrapping.
std::int32_t CSCardLogic::SecondsInStep() {
    return static_cast<std::int32_t>(platform::WallSeconds() - getcd()->get_game_step_time());
}

int CSCardLogic::OnTimer() {
    if (check() && (OnTestRobotTimeOut() || OnTestTimeOut())) DealTimeOut();
    return 0;
}

short CSCardLogic::GetStepTimeLen() {
    switch (CurrentStep()) {
        case kStepStartGame: return get_time_start_game();
        case kStepTakeFirst: return get_time_take_first();
        case kStepAddBase: return get_time_add_base();
        case kStepPlayCard: return get_time_play_card();
        case kStepWinLost: return get_time_win_lost();
        // With a length of 0 the time-out test holds after one second, but DealTimeOut has no case
        // for these steps and does nothing.
        default: return 0;
    }
}

bool CSCardLogic::OnTestTimeOut() {
    const bool trusted = IsActingStep() && getcd()->istrust(getcd()->get_now_player());
    // The comparison is strict: with playCardTime at 20 the time-out comes at 21 whole seconds,
    // and for a seat in trust with trustTime at 3 it comes at 4.
    return SecondsInStep() > (trusted ? get_time_trust() : GetStepTimeLen());
}

bool CSCardLogic::OnTestRobotTimeOut() {
    if (!IsActingStep()) return false;
    const CLogicPlayer* player = m_baseLogic->GetLogicPlayer(getcd()->get_now_player());
    if (!player || !player->isRobot()) return false;
    // With robotTime at 1 the robot moves at 2 whole seconds. With robotTime at 0 a new time is
    // drawn on each test: a maxRobotTime of 3 gives 0 to 2, so the robot moves at 3 seconds at the
    // latest.
    const long thinkingTime = get_time_robot() != 0 ? get_time_robot() : lrand48() % get_max_time_robot();
    return SecondsInStep() > thinkingTime;
}

void CSCardLogic::DealTimeOut() {
    switch (CurrentStep()) {
        case kStepStartGame: return DealTimeOutOfStartGame();
        case kStepTakeFirst: return DealTimeOutOfTakeFirst();
        case kStepAddBase: return DealTimeOutOfAddBase();
        case kStepPlayCard: return DealTimeOutOfPlayCard();
        case kStepWinLost: return DealTimeOutOfWinLost();
        default: return;
    }
}
