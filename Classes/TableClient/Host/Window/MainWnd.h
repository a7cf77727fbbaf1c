// The table host: the frame around a game's screen, and that screen's link to its table, offline through the console
// server and online through the lobby. It keeps the players, the timers, the chat and the side panels, each of which
// has a source file of its own.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Library/DRQ/Client/LayoutHost.h"
#include "TableClient/Host/CMainView.h"
#include "TableClient/Host/PlayerLibrary.h"
#include "TableClient/Host/TablePackets.h"
#include "TableClient/Host/Talk.h"
#include "TableClient/Host/uiFrameworkInterface.h"
#include "TableClient/Settings/SettingsPanel.h"
#include "TableServer/Console/IConsoleClient.h"

// Joins four roles in one object: the framework interface a game calls, the host of the layouts,
// the main view, and the sender for the console link. Framework records pass through
// OnPacketFramework to one ON_FWXY handler by id, which updates the player list or calls the chat
// and layout methods. The game area is offered many events first through its hooks, and a nonzero
// answer from such a hook replaces the host's own handling. The own user id must be set before
// player records arrive, because the list accepts nobody else until that user is in it.
class MainWnd : public GCFW::uiFrameworkInterface, public LayoutHost, public CMainView, public IConsoleSender {
public:
    using UserId = GCFW::UserId;
    using IPLAYER = GCFW::IPLAYER;

    MainWnd();
    ~MainWnd() override;

    // Life and links.
    BOOL OnCreate(LONG width, LONG height) override;
    BOOL OnUpdate(float dt) override;
    void OnBeforeRender(LONG x, LONG y, LONG w, LONG h) override;
    GUI* getMainView() override { return this; }
    void UserEnter(bool relink) override;
    // Gives 0 until the game area exists, so a caller must not take 0 for a real table size.
    int GetMaxUser() override { return m_gameArea ? m_gameArea->GetMaxPlayer() : 0; }
    void OnEnter() override;
    void OnExit() override;
    void SetOnLine(bool online) { m_online = online; }
    BOOL IsOnlineGame() override { return m_online; }
    // Keeps the bare pointer, so the console has to stay alive for as long as it is set here.
    void SetConsole(IConsoleClient* console) { m_console = console; }
    IConsoleClient* GetConsole() const { return m_console; }
    BOOL InitClient() { return TRUE; }
    BOOL LinkServer() { return TRUE; }
    BOOL ExitClient();
    int ReqSignup() override;

    int SendPacket(unsigned short id, const char* data, unsigned short length) override;
    int SendMsg(int id, const char* data, int length) override;
    void OnPacketFromServer(unsigned short id, const char* data, unsigned short length) override;
    void OnLinkStatus(LinkStatus status) override;
    void OnEncryptVersion(DWORD&) override {}
    void OnClientVersion(DWORD& version) override;
    void OnPlayerConnectResult(LONG result) override;
    void OnPlayerLeaveEx() override;
    // The attribute counts the format string as parameter 2 and the variable arguments from 3. The
    // method is static, so there is no hidden object parameter to shift these numbers.
    [[gnu::format(printf, 2, 3)]] static void OutDebugInfo(int level, const char* format, ...);

    // Timers and leaving.
    BOOL SetGameTimer(UINT id, UINT seconds) override;
    virtual BOOL OnGameTickTimer(UINT id, UINT& count);
    int GameClientClose(UINT seconds) override { return SetCloseElapse(seconds); }
    int SetCloseElapse(UINT seconds);
    int SetStartElapse(UINT seconds);

    // Players.
    void SetSelfUserID(LONG brandId, LONG numberId) override;
    BOOL GetSelfUserID(UserId& out) override;
    BOOL GetPlayerByFilter(DWORD kind, UINT value, DWORD value2, IPLAYER*& out) override;
    BOOL GetPlayerData(UserId user, IPLAYER*& out) override;
    BOOL GetSelfPlayer(IPLAYER*& out) override;
    BOOL GetPlayingPlayerBySeat(short seat, IPLAYER*& out) override;
    BOOL GetPlayingUserIDBySeat(short seat, UserId& out) override;
    IPLAYER* FindUserPtr(UserId user) const;
    IPLAYER* FindUserByPTNumID(long long number) const;
    static long long CHAR2INT64(const char* text);
    BOOL GetTableData(GCFW::TTABLEDATA& out) override;
    BOOL SetReadyStart() override;
    // This client takes no part in asking to watch a hand, so these send nothing.
    BOOL SendQueryAction(UserId from, UserId to, LONG, LONG) override { return FindUserPtr(from) && FindUserPtr(to); }
    // The answer still tells whether both users are in the player list, so an unknown id gives
    // FALSE although nothing is sent in either case.
    BOOL SendReplyAction(UserId from, UserId to, LONG, LONG) override { return FindUserPtr(from) && FindUserPtr(to); }
    BOOL SendReplyActionSetup(LONG, LONG) override { return TRUE; }

