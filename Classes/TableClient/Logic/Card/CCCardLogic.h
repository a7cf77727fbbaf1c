// The client's card logic at the card level. It turns the table's card messages into the judge's data and into events
// for the widgets, which it knows only by keyword, and sends the user's answers back.
//
// An operation that takes a local position does all of them when given AllPlaces(). Offline, a send comes back with
// the table's answers before it returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Library/DRQ/Client/EventRecord.h"
#include "TableClient/Host/TablePackets.h"
#include "TableClient/Host/uiFrameworkInterface.h"
#include "TableClient/Logic/Card/CCLCL.h"
#include "TableClient/Logic/Judges/CCCardJudge.h"
#include "TableClient/Logic/TablePlaces.h"
#include "TableServer/Logic/GameTerms.h"
#include "TableServer/Messages/CardMessages.h"

// One of several flights that start together.
struct TFLY {
    CardList m_vecCards;
    std::string m_strKey;
    LONG m_lNotify = 0;
};

class CCCardLogic {
public:
    // Makes the Dou Di Zhu logic. The framework must outlive it.
    static CCCardLogic* create_card_logic(GCFW::uiFrameworkInterface* framework);
    static void release_card_logic(CCCardLogic* logic) { delete logic; }

    virtual ~CCCardLogic() = default;
    virtual void init() { OnInit(); }
    virtual void oncreate(GCFW::uiFrameworkInterface* framework);
    virtual void set_max_player(short players);
    virtual short get_max_player() const;
    virtual CCCardJudge* getcj() const { return m_lpJudge.get(); }
    virtual CCardData* getcd() const { return m_lpJudge ? m_lpJudge->getcd() : nullptr; }
    virtual CCardRule* getcr() const { return m_lpJudge ? m_lpJudge->getcr() : nullptr; }
    virtual GCFW::uiFrameworkInterface* getfw() const { return m_lpFramework; }
    CCLCL* getgld() { return m_lpCompanion.get(); }

    // Until this holds, as before oncreate, every operation that needs the judge, its data or the framework does
    // nothing and answers 0 or false.
    virtual bool check() const { return m_lpJudge && m_lpJudge->check() && m_lpFramework; }
    virtual bool checkseat(short seat) const { return check() && m_lpJudge->checkseat(seat); }
    virtual short GetSeatByLocal(short local) const;
    virtual short GetLocalBySeat(short seat) const;
    // 0 until the table has named the user.
    virtual short GetMySeatNo() const;
    virtual GCFW::IPLAYER* GetSelfPlayer() const;
    virtual GCFW::IPLAYER* GetPlayerByLocal(short local) const { return GetPlayerBySeat(GetSeatByLocal(local)); }
    virtual GCFW::IPLAYER* GetPlayerBySeat(short seat) const;
    short AllPlaces() const { return get_max_player(); }
    // No game before oncreate.
    GameStepId Step() const { return check() ? static_cast<GameStepId>(getcd()->get_game_step_id()) : kStepNone; }
    bool IsUserLooking() const { return GetSelfPlayer() && GetSelfPlayer()->IsLooker(); }
    // Null for a looker, a stranger, and a seat that this table does not have.
    const GCFW::IPLAYER* SeatedPlayer(GCFW::UserId user) const;

    virtual int OnPlayerData(GCFW::UserId user, DWORD flags);
    virtual int OnPlayerEnter(GCFW::UserId user, BOOL relink);
    virtual int OnPlayerLeave(GCFW::UserId user, const char* reason);
    virtual int OnPlayerStart(GCFW::UserId user, DWORD reserved);
    virtual int OnPlayerTimer(GCFW::UserId user, DWORD reserved, UINT seconds);
    virtual int OnGameTimer(UINT /*id*/, UINT /*secondsLeft*/) { return 0; }

