// One table's game at the card level: the machine of game steps and their clocks, trust, and the card messages. It
// leaves every ruling to its judge. CSRunLogic adds the bidding and CSCardLogicEx makes it Dou Di Zhu.
//
// A host may deliver at once, so after any send the game may have moved on, or have been ended by an escape.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "CardRules/Card.h"
#include "TableServer/Framework/BaseLogic.h"
#include "TableServer/Logic/GameTerms.h"
#include "TableServer/Messages/CardMessages.h"

class CCardData;
class CCardRule;
class CSCardJudge;

// What became of a client's message. The client is never told.
enum HandlerResult : int {
    kNotHandled = 0,  // Also a move that the judge turned down.
    kHandled = 1,
    kRefused = 2,  // The wrong step, or a seat that is not the sender's.
};

enum WaitingId : short {
    kWaitingForNothing = 0,
    kWaitingForDeal = 1,
    kWaitingForPlay = 2,
};

// The settings and the wait of a CSCardLogic. Times are in seconds.
struct CSLCL {
    // The seats whose clients have finished showing the deal.
    std::set<short> endedWait;
    short specialTime = 60;
    short startGameTime = 1;
    short takeFirstTime = 10;
    short addBaseTime = 5;
    short playCardTime = 20;
    short winLostTime = 1;
    short endGameTime = 1;
    short trustTime = 3;
    // 0 lets a robot think for a random time of up to maxRobotTime.
    short robotTime = 0;
    short maxRobotTime = 3;
    bool waiting = false;
    WaitingId waitingId = kWaitingForNothing;

    void reset() { *this = {}; }
};

class CSCardLogic {
public:
    // Always the Dou Di Zhu logic, with its judge made.
    static CSCardLogic* CreateCardLogic(CBaseLogic* baseLogic);
    static void ReleaseCardLogic(CSCardLogic* logic);

    CSCardLogic() = default;
    CSCardLogic(const CSCardLogic&) = delete;
    CSCardLogic& operator=(const CSCardLogic&) = delete;
    virtual ~CSCardLogic();

    virtual void Init() { OnInit(); }
    virtual void OnCreate(CBaseLogic* baseLogic);
    virtual void set_max_player(short count);
    virtual short get_max_player();
    virtual CSCardJudge* getcj() { return m_judge; }
    virtual CCardData* getcd();
    virtual CCardRule* getcr();
    virtual CBaseLogic* GetLpBaseLogic() { return m_baseLogic; }
    // The table's events and packets do nothing unless this holds; all else relies on it.
    virtual bool check();
    virtual bool checkseat(short seat);
    CSLCL* getcl() { return &m_state; }

    // The table's events.
    virtual void OnCreate(const std::string& /*configuration*/) {}
    virtual int OnTimer();
    virtual void OnEnterGame(RefPtr<IUser> user, bool looker);
    virtual void OnPlayerStart(RefPtr<IUser>) {}
    virtual void OnStartGame();
    virtual void OnExitNormal(RefPtr<IUser> user);
    virtual void OnExitForc(RefPtr<IUser> user);
    virtual void OnEndGame() {}

    // The clients' packets.
    virtual int OnCardLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual HandlerResult OnCardLogicPacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual HandlerResult OnMsgEndWait(RefPtr<IUser> user, const msgEndWait& record);
    virtual HandlerResult OnMsgRespPower(RefPtr<IUser>, const msgRespPower&) { return kHandled; }
    virtual HandlerResult OnMsgPlayCard(RefPtr<IUser> user, const msgPlayCard& record);
    virtual HandlerResult OnMsgTrust(RefPtr<IUser> user, const msgTrust& record);

