// The card logic of Dou Di Zhu: its rules and bidding, the robot seats, the multiples, the bonus for special base
// cards, tasks and fortunes, and the banker when nobody calls.
#pragma once

#include "TableServer/Logic/Run/SRunLogic.h"
#include "TableServer/Messages/GameMessages.h"

class CCardDataEx;

class CSCardLogicEx : public CSRunLogic {
public:
    using CSRunLogic::OnPlayCard;

    void OnInit() override;
    void StartStepStartGame() override;
    void StopGameStep(GameStepId step) override;
    int OnWillStopGameStep(GameStepId step) override;
    void OnRespPower(GameStepId step, short seat, int answer) override;
    void OnPlayCard(short seat, const TCARDCOMB& comb) override;
    void OnRelinkEnter(RefPtr<IUser> user) override;
    void OnLookerEnter(RefPtr<IUser> user) override;

    bool RobotCallPoint(msgRespPower& record) override;
    bool RobotCallBanker(msgRespPower& record) override;
    bool RobotRobBanker(msgRespPower& record) override;
    bool RobotPlayCard(msgPlayCard& record) override;
    short AISeatToLocal(short seat);
    short AILocalToSeat(short local);

    CCardDataEx* getdata();
    CSRunJudge* getjudge() { return getrj(); }
    CRunRule* getrule() { return getrr(); }

    // The product of the game's multiples. Each fits 16 bits, but a game of many bombs takes the product beyond.
    std::int32_t CalAllMult();

    // Whether the base cards hold the big joker, are of one suit, a straight, three of a kind, a straight flush.
    bool is_base_daxiaowang();
    bool is_base_tonghua();
    bool is_base_shunzi();
    bool is_base_baozi();
    bool is_base_tonghuashun() { return is_base_tonghua() && is_base_shunzi(); }

    void SendLogicData(RefPtr<IUser> to);
    void SendSpecBase(RefPtr<IUser> to);
    void SendTaskData(RefPtr<IUser> to);
    void SendMultData(RefPtr<IUser> to, msgMultData::Which which);
    void SendFuXingData(RefPtr<IUser> to, FortuneKind kind);
    void SendTaskFinish(RefPtr<IUser> to);

    // Doubles one multiple and tells everyone.
    void DoubleMult(msgMultData::Which which);

private:
    bool RobotBidsYes(short pointsToTop, msgRespPower& record);
    short* MultOf(msgMultData::Which which);
    void MakeFirstBidderBanker(GameStepId step);
    void SendHint(const char* text);
    void AwardSpecialBase();
    void RevealFortune(short seat);
    void SendExtras(GameStepId step, const RefPtr<IUser>& user);
};