    virtual int OnReceivePacket(unsigned short id, const char* data, unsigned short length);
    virtual int OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& key);
    virtual void OnCardLogicMsg(unsigned short id, const char* data, int length);

    virtual void OnMsgAllCard(const msgAllCard& message);
    virtual void OnMsgAllBack(const msgAllBack& message);
    virtual void OnMsgBaseCard(const msgBaseCard& message);
    virtual void OnMsgBaseBack(const msgBaseBack& message);
    virtual void OnMsgHandCard(const msgHandCard& message);
    virtual void OnMsgHandBack(const msgHandBack& message);
    virtual void OnMsgBanker(const msgBanker& message);
    virtual void OnMsgBaseOwner(const msgBaseOwner& message);
    virtual void OnMsgState(const msgState&) {}
    virtual void OnMsgTakeFirst(const msgTakeFirst& message);
    virtual void OnMsgAddBase(const msgAddBase&) {
        if (check()) FlyBaseTo(getcd()->get_base_owner());
    }
    virtual void OnMsgGameStep(const msgGameStep& message);
    virtual void OnMsgPower(const msgPower& message);
    virtual void OnMsgClock(const msgClock& message);
    virtual void OnMsgPlayCard(const msgPlayCard& message);
    virtual void OnMsgRespPower(const msgRespPower&) {}
    virtual void OnMsgRespPowerEx(const msgRespPowerEx&) {}
    virtual void OnMsgStartGame(const msgStartGame& message);
    virtual void OnMsgEndGame(const msgEndGame& message);
    virtual void OnMsgRelinkEnter(const msgRelinkEnter&) { RedrawTable(); }
    virtual void OnMsgLookEnter(const msgLookerEnter&) { RedrawTable(); }
    virtual void OnMsgTrust(const msgTrust& message);
    virtual void OnMsgOutCard(const msgOutCard& message);
    virtual void OnMsgTurnData(const msgTurnData& message);

    // One-shot timers in milliseconds, for a game that calls OnGameTickTimer and overrides OnTickNotify.
    virtual void OnGameTickTimer(DWORD now);
    virtual void SetTickTimer(LONG id, DWORD duration);
    virtual void OnTickNotify(LONG /*id*/) {}

    virtual void ShowBtn(const std::string& key, bool show, bool enabled);
    virtual void HidePlayCardBtns() { SetRender("KW_BTN_PLAY_CARD", false); }
    virtual void CheckBtnPlayCardEnabled();
    virtual void OnAllCardFlyEnd(const std::string& row, LONG flight);
    virtual void OrderPlayerCards(short local);
    virtual void ShowPlayerCards(short local);
    virtual void ShowOutCards(short local);
    // These two also empty the seat's cards in the data.
    virtual void HidePlayerCards(short local);
    virtual void HideOutCards(short local);
    virtual void ShowBaseCards() {
        if (check()) SetCards(place::kBaseRow, getcd()->getbases());
    }

    virtual void CheckCards(const std::string& row, const CardList& cards) { SetCheckedCards(row, cards); }
    virtual void UnCheckCards(const std::string& row);
    virtual bool GetMyCheckedCards(CardList& cards) { return GetCheckedCards(place::kUserHand, cards); }
    virtual bool GetMyCheckedCards(std::span<CardByte> cards, std::uint8_t& count);
    virtual void ShowClock(short local, short seconds);
    virtual void KillClock(short local);

    virtual void ClearTable();
    virtual void ClearBaseCards() { SetCards(place::kBaseRow, {}); }
    virtual void ClearPlayerCards();
    virtual void ClearOutCards();
    virtual void SetTrust(bool trust);
    virtual void ShowPlayerName(short local, bool show);
    virtual void ShowPlayerReady(short local, bool show);
    virtual void ShowSignBanker(bool show, BYTE effect);
    virtual bool DealPlayCard();

    // Events for the control with a keyword. False when there is no such control.
    virtual GUI* GetCfgGui(const std::string& key) {
        return m_lpFramework ? m_lpFramework->GetCfgGui({}, key) : nullptr;
    }
    virtual bool SetRender(const std::string& key, bool render, BYTE effect = 0);
    virtual bool ReStartAni(const std::string& key, LONG repeat, LONG step, bool silent);
    virtual bool SetEnabled(const std::string& key, bool enabled);
    virtual bool SetText(const std::string& key, const char* text, UINT length = 0);
    virtual bool SetClock(const std::string& key, UINT id, UINT seconds);
    virtual bool KillClock(const std::string& key, UINT id);
    virtual bool SetCards(const std::string& row, const CardList& cards);
    virtual bool GetCards(const std::string& row, CardList& cards);
    virtual bool SetCheckedCards(const std::string& row, const CardList& cards);
    virtual bool GetCheckedCards(const std::string& row, CardList& cards);
    // From the first checked card to the last, with all between them.
    virtual bool GetCheckedCardsEx(const std::string& row, CardList& cards);
    virtual void FlyCards(const std::string& from, const std::string& to, const CardList& cards, LONG flight);
    virtual void FlyCards(const std::string& from, const std::vector<TFLY>& flights);
    virtual bool CardsListClearItem(const std::string& key);
    virtual bool CardsListAppendItem(const std::string& key, const CardList& cards, const std::string& text,
                                     LONG value);
    virtual bool SetTVKeyFocus(const std::string& key);

    virtual void SendRespPower(BYTE answer);
    // The user has seen the deal.
    virtual void SendEndWait();
    virtual void SendPlayCard(const CardList& cards);
    virtual void SendTrust(bool trust);

    virtual void OnInit() = 0;
    virtual bool CanOut(short seat, const CardList& cards) {
        return check() && getcj()->canout(seat, cards) == Verdict::Allowed;
    }
    virtual bool HavePlayCardPower(int bits) const { return check() && getcd()->havepower(GetMySeatNo(), bits); }

    void SetWaitingFlyEnd(bool waiting) {
        if (check()) m_lpCompanion->SetWaitingFlyEnd(waiting);
    }
    bool IsWaitingFlyEnd() const { return check() && m_lpCompanion->IsWaitingFlyEnd(); }
    bool HaveFollowUpHandCards(short local);
    bool GetHandCardsLocal(const std::string& row, short& local) const;

