// The client's card logic at the run level: the bidding's buttons and signs, plays as combinations, passes, hints, and
// the completing of a selection around the card that the user has just clicked.
#pragma once

#include <map>

#include "TableClient/Logic/Card/CCCardLogic.h"
#include "TableClient/Logic/Judges/CCRunJudge.h"

// The private state of the run level.
struct CCLRL {
    void reset() { *this = {}; }

    // Each seat's hints for this turn, made when they are first asked for, and the one shown last.
    std::map<short, bool> m_mapHintReady;
    std::map<short, CombList> m_mapHintCombs;
    std::map<short, std::size_t> m_mapHintCursor;
    bool m_bHintFromHead = false;
    // A selection is played as its best reading, without asking which.
    bool m_bMaxOut = true;
    CombList m_vecCanOutCombs;
};

class CCRunLogic : public CCCardLogic {
public:
    using CCCardLogic::SendPlayCard;

    void oncreate(GCFW::uiFrameworkInterface* framework) override;
    int OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& key) override;
    void OnMsgAddBase(const msgAddBase&) override { FlyBaseTo(getrd()->getbanker()); }
    void OnMsgGameStep(const msgGameStep& message) override;
    void OnMsgPower(const msgPower& message) override;
    void OnMsgPlayCard(const msgPlayCard& message) override;
    void OnMsgRespPower(const msgRespPower& message) override;
    void OnMsgRespPowerEx(const msgRespPowerEx& message) override;
    void OnMsgOutCard(const msgOutCard& message) override;
    void HidePlayCardBtns() override;
    void CheckBtnPlayCardEnabled() override;
    void OrderPlayerCards(short local) override { SetCards(place::HandRow(local), HandAt(local, kSortByWeight)); }
    void ClearTable() override;
    bool DealPlayCard() override;
    bool CanOut(short seat, const CardList& cards) override;

    virtual CCRunJudge* getrj() const { return static_cast<CCRunJudge*>(getcj()); }
    virtual CRunData* getrd() const { return static_cast<CRunData*>(getcd()); }
    virtual CRunRule* getrr() const { return static_cast<CRunRule*>(getcr()); }
    CCLRL* getrl() { return &m_run; }

    virtual void HideCallPointBtns() { HideBidButtons(kStepCallPoint); }
    virtual void HideCallBankerBtns() { HideBidButtons(kStepCallBanker); }
    virtual void HideRobBankerBtns() { HideBidButtons(kStepRobBanker); }
    virtual void ShowNotOut(short local, bool show, BYTE effect);

    // Each answers whether it changed the selection.
    virtual bool AutoCheckBetweenSame();
    virtual bool AutoCheckFollow();
    virtual bool AutoCheckType(CardTypeId type, const CardList& cards, const CardList& must);
    virtual bool AutoCheckStraight();
    virtual bool AutoCheckSame(CardByte card, bool replace);
    virtual bool AutoCheckFollowSame();

    // Tells a user who cannot beat the last play. False when he is not following one.
    virtual bool AutoCheckHaveFollowCards();
    virtual void HintNoBiggerCards();
    // Checks the next hint in the hand. False when there is none.
    virtual bool HintCards(short local, const CardList& must, bool fromHead);
    virtual void ClearHintCards() { m_run.m_mapHintReady.clear(); }

    virtual void ClearNotPlays();
    // A sign shows the seat's stored answer, and only in the steps that it belongs to.
    virtual void ShowSignCallPoint(short local, bool show, BYTE effect);
    virtual void ShowSignCallBanker(short local, bool show, BYTE effect);
    virtual void ShowSignRobBanker(short local, bool show, BYTE effect);
    virtual void ShowSignOpenCard(short local, bool show, BYTE effect);
    virtual void ShowCardsList(const CombList& readings);
    virtual void HideCardsList();
    // An empty combination is a pass.
    virtual void SendPlayCard(const TCARDCOMB& comb);

    // The hint after the last one, going round; `out` is empty when there is none. False for a bad seat.
    virtual bool GetHintCards(short seat, const CardList& must, CardList& out, bool fromHead);
    virtual bool FindCardsByTypeID(CardTypeId type, const CardList& cards, const CardList& must,
                                   std::vector<CardList>& out, bool plainJokers);
    virtual void SetHintFromHead(bool fromHead) { m_run.m_bHintFromHead = fromHead; }
    virtual bool IsHintFromHead() const { return m_run.m_bHintFromHead; }
    virtual void SetMaxOut(bool best) { m_run.m_bMaxOut = best; }
    virtual bool IsMaxOut() const { return m_run.m_bMaxOut; }
    virtual void SetCanOutCombs(const CombList& readings) { m_run.m_vecCanOutCombs = readings; }
    virtual void GetCanOutCombs(CombList& readings) const { readings = m_run.m_vecCanOutCombs; }
    virtual bool GetCanOutComb(short index, TCARDCOMB& reading) const;

protected:
    void RedrawTable() override;
    CardList OutsOf(short seat) const override;

    void Pass();
    // In the play step, with another seat's play on the table.
    bool IsFollowing() const;
    bool IsUsersTurn() const { return getrd()->get_now_player() == GetMySeatNo(); }

private:
    bool OnBidButton(const std::string& key);
    void ShowBidButtons();
    void HideBidButtons(GameStepId step);
    void ShowAnswer(GameStepId step, short seat, BYTE answer, BYTE effectOnCallSign);
    void ShowBidSign(GameStepId step, short local, bool show, BYTE effect);
    void HideBidSigns();
    void ShowPlayButtons();
    void Commit(const TCARDCOMB& comb);
    bool ApplyPlay(const msgPlayCard& message);
    bool IsOnlyPlayWith(const CardList& checked);

    void OnHintButton();
    CardList UserHand();
    // Empty when there is none.
    CardList FirstOfType(CardTypeId type, const CardList& cards, const CardList& must, bool plainJokers = true);
    bool Select(const CardList& cards);
    bool CompleteForm(const TCARDCOMB& target, CardByte clicked);

    CCLRL m_run;
};
