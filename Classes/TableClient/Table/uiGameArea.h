// The Dou Di Zhu table screen. The card logic sees each packet first and moves the cards; this adds what the player
// hears and enjoys around them: voices, animations, counts, multiples, tasks, fortunes and the result. It draws
// nothing itself, and skips any control that the host's layout lacks.
#pragma once

#include <deque>
#include <optional>

#include "TableClient/Host/uiGameInterface.h"
#include "TableClient/Logic/CCCardLogicEx.h"
#include "TableClient/Logic/CCCardLogicSwitch.h"
#include "TableServer/Messages/GameMessages.h"

class uiGameArea : public GCFW::uiGameInterface, public CCCardLogicSwitch {
public:
    // In place of a seat: a control that the table has only once or, where it says so, every seat.
    static constexpr short kNoSeat = -1;

    // The host outlives the screen.
    explicit uiGameArea(GCFW::uiFrameworkInterface& framework);
    void Reset();

    BOOL OnCreate(LONG, LONG) override { return CreateCardLogic(); }
    BOOL OnUpdate(float dt) override;
    void OnCursorDown(UINT id, LONG x, LONG y) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

    int OnReceivePacket(unsigned short id, const char* data, unsigned short length) override;
    int OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& target, LONG extra,
                        const std::string& key) override;
    int OnSendChat(DWORD colour, const char* text, BOOL allowed) override;
    int OnSendTalk(DWORD colour, short index, const char* text, BOOL allowed) override;
    int OnPlayerFilter(DWORD kind, UINT seat, DWORD, GCFW::IPLAYER* player) override;
    int OnPlayerData(GCFW::UserId user, DWORD flags) override;
    int OnPlayerEnter(GCFW::UserId user, BOOL relink) override;
    int OnPlayerLeave(GCFW::UserId user, const char* reason) override;
    int OnPlayerStart(GCFW::UserId user, DWORD reserved) override;
    int OnPlayerTimer(GCFW::UserId user, DWORD reserved, UINT seconds) override;
    int OnGameTimer(UINT id, UINT secondsLeft) override;
    using CCCardLogicSwitch::OnGameTimer;
    int OnFrameworkCreated() override;
    int OnShowBtn(BYTE buttons) override;
    short GetSeatByLocal(short local) override { return Logic().GetSeatByLocal(local); }
    short GetLocalBySeat(short seat) override { return Logic().GetLocalBySeat(seat); }
    short GetMaxPlayer() override { return kSeatCount; }
    int OnSceneEnter() override;

    virtual int OnHintUseProps(DWORD, DWORD, DWORD, DWORD, int, int, char*) { return 0; }
    virtual void OnMouseRButton(LONG, LONG, UINT) {}
    // Keeps a quarter of a dragged child on the screen.
    virtual void OnChildDraging(GUI* child, POINT* position);

    int GetMaxPlayerCount() override { return kSeatCount; }
    GCFW::uiFrameworkInterface* GetFrameworkInterface() override { return m_lpFramework; }

    // The logic is there from the moment that the screen is attached.
    CCCardLogicEx& Logic() const { return static_cast<CCCardLogicEx&>(*GetLpCardLogic()); }
    CCardDataEx* GetData() const { return Logic().getdata(); }
    bool Check() const { return GetLpCardLogic() && GetLpCardLogic()->check(); }
    short GetMySeatNo() const { return Logic().GetMySeatNo(); }
    GCFW::IPLAYER* GetSelfPlayer() const { return Logic().GetSelfPlayer(); }
    GCFW::IPLAYER* GetPlayerBySeat(short seat) const { return Logic().GetPlayerBySeat(seat); }
    GCFW::IPLAYER* GetPlayerByLocal(short local) const { return Logic().GetPlayerByLocal(local); }
    // With a seat, its local position is appended to the key.
    GUI* GetGUIHandle(const std::string& key, short seat = kNoSeat) const;
    static bool IsAni();
    static bool IsAutoStart();