protected:
    static void LogVersions();

    // Calls `action` with that place, or with each.
    void At(short local, auto action) {
        if (local != AllPlaces()) return action(local);
        for (short each = 0; each < local; ++each) action(each);
    }

    // A record of the user's own.
    template <class Record>
    Record FromUser() const {
        Record record;
        record.seat = static_cast<wire::U8>(GetMySeatNo());
        return record;
    }
    void SendStreamPacket(const auto& record) {
        if (check()) SendRecord(*m_lpFramework, record);
    }

    void HideAll(std::initializer_list<const char*> keys);
    void ShowArranged(const std::string& key, BYTE effect = 0);
    void ShowTrust(bool trust, bool mayAsk);
    CardList HandAt(short local, short sortMode) const;
    virtual CardList OutsOf(short seat) const;
    CardList UserCheckedCards();
    void FlyBaseTo(short taker);
    void FlyPlay(short seat, const CardList& cards);
    // After the snapshot that a looker or a reconnecting player is sent.
    virtual void RedrawTable();

    // The positions in the user's hand that he has checked by a click, in the order of the clicks.
    std::vector<LONG> m_vecCheckedIndex;

private:
    template <class Record>
    bool SendEvent(Record&& record);
    template <class Record>
    bool SendCards(const std::string& row, const CardList& cards);
    template <class Record>
    bool ReadCards(const std::string& row, CardList& cards);

    void OnButton(const std::string& key);
    void OnUserHandCommand(UINT command, UINT wparam, UINT lparam);
    void OnDealFlightEnd(const std::string& row);

    const std::unique_ptr<CCLCL> m_lpCompanion = std::make_unique<CCLCL>();
    std::unique_ptr<CCCardJudge, void (*)(CCCardJudge*)> m_lpJudge{nullptr, CCCardJudge::release_card_judge};
    GCFW::uiFrameworkInterface* m_lpFramework = nullptr;
};
