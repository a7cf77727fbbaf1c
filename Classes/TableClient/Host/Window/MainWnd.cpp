// The table host's life, its links to the table, and its timers.
#include "TableClient/Host/Window/MainWnd.h"

#include <cstdio>

#include "Library/GUI/Basics/TickCount.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Lobby/ISceneFlow.h"
#include "Platform/Bridge/MsgBoxInvoke.h"

namespace {

constexpr unsigned short kFirstGameMessage = 256;
constexpr UINT kCloseTimer = 100;
constexpr UINT kStartTimer = 200;
// Its ticks do nothing: OnGameTickTimer neither counts it down nor passes it to the game.
constexpr UINT kReservedTimer = 400;
// The countdown shows 10 down to 1, a second apart, and the tick after that leaves, about eleven
// seconds after the start.
constexpr UINT kSecondsBeforeClosing = 10;
constexpr LONG kSecond = 1000;
constexpr SettingsPanel::CounterGroups kCountersAtTheTable{.switches = 7, .music = 8, .effects = 9};

// Subtracting unsigned lets the tick count wrap: from 0xFFFFFFF0 to 0x10 is 0x20, or 32 ms. The
// sign then shows a clock that was put back.
LONG Since(DWORD then, DWORD now) {
    return static_cast<LONG>(now - then);
}

// Comes due at an interval, counted from the first time that it is asked.
class Beat {
public:
    explicit constexpr Beat(LONG interval) : m_interval(interval) {}

    // The first call starts the count and is not due. With an interval of 1000, first asked at
    // 5000, it is due at 6000; asked again at 6500 it is not.
    bool IsDue(DWORD now) {
        // A clock that has been put back starts the count again.
        if (!m_last || Since(*m_last, now) < 0) m_last = now;
        if (Since(*m_last, now) < m_interval) return false;
        m_last = now;
        return true;
    }

private:
    LONG m_interval;
    std::optional<DWORD> m_last;
};

// These go on from one table to the next.
Beat g_consoleBeat(kSecond);
Beat g_gaugeBeat(10 * kSecond);

BOOL Fail(const char* message) {
    WriteLog(0, "%s", message);
    return FALSE;
}

// Null on failure, when the unfinished window is destroyed here; otherwise the caller gets a
// window to own.
MainWnd* CreateWindow(LONG width, LONG height) {
    auto window = std::make_unique<MainWnd>();
    return window->Create("MainWnd", width, height) ? window.release() : nullptr;
}

}  // namespace

IMainView* IMainView::createOnLine(LONG width, LONG height) {
    MainWnd* window = CreateWindow(width, height);
    if (window) window->SetOnLine(true);
    return window;
}

IMainView* IMainView::createMutiConsole(LONG width, LONG height, int seat) {
    MainWnd* window = CreateWindow(width, height);
    if (IConsoleClient* console = window ? IConsoleClient::CreateConsoleClient(window, seat, false) : nullptr) {
        window->SetConsole(console);
        window->SetSelfUserID(static_cast<LONG>(console->GetMyBrandID()), static_cast<LONG>(console->GetMyNumID()));
    }
    return window;
}

MainWnd::MainWnd()
    : m_settings([this](const std::string& key) { return Find(key); },
                 [this](const std::string& key) { ArrangeCfgGui({}, key); }, kCountersAtTheTable) {}

MainWnd::~MainWnd() {
    // Whatever the console still says while the user leaves reaches nobody.
    m_gameArea = nullptr;
    m_frameView.reset();
    m_windows.clear();
    m_players.clear();
    // The exchange empties m_console before the release begins, so whatever comes back into this
    // window meanwhile finds no console.
    if (!m_online && m_console) IConsoleClient::ReleaseConsoleClient(std::exchange(m_console, nullptr));
}

BOOL MainWnd::OnCreate(LONG, LONG) {
    PlayerLibrary::LoadXml();
    if (!InitClient()) return Fail("错误 : 初始化客户端失败!");
    // The frame comes first, as the game area is hung in its KW_GAME_AREA control and takes that
    // control's size.
    if (!CreateFrame() || !CreateGameArea()) return FALSE;
    m_gameArea->OnFrameworkCreated();
    InitHistoryPanel();
    InitCommonPanel();
    InitWifiNetPanel();
    InitBatteryPanel();
    return TRUE;
}