    // A null `to` is everyone at the table, and the number of seats as `seat` is every seat.
    virtual void SendAlls(RefPtr<IUser> to);
    virtual void SendHands(short seat, RefPtr<IUser> to, bool open);
    virtual void SendBases(RefPtr<IUser> to, bool open);
    virtual void SendFirst(RefPtr<IUser> to) { Send(to, msgTakeFirst{}); }
    virtual void SendStep(RefPtr<IUser> to);
    virtual void SendPower();
    virtual void SendClock(RefPtr<IUser> to);
    virtual void SendBanker(RefPtr<IUser> to);
    virtual void SendBaseOwner(RefPtr<IUser> to);
    virtual void SendAddBase(RefPtr<IUser> to);
    virtual void SendRespPower(short seat, int answer, RefPtr<IUser> to);
    virtual void SendRespPowerEx(GameStepId step, short seat, int answer, RefPtr<IUser> to);
    virtual void SendStartGame(RefPtr<IUser> to) { Send(to, msgStartGame{}); }
    virtual void SendEndGame(RefPtr<IUser> to) { Send(to, msgEndGame{}); }
    virtual void SendRelinkEnter(RefPtr<IUser> to) { Send(to, msgRelinkEnter{}); }
    virtual void SendLookerEnter(RefPtr<IUser> to) { Send(to, msgLookerEnter{}); }
    virtual void SendTrust(short seat, std::uint8_t on);
    virtual void SendOuts(short seat, RefPtr<IUser> to);
    virtual void SendTurnData(RefPtr<IUser> to);

    // Stopping a step starts the next. A step that is no longer the running one cannot be stopped.
    virtual void StartGameStep(GameStepId step);
    virtual void SwitchStartGameStep(GameStepId step);
    virtual void StopGameStep(GameStepId step);
    virtual void SwitchStopGameStep(GameStepId step);
    virtual void StartStepStartGame();
    virtual void StopStepStartGame() { StartGameStep(kStepTakeFirst); }
    virtual void StartStepTakeFirst();
    virtual void StopStepTakeFirst() { StartGameStep(StepAfterBidding()); }
    virtual void StartStepAddBase();
    virtual void StopStepAddBase() { StartGameStep(kStepPlayCard); }
    virtual void StartStepPlayCard();
    virtual void StopStepPlayCard() { StartGameStep(kStepWinLost); }
    virtual void StartStepWinLost();
    virtual void StopStepWinLost() { StartGameStep(kStepEndGame); }
    virtual void StartStepEndGame();
    virtual void StopStepEndGame() {}

    virtual int StartSubStep(SubStepId subStep);
    virtual void SwitchStartSubStep(SubStepId subStep);
    virtual void StopSubStep(SubStepId subStep);
    virtual void SwitchStopSubStep(SubStepId subStep);
    virtual void StartSubStepWait();
    virtual void StopSubStepWait() {}

    virtual void DealTimeOut();
    virtual void DealTimeOutOfStartGame() { StopGameStep(kStepStartGame); }
    virtual void DealTimeOutOfTakeFirst() { StopGameStep(kStepTakeFirst); }
    virtual void DealTimeOutOfAddBase() { StopGameStep(kStepAddBase); }
    virtual void DealTimeOutOfPlayCard() {}
    virtual void DealTimeOutOfWinLost() { StopGameStep(kStepWinLost); }

    virtual short GetStepTimeLen();
    virtual bool SetTrust(short seat, bool on);
    virtual bool RobotPlayCard(msgPlayCard&) { return false; }

    // Hooks for the levels above. A non-zero answer to an "OnWill" stops the change that it announces.
    virtual void OnInit() = 0;
    virtual void OnRespPower(GameStepId, short /*seat*/, int /*answer*/) {}
    virtual void OnPlayCard(short /*seat*/, const CardList&) {}
    virtual void OnWinLostResult() {}
    virtual int OnWillStartGameStep(GameStepId) { return 0; }
    virtual int OnWillStopGameStep(GameStepId) { return 0; }
    virtual int OnWillStartSubStep(SubStepId) { return 0; }
    virtual int OnWillStopSubStep(SubStepId) { return 0; }
    virtual void OnRelinkEnter(RefPtr<IUser>) {}
    virtual void OnLookerEnter(RefPtr<IUser>) {}
    virtual bool OnTestTimeOut();
    virtual bool OnTestRobotTimeOut();

