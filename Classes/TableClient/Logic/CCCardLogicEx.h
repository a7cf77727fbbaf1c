// The client's card logic for Dou Di Zhu: its rule table and deal, trust, the automatic pass and the multiples.
#pragma once

#include "TableClient/Logic/Judges/CCCardJudgeEx.h"
#include "TableClient/Logic/Run/CCRunLogic.h"

class CCCardLogicEx : public CCRunLogic {
public:
    CCardDataEx* getdata() const { return static_cast<CCardDataEx*>(getrd()); }
    CCardRuleEx* getrule() const { return static_cast<CCardRuleEx*>(getrr()); }

    void OnInit() override;
    void OnMsgTakeFirst(const msgTakeFirst& message) override;
    void OnMsgClock(const msgClock& message) override;
    int OnPlayerTimer(GCFW::UserId user, DWORD reserved, UINT seconds) override;
    void SetTrust(bool trust) override;
    // The other seats' rows are filled, but whether they show is the table screen's to say.
    void ShowPlayerCards(short local) override;
    void OnAllCardFlyEnd(const std::string& row, LONG flight) override;
    virtual void HideCardCount();

    std::int32_t CalAllMult() const;
    CardTypeId CalTaskTypeID() const { return check() ? getdata()->m_nTaskType : CardTypeId{}; }
    // Passes for a following user when the size of his hand or a rocket leaves no doubt.
    void AutoNoBiggerPass();

private:
    void PassOnSignal(short seat, UINT seconds);
};