BOOL MainWnd::CreateFrame() {
    m_frameView = layout::CreateView();
    if (!m_frameView) return Fail("创建游戏外框窗口失败");
    if (!m_frameView->Create(getMainView())) return FALSE;

    std::string file, key, screenClass;
    ISceneFlow::getSceneNode(SceneId(), file, key, screenClass);
    if (!CreateCfgGui(m_frameView.get(), file, key)) {
        layout::EndWithoutScreen(file, key);
        return FALSE;
    }
    UpdateCfgGui({}, file, key, screenClass);
    return TRUE;
}

BOOL MainWnd::CreateGameArea() {
    GUI* place = Find("KW_GAME_AREA");
    if (!place) return Fail("游戏区主GUI获取失败");
    m_gameArea = GCFW::uiGameInterface::CreateGameInterface(place->GetGuiW(), place->GetGuiH(), place, this);
    if (!m_gameArea) return Fail("错误 : 创建游戏区失败!");
    return place->AppendChild(m_gameArea, 0, 0) ? TRUE : Fail("添加游戏区GUI失败!");
}

int MainWnd::SceneId() const {
    return m_online ? SCENE_GAME_ONLINE : SCENE_GAME_CONSOLE;
}

BOOL MainWnd::OnUpdate(float) {
    const DWORD now = GetTickCount();
    // An offline table has its console driven from here, one beat a second; online no console is
    // ticked.
    if (!m_online && m_console && g_consoleBeat.IsDue(now)) m_console->OnTimer();
    TickGameTimers(now);
    if (g_gaugeBeat.IsDue(now)) {
        InitWifiNetPanel();
        InitBatteryPanel();
    }
    return TRUE;
}

void MainWnd::OnBeforeRender(LONG x, LONG y, LONG w, LONG h) {
    SetClipBound(nullptr);
    GUI::OnBeforeRender(x, y, w, h);
}

void MainWnd::UserEnter(bool relink) {
    if (!m_gameRunning && m_console) m_console->UserEnter(relink);
}

void MainWnd::OnEnter() {
    // A nonzero answer from the game skips the set-up of the scroll bar and the frames.
    if (m_gameArea && m_gameArea->OnSceneEnter() != 0) return;
    InitSetScrollBar();
    InitAllFramePos();
}

void MainWnd::OnExit() {
    if (m_gameArea) m_gameArea->OnSceneExit();
}

BOOL MainWnd::ExitClient() {
    // Leaving is first put to the window as a click on the leave button; an answer of 0 keeps the
    // user here.
    if (SendNotifyMessage(UICMD_BUTTON_CLICK, 0, 0, {}, 0, "KW_BTN_LEAVE") == 0) return FALSE;
    // A game in progress over a live link holds the user, unless the closing countdown already
    // runs.
    const bool mayLeave = m_closeCountdown > 0 || !m_linked || !m_gameRunning;
    return mayLeave && GameClientClose(0) != 0;
}

int MainWnd::ReqSignup() {
    if (m_online && GetMainSender()) GetMainSender()->ChangeSeat();
    return 0;
}

int MainWnd::SendPacket(unsigned short id, const char* data, unsigned short length) {
    if (!data || length == 0) return 0;
    if (m_online) {
        SendPacketClientToServer(id, data, length);
    } else if (m_console) {
        m_console->ReceiveMessage(id, data, length);
    }
    return 0;
}

// Offline the message is treated as one from the server and handled before this returns. Online
// nothing is delivered and the answer is 1.
int MainWnd::SendMsg(int id, const char* data, int length) {
    if (m_online) return 1;
    OnPacketFromServer(static_cast<unsigned short>(id), data, static_cast<unsigned short>(length));
    return 0;
}