    virtual void set_time_specf(short seconds) { m_state.specialTime = seconds; }
    virtual short get_time_specf() { return m_state.specialTime; }
    virtual void set_time_start_game(short seconds) { m_state.startGameTime = seconds; }
    virtual short get_time_start_game() { return m_state.startGameTime; }
    virtual void set_time_take_first(short seconds) { m_state.takeFirstTime = seconds; }
    virtual short get_time_take_first() { return m_state.takeFirstTime; }
    virtual void set_time_add_base(short seconds) { m_state.addBaseTime = seconds; }
    virtual short get_time_add_base() { return m_state.addBaseTime; }
    virtual void set_time_play_card(short seconds) { m_state.playCardTime = seconds; }
    virtual short get_time_play_card() { return m_state.playCardTime; }
    virtual void set_time_win_lost(short seconds) { m_state.winLostTime = seconds; }
    virtual short get_time_win_lost() { return m_state.winLostTime; }
    virtual void set_time_end_game(short seconds) { m_state.endGameTime = seconds; }
    // The getter, in spite of its name.
    virtual short set_time_end_game() { return m_state.endGameTime; }
    virtual void set_time_trust(short seconds) { m_state.trustTime = seconds; }
    virtual short get_time_trust() { return m_state.trustTime; }
    // Both store 1 whatever they are given. The robots' steady pace, a move every other tick, comes from that.
    virtual void set_time_robot(short) { m_state.robotTime = 1; }
    virtual short get_time_robot() { return m_state.robotTime; }
    virtual void set_max_time_robot(short) { m_state.maxRobotTime = 1; }
    virtual short get_max_time_robot() { return m_state.maxRobotTime; }

    virtual void set_end_wait(short seat, bool ended);
    virtual bool is_end_wait(short seat) { return m_state.endedWait.contains(seat); }
    virtual void setwaiting(bool waiting) { m_state.waiting = waiting; }
    virtual bool iswaiting() { return m_state.waiting; }
    virtual void set_waiting_id(WaitingId id) { m_state.waitingId = id; }
    virtual WaitingId get_waiting_id() { return m_state.waitingId; }

    GameStepId CurrentStep();

    void SendStreamPacket_All(const auto& record) { m_baseLogic->SendStreamPacket_All(record); }
    void SendStreamPacket_OnePlayer(const RefPtr<IUser>& user, const auto& record) {
        m_baseLogic->SendStreamPacket_OnePlayer(user, record);
    }
    void SendStreamPacket_NoSelf(const RefPtr<IUser>& user, const auto& record) {
        m_baseLogic->SendStreamPacket_NoSelf(user, record);
    }

protected:
    // A record whose fields are all single bytes, in their order.
    template <class Record>
    static Record ByteRecord(auto... fields) {
        return Record{{}, static_cast<wire::U8>(fields)...};
    }

    void Send(const RefPtr<IUser>& to, const auto& record) { m_baseLogic->SendToOneOrAll(to, record); }

    // Whether one seat holds a power and its clock runs.
    virtual bool IsActingStep() { return CurrentStep() == kStepPlayCard; }
    // What lies in front of a seat; nothing when the clients need not be told.
    virtual std::optional<msgOutCard> DescribeOuts(short seat);

    void LogVersions();
    GameStepId StepAfterBidding();
    bool SitsAt(const RefPtr<IUser>& user, short seat);
    bool EveryPersonEndedWait();
    // After a play or a pass: ends the step, or begins the next turn.
    void FinishTurn();

private:
    template <class Record>
    HandlerResult Dispatch(HandlerResult (CSCardLogic::*handler)(RefPtr<IUser>, const Record&),
                           const RefPtr<IUser>& user, const char* data, int length);
    void SendHand(short seat, const RefPtr<IUser>& to, bool open);
    void RestartStepClock();
    std::int32_t SecondsInStep();

    CBaseLogic* m_baseLogic = nullptr;
    CSCardJudge* m_judge = nullptr;
    CSLCL m_state;
};