private:
    template <class Control>
    Control* Get(const std::string& key, short seat = kNoSeat) const {
        return dynamic_cast<Control*>(GetGUIHandle(key, seat));
    }
    // These answer the control, or null.
    GUI* Show(const std::string& key, bool show, short seat = kNoSeat) const;
    GUI* Write(const std::string& key, const std::string& text, short seat = kNoSeat) const;
    bool IsShown(const std::string& key) const;
    // kNoSeat is every seat.
    static void ForSeats(short seat, auto action) {
        if (seat != kNoSeat) return action(seat);
        for (short each = 0; each < kSeatCount; ++each) action(each);
    }

    // True when the host need not see the click.
    bool OnButton(const std::string& key);
    void AskToLeave(bool withEffects);
    void OnCardClick(bool checked);
    void OnUserEntered(bool playing);
    void OnPlayerGone(const GCFW::IPLAYER& player);
    bool IsGameRunning() const;

    void OnGameLogicMsg(unsigned short id, const char* data, int length);
    void OnMsgHandCard(const msgHandCard&) {}
    void OnMsgHandBack(const msgHandBack& message) { ShowHandBack(message); }
    void OnMsgPower(const msgPower&) {}
    void OnMsgClock(const msgClock& message) { ShowCurrentUser(message.seat, true); }
    void OnMsgTakeFirst(const msgTakeFirst& message);
    void OnMsgAddBase(const msgAddBase& message) { ShowHandCount(message.seat, true); }
    void OnMsgPlayCard(const msgPlayCard& message);
    void OnMsgRespPower(const msgRespPower& message);
    void OnMsgStartGame(const msgStartGame& message);
    void OnMsgEndGame(const msgEndGame& message);
    void OnMsgRelinkEnter(const msgRelinkEnter& message);
    void OnMsgLookerEnter(const msgLookerEnter& message);
    void OnMsgLogicData(const msgLogicData& message) { ShowBasePoint(message.basePoint, true); }
    void OnMsgSpecBase(const msgSpecBase& message);
    void OnMsgTaskData(const msgTaskData& message);
    void OnMsgTaskFinish(const msgTaskFinish& message);
    void OnMsgMultData(const msgMultData& message);
    void OnMsgDaFuXing(const msgDaFuXing& message);
    void OnMsgXiaoFuXing(const msgXiaoFuXing& message);
    void OnMsgResult(const msgResult& message);
    void OnMsgGameConfig(const msgGameConfig&) {}

    // The play.
    void PlayGameEffct(const std::string& name, char sex);
    void Say(short seat, const std::string& name);
    void ShowCardTypeEffect(CardTypeId type, LONG value, short count, short seat);
    void ShowCardTypeAni(CardTypeId type, short count, short seat);
    void InitBomb();
    GUI* ShakenControl() const;
    void ShowAni(const std::string& key, short seat = kNoSeat);
    void OnHandOpened(short seat);
    void ShowCurrentUser(short seat, bool show);
    void ShowHandCount(short seat, bool show);
    void ShowHandBack(const msgHandBack& message);
    void ShowOpenCard(short seat, bool show);
    void RevealHand(short local);
    void ArrangePlayerCards();
    void ShowClock();
    void ShowMoveText(const std::string& text);
    void UpdatePlayerInfo(const GCFW::IPLAYER* player);
    void ShowRobotScroll(LONG position);
    void SendRobotLevel(BYTE level);

    // The score.
    void ClearExtras();
    void ShowNumber(const char* key, LONG value, bool show, short seat = kNoSeat);
    void ShowBasePoint(LONG value, bool show) { ShowNumber("BasePointNum", value, show); }
    void ShowAllMult(bool show) { ShowNumber("MulNum", Logic().CalAllMult(), show); }
    void ShowSpecBase(BYTE kind, bool show);
    void ShowTaskType(BYTE type, bool show);
    void ShowTaskTypeR(BYTE type, bool show) { ShowTaskOn("GameRenWuBackR", "GameRenWuKindR", type, show); }
    const char* ShowTaskOn(const char* backKey, const char* kindKey, BYTE type, bool show);
    void ShowDaFuXing(bool show);
    void ShowXiaoFuXing(short seat, bool show);
    void ShowEnd(const msgResult* result, bool show);
    void ShowCrest() const;
    void ShowSeatResult(const msgResult& result, short seat);
    bool ShowWinningSide(const msgResult& result);
    void ShowMultiples(const msgResult& result);
    void ShowMultipleRow(const char* valueKey, const char* labelKey, const char* name, LONG multiple, LONG row);

    GCFW::uiFrameworkInterface* m_lpFramework;
    POINT m_ptEndBack;
    // When the automatic start was armed.
    std::optional<DWORD> m_dwAutoStartTick;
    // The game that a player has run from ends without showing the hands.
    bool m_bPlayerEscaped = false;
    // One for each frame to come; the last is the resting place.
    std::deque<POINT> m_listShakePos;
};