void MainWnd::OnPacketFromServer(unsigned short id, const char* data, unsigned short length) {
    if (id < kFirstGameMessage) {
        OnPacketFramework(id, data, length);
    } else if (m_gameArea) {
        m_gameArea->OnReceivePacket(id, data, length);
    } else {
        WriteLog(0, "PacketFromServer => ID:%d, SIZE:%d", id, length);
    }
}

void MainWnd::OnLinkStatus(LinkStatus status) {
    m_linked = status == LINK_STATUS_CONNECTED;
    if (m_linked) return;
    const char* text = status == LINK_STATUS_FAILED ? "连接游戏服务器失败！" : "与游戏服务器连接断开！";
    MsgBoxInvoke::SysMessageBox("系统提示", text, nullptr, nullptr, 0);
    SetCloseElapse(kSecondsBeforeClosing);
}

void MainWnd::OnClientVersion(DWORD& version) {
    if (m_gameArea) m_gameArea->GetClientVersion(version);
}

void MainWnd::OnPlayerConnectResult(LONG result) {
    if (result != 0) GameClientClose(0);
}

void MainWnd::OnPlayerLeaveEx() {
    SetRender("KW_BTN_START_GAME", FALSE);
    GameClientClose(kSecondsBeforeClosing);
}

void MainWnd::OutDebugInfo(int, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::puts(platform::FormatList(format, arguments).c_str());
    va_end(arguments);
}

BOOL MainWnd::SetGameTimer(UINT id, UINT seconds) {
    // Setting a timer again restarts it with the new count. Stopping an id that was never set adds
    // no entry.
    if (seconds != 0 || m_timers.contains(id)) m_timers[id] = {GetTickCount(), seconds};
    return TRUE;
}

// A stopped timer keeps its entry, so a tick may set or stop any timer during the walk.
void MainWnd::TickGameTimers(DWORD now) {
    for (auto& [id, timer] : m_timers) {
        if (timer.count == 0 || Since(timer.start, now) < kSecond) continue;
        // Reset to now, not to the due time, so an update that comes five seconds late gives one
        // tick, not five.
        timer.start = now;
        OnGameTickTimer(id, timer.count);
    }
}

BOOL MainWnd::OnGameTickTimer(UINT id, UINT& count) {
    if (id == kCloseTimer) {
        // SetCloseElapse(0) stops this timer and changes the scene. Until then the timer's own
        // count is left alone, for m_closeCountdown is what runs down.
        if (m_closeCountdown == 0) return SetCloseElapse(0) != 0;
        ShowMessageBox(TRUE, platform::Format("自动关闭倒计时，剩余%d秒", m_closeCountdown--).c_str());
    } else if (id == kStartTimer) {
        if (m_startCountdown == 0) return TRUE;
        ShowMessageBox(TRUE, platform::Format("自动开始倒计时，剩余%d秒", m_startCountdown--).c_str());
    } else if (id != kReservedTimer) {
        const bool stopped = m_gameArea && m_gameArea->OnGameTimer(id, count) != 0;
        // The count refers to the timer itself, so a handler may have set it anew: 5 set there
        // becomes 4 here. The test for 0 keeps a timer that the handler stopped from wrapping
        // round to 4294967295.
        count = stopped || count == 0 ? 0 : count - 1;
    }
    return TRUE;
}

// With seconds it starts or restarts the countdown and returns 0. With 0 it stops the countdown,
// leaves for the room online or the main menu offline, and returns 1.
int MainWnd::SetCloseElapse(UINT seconds) {
    m_closeCountdown = seconds;
    SetGameTimer(kCloseTimer, seconds);
    if (seconds != 0) return 0;
    ISceneFlow::goScene(SceneId(), m_online ? SCENE_ROOM : SCENE_MAINMENU, 0);
    return 1;
}

int MainWnd::SetStartElapse(UINT seconds) {
    // Unlike in SetCloseElapse, 0 changes nothing, so a countdown already running goes on.
    if (seconds == 0) return 0;
    m_startCountdown = seconds;
    SetGameTimer(kStartTimer, seconds);
    return static_cast<int>(seconds);
}