    // Chat.
    BOOL SetChatLimit(LONG windowMs, short maxCount) override;
    BOOL SendChat(DWORD colour, const char* text) override;
    BOOL SendTalk(DWORD colour, short index) override;
    BOOL ShowChat(DWORD colour, const char* text, UserId speaker) override;
    BOOL ShowTalk(DWORD colour, short index, UserId speaker) override;
    void ResetChatTo(UserId partner) override;
    void OnPacketChatMsg(char* data, int length) override;
    // An emotion travels as a chat line of the form "[/12e]".
    virtual BOOL GetEmotion(const char* text, std::vector<short>& out);

    // The layouts.
    int SendNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& target, LONG extra,
                          const std::string& key) override;
    GUI* GetCfgGui(const std::string& target, const std::string& key) override;
    BOOL UpdateCfgGui(const std::string& target, const std::string& file, const std::string& key,
                      const std::string& id) override;
    BOOL ArrangeCfgGui(const std::string& target, const std::string& key) override;
    BOOL ArrangeCfgGuiEx(const std::string& target, const std::string& key) override;
    BOOL SetRender(const std::string& target, const std::string& key, BOOL render, BYTE mode) override;
    BOOL SetText(const std::string& target, const std::string& key, const char* text, UINT length) override;
    // Declaring this form by name would hide the base class's Invoke, which takes a view. The
    // using line below brings that one back, and this form relies on it once it has turned the
    // name into a view.
    int Invoke(const std::string& target, UINT id, const char* data, UINT length) override;
    using LayoutHost::Invoke;
    IGameView* GetGameView(const std::string& name) const;
    virtual BOOL LoadCfgRes(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& key);
    // A further layout beside the frame, which `name` then addresses.
    virtual IGameView* CreateCfgWnd(const std::string& name, const std::string& file, const std::string& key);
    virtual BOOL ShowBtn(const std::string& key, BOOL render, BOOL enabled);
    virtual BOOL SetRender(const std::string& key, BOOL render, BYTE mode = 0);
    virtual BOOL ReStartAni(const std::string& key, LONG repeat, LONG step, BOOL silent);
    virtual BOOL SetEnabled(const std::string& key, BOOL enabled);
    virtual BOOL SetText(const std::string& key, const char* text, UINT length = 0);

    // The frame's own controls.
    int OnEventChildCommand(IClientUnknown* view, const char* data, UINT length) override;
    void OnCursorDown(UINT id, LONG x, LONG y) override;
    virtual BOOL InitHistoryPanel();
    virtual BOOL InitCommonPanel();
    // Succeeds without doing anything; a derived host with an emotion panel can override it.
    virtual BOOL InitEmotionPanel() { return TRUE; }
    virtual BOOL InitWifiNetPanel();
    virtual BOOL InitBatteryPanel();
    virtual BOOL InitSetScrollBar();
    virtual BOOL InitAllFramePos();
    virtual BOOL ShowMessageBox(BOOL show, const char* text);
    virtual BOOL ShowExitMenu(BOOL show);
    virtual BOOL PushMovingMsg(const std::string& text);
    virtual BOOL ShowFaceInfo(UserId user, BOOL show);
    virtual BOOL SetSelfCardsCapture(BOOL capture);
    virtual BOOL ShowDialogHint(BOOL show, const std::string& kind, const std::string& text);

