// One table's game with bidding and climbing plays. To the card level it adds the three biddings, opening the hand,
// passing, moves for robots and late players, and the snapshot for whoever enters a running game.
#pragma once

#include <map>
#include <vector>

#include "CardRules/CardRecords.h"
#include "Platform/Types.h"
#include "TableServer/Logic/Card/SCardLogic.h"

class CRunData;
class CRunRule;
class CSRunJudge;

// The settings and the hints of a CSRunLogic. Times are in seconds.
struct CSLRL {
    struct Hints {
        CombList candidates;
        // The search for the next hint starts here.
        std::size_t next = 0;
    };

    // By seat, for the current turn.
    std::map<short, Hints> hints;
    short callPointTime = 20;
    short callBankerTime = 20;
    short robBankerTime = 20;
    bool canCallPoint = false;
    bool canCallBanker = false;
    bool canRobBanker = false;

    void reset() { *this = {}; }
};

class CSRunLogic : public CSCardLogic {
public:
    using CSCardLogic::OnCreate;
    using CSCardLogic::OnPlayCard;

    void OnCreate(CBaseLogic* baseLogic) override;

    HandlerResult OnMsgEndWait(RefPtr<IUser> user, const msgEndWait& record) override;
    HandlerResult OnMsgRespPower(RefPtr<IUser> user, const msgRespPower& record) override;
    HandlerResult OnMsgPlayCard(RefPtr<IUser> user, const msgPlayCard& record) override;
    void SendAddBase(RefPtr<IUser> to) override;

    void SwitchStartGameStep(GameStepId step) override;
    void SwitchStopGameStep(GameStepId step) override;
    void SwitchStartSubStep(SubStepId subStep) override;
    void SwitchStopSubStep(SubStepId subStep) override;
    void StartSubStepWait() override;

    void DealTimeOut() override;
    void DealTimeOutOfPlayCard() override;
    short GetStepTimeLen() override;
    // The simple move: a pass where one is allowed, which answers false, else the lowest card.
    bool RobotPlayCard(msgPlayCard& record) override;

    void OnRelinkEnter(RefPtr<IUser> user) override;
    void OnLookerEnter(RefPtr<IUser> user) override;

    virtual CSRunJudge* getrj() { return m_runJudge; }
    virtual CRunData* getrd();
    virtual CRunRule* getrr();
    virtual CBaseLogic* getbl() { return GetLpBaseLogic(); }
    CSLRL* getrl() { return &m_runState; }

    // Repeats the answers that the current step has had so far.
    virtual void SendRespPowerExEx(RefPtr<IUser> to);

    virtual void StartStepCallPoint();
    virtual void StartStepCallBanker();
    virtual void StartStepRobBanker();
    virtual void StartSubStepOpenCard();
    virtual void DealTimeOutOfCallPoint() { AnswerForSeat(&CSRunLogic::RobotCallPoint); }
    virtual void DealTimeOutOfCallBanker() { AnswerForSeat(&CSRunLogic::RobotCallBanker); }
    virtual void DealTimeOutOfRobBanker() { AnswerForSeat(&CSRunLogic::RobotRobBanker); }

    // Each fills in the answer of the seat to act, and is false when the robot has none.
    virtual bool RobotCallPoint(msgRespPower& record) { return SayNo(record); }
    virtual bool RobotCallBanker(msgRespPower& record) { return SayNo(record); }
    virtual bool RobotRobBanker(msgRespPower& record) { return SayNo(record); }

    virtual void OnCancel(short /*seat*/) {}
    virtual void OnPlayCard(short /*seat*/, const TCARDCOMB&) {}

    // Offered to a host; the table itself never asks. Each call gives the seat's next play that holds the selected
    // cards, or leaves `out` empty. False only for a bad seat.
    virtual bool GetHintCards(short seat, const CardList& selected, CardList& out, BOOL restart);
    virtual bool CanOut(short seat, const CardList& cards);
    virtual bool FindCardsByTypeID(CardTypeId type, const CardList& hand, const CardList& required,
                                   std::vector<CardList>& out, BOOL ignoreWild);

    virtual void set_time_call_point(short seconds) { m_runState.callPointTime = seconds; }
    virtual short get_time_call_point() { return m_runState.callPointTime; }
    virtual void set_time_call_banker(short seconds) { m_runState.callBankerTime = seconds; }
    virtual short get_time_call_banker() { return m_runState.callBankerTime; }
    virtual void set_time_rob_banker(short seconds) { m_runState.robBankerTime = seconds; }
    virtual short get_time_rob_banker() { return m_runState.robBankerTime; }
    virtual void set_can_call_point(bool can) { m_runState.canCallPoint = can; }
    virtual bool can_call_point() { return m_runState.canCallPoint; }
    virtual void set_can_call_banker(bool can) { m_runState.canCallBanker = can; }
    virtual bool can_call_banker() { return m_runState.canCallBanker; }
    virtual void set_can_rob_banker(bool can) { m_runState.canRobBanker = can; }
    virtual bool can_rob_banker() { return m_runState.canRobBanker; }

protected:
    bool IsActingStep() override;
    std::optional<msgOutCard> DescribeOuts(short seat) override;

    bool NobodyCalled(GameStepId step);
    void SendPowerIfToAct(const RefPtr<IUser>& user);

private:
    static bool SayNo(msgRespPower& record);

    GameStepId StepAfterDeal();
    GameStepId StepAfterCalling(GameStepId step);
    bool IsWaiting();
    bool JudgeAccepts(GameStepId step, const msgRespPower& record);
    void AnswerForSeat(bool (CSRunLogic::*askRobot)(msgRespPower&));
    void MakeSimpleMove(const RefPtr<IUser>& user, short seat);

    void SendSnapshot(const RefPtr<IUser>& user, bool looker);
    void SendAnswers(GameStepId step, const RefPtr<IUser>& to);

    CSRunJudge* m_runJudge = nullptr;
    CSLRL m_runState;
};