private:
    struct tagGameTimer {
        DWORD start = 0;
        UINT count = 0;  // 0 is stopped.
    };

    // Lines and phrases have separate counters in m_chatCounts, so using up the limit of one kind
    // leaves the other untouched.
    enum CHATKIND { kChatLine = 2, kChatPhrase = 3 };
    // A count of 0 means that no window has begun, and start has no meaning until AddChatByKind
    // stamps it with the first message.
    struct ChatCnt {
        int count = 0;
        DWORD start = 0;
    };

    BOOL CreateFrame();
    BOOL CreateGameArea();
    int SceneId() const;
    void TickGameTimers(DWORD now);

    void OnPacketFramework(unsigned short id, const char* data, int length);
    void ON_FWXY_MESSAGEBOX(const msgMessageBox& message);
    void ON_FWXY_TABLEDATA(const msgTableData& message);
    // The dispatch switch still routes this record here, where it is accepted and changes nothing.
    void ON_FWXY_PLAYERITEM(const msgPlayerItem&) {}
    void ON_FWXY_PLAYERDATA(const msgPlayerData& message);
    void ON_FWXY_PLAYERDATAEX(const msgPlayerDataEx& message);
    void ON_FWXY_PLAYERENTER(const msgPlayerEnter& message);
    void ON_FWXY_PLAYERLEAVE(const msgPlayerLeave& message);
    void ON_FWXY_PLAYERSTART(const msgPlayerStart& message);
    void ON_FWXY_PLAYERTIMER(const msgPlayerTimer& message);
    void ON_FWXY_STARTED(const msgStarted& message);
    void ON_FWXY_ENDING(const msgEnding& message);
    void ON_FWXY_QUERYACTION(const msgQueryAction& message);
    void ON_FWXY_REPLAYACTION(const msgReplyAction& message);
    void ON_FWXY_SHOWBTN(const msgShowBtn& message);
    void ON_FWXY_ADURL(const msgAdUrl&) {}
    void ON_FWXY_TALKMSG(const msgTalkMsg& message);

    int SendPacketToServer(const auto& record) { return SendRecord(*this, record); }
    // A record that begins with the two ids of a user.
    template <class Record>
    static Record About(UserId user) {
        Record record;
        // A user id holds the brand in its upper 32 bits and the number in its lower 32. For
        // 0x0000000500000007 the record gets brandId 5 and numberId 7. Only these two fields are
        // written here; the caller sets the others afterwards.
        record.brandId = static_cast<std::uint32_t>(user >> 32);
        record.numberId = static_cast<std::uint32_t>(user);
        return record;
    }

    // Callers pass one of the two records and null for the other, depending on which message came
    // in.
    void OnUserReset(UserId user, const msgPlayerData* data, const msgPlayerDataEx* dataEx);
    void OnUserEnter(UserId user, BOOL relink);
    void OnUserLeave(UserId user, const char* reason);
    void OnUserStart(UserId user, DWORD reserved);
    void OnUserTimer(UserId user, UINT seconds, DWORD reserved);
    void SeeOff(UserId user, const char* reason);
    IPLAYER* FirstPlayer(const std::function<bool(IPLAYER&)>& matches) const;
    // The key of a control that each place at the table has.
    std::string KeyAt(const char* prefix, const IPLAYER& player) const;

    BOOL AddChatByKind(CHATKIND kind);
    int GetChatByKind(CHATKIND kind) const;
    std::optional<UserId> PrivatePartner() const;
    // The text has to be in the GB encoding already; SendChat converts it before choosing between
    // the online and offline routes.
    void SendChatOnline(DWORD colour, const std::string& text);
    void SendChatOffline(msgMessageBox::Method method, const std::string& text);
    const Talk* TalkAt(short index) const;
    int ParseChatMsgToHint(const std::string& text);
    static void _stovs(const std::string& text, const std::string& separator, std::vector<std::string>& out);
    void ShowTextBubble(const IPLAYER& speaker, const char* text);
    void ShowEmotionBubble(const IPLAYER& speaker, short emotion);
    void PopBubble(const IPLAYER& speaker, const std::string& contentKey);

    IGameView* ViewOrFrame(const std::string& target) const;
    template <class Record>
    BOOL SendToAll(Record record) {
        // The empty target makes Invoke try the frame and then the further windows, and stop at
        // the first view that answers 0. So the record reaches one taker, not every view. It
        // travels as raw bytes, so a record type must be a plain block of data with its own kId.
        return Invoke(std::string(), Record::kId, reinterpret_cast<const char*>(&record), sizeof record) == 0;
    }
    template <class Control = GUI>
    Control* Find(const std::string& key) {
        // Looks in the frame alone, since an empty target falls back to it. The result is null
        // both when the key is missing and when the control is of another type, so callers test it
        // before use.
        return dynamic_cast<Control*>(GetCfgGui({}, key));
    }

    void OnButton(const std::string& key, UINT row);
    void OnChatButton(const std::string& key, UINT row);
    void SendTypedChat();
    void RetypeChat(UINT row);
    void OpenSettings();
    void ShowChatPage(const std::string& tab);
    void OnHintMoved();

    bool m_online = false;
    bool m_linked = false;
    // Set by the started message and cleared by the ending message.
    bool m_gameRunning = false;
    IConsoleClient* m_console = nullptr;
    // May be null, so each use of a hook tests it first. Without a game area the host carries on
    // with its own handling.
    GuiPtr<GCFW::uiGameInterface> m_gameArea;
    layout::ViewPtr m_frameView;
    // Further layouts by the name given to CreateCfgWnd. The map holds the views, and creating one
    // under a name already in use replaces the earlier one.
    std::map<std::string, layout::ViewPtr> m_windows;

    // 0 means not known yet. Until it is set, OnUserReset adds nobody to an empty list and
    // OnUserLeave does nothing.
    UserId m_self = 0;
    // Ordered by user id, which also settles which player a search finds first. The entries share
    // ownership, so a player can outlive its removal while someone holds a reference.
    std::map<UserId, RefPtr<PlayerLibrary>> m_players;
    GCFW::TTABLEDATA m_tableData;

    std::map<UINT, tagGameTimer> m_timers;
    UINT m_closeCountdown = 0;
    UINT m_startCountdown = 0;

    // The partner last chosen, who may have left since. Read it through PrivatePartner, which
    // checks that he is still at the table.
    UserId m_chatPartner = 0;
    std::map<CHATKIND, ChatCnt> m_chatCounts;
    // Together with the count below, the default allows 50 messages of each kind in 1,000,000 ms,
    // which is 1000 seconds or nearly 17 minutes.
    LONG m_chatWindowMs = 1'000'000;
    short m_mostChats = 50;
    // A phrase travels as its index in this list, so sender and receiver show the same words only
    // if their lists have the same order.
    std::vector<Talk> m_talks;
    // The fade that each part of a bubble is waiting for, by its key.
    std::map<std::string, UINT> m_bubbleFades;

    SettingsPanel m_settings;
    std::optional<POINT> m_hintHome;
    std::optional<UINT> m_hintMove;
};
