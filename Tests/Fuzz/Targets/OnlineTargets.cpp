// The lobby, room and game streams, the room list, the web replies and a TV launcher's data, into the online services
// without any screen. The targets differ in where they set out.
#include "Desktop/StartupError.h"
#include "Engine/System/NextFrame.h"
#include "Fuzz/Targets/Servers.h"
#include "Fuzz/Targets/Target.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// What a screen may ask for. The byte after the verb is the user type, the room, the seat or the product.
enum Verb : char {
    kLogIn = 'L',
    kAskSession = 'T',
    kEnterRoom = 'E',
    kQuickStart = 'Q',
    kLoadUser = 'U',
    kSitDown = 'S',
    kShowTable = 'G',
    kLeaveTable = 'X',
    kRelink = 'R',
    kBuy = 'B',
    kWait = 't',
};

// Reads back all that a report announces, as a screen would.
class Listener final : ILogin, IAnnounce, IRegister, IFillUp, ISite, IRoom, IStore, public IGame {
public:
    // The listener signs up for seven interfaces here, and for IGame only when a kShowTable step
    // hands it over. That step is played outside this class, so IGame is the one public base. The
    // lobby must not outlive the listener: Run releases it through Forget while the listener still
    // stands.
    explicit Listener(ILobby& lobby) : m_lobby(lobby) {
        lobby.SetLogin(this);
        lobby.SetAnnounce(this);
        lobby.SetRegister(this);
        lobby.SetFillUp(this);
        lobby.SetSite(this);
        lobby.SetRoom(this);
        lobby.SetStore(this);
    }

    int reports = 0;

private:
    using Text = const std::string&;

    int OnRespLogin(int, Text) override {
        for (int room = 0; room < m_lobby.GetRoomCount(); ++room) OnRoomInfo(room);
        return OnUserInfo();
    }
    int OnRoomInfo(int index) override {
        RoomInfoX room;
        m_lobby.GetRoomInfo(index, room);
        m_lobby.IsNeedSignCard(index);
        return ++reports;
    }
    int OnUserInfo() override {
        PlayerInfoX user;
        m_lobby.GetUserInfo(user);
        return ++reports;
    }
    int OnTableInfo(int index) override {
        TableInfoX table;
        m_lobby.GetTableInfo(index, table);
        // The last seat of the last table is read whatever index was announced; while the lobby
        // counts no tables or seats, the request goes out with -1.
        return OnPlayerInfo(m_lobby.GetTableCount() - 1, m_lobby.GetSeatCount() - 1);
    }
    int OnPlayerInfo(int table, int seat) override {
        PlayerInfoX player;
        m_lobby.GetPlayerInfo(table, seat, player);
        return ++reports;
    }
    int OnRespProducts(int count) override {
        ProductInfoX product;
        m_lobby.GetProductInfo(count - 1, product);
        return ++reports;
    }
    int Recv(int, char* data, int length) override {
        // Copying touches each byte that the lobby announces, so a length beyond its buffer is
        // noticed by a sanitizer.
        m_lastPacket.assign(data, data + length);
        return ++reports;
    }
    void OnPacketChatMsg(char* data, int length) override { Recv(0, data, length); }
    void OnPlayerLeaveEx() override { ++reports; }
    int OnRespAnnounce(bool, Text) override { return ++reports; }
    int OnRespCheckName(int, Text) override { return ++reports; }
    int OnRespRegister(int, Text) override { return ++reports; }
    int OnRespFillUp(int, Text) override { return ++reports; }
    int OnRespRoom(int, Text) override { return ++reports; }
    int OnDailyPresent(int, int, Text) override { return ++reports; }
    int OnRespSitDown(int, Text) override { return ++reports; }
    int OnReqTransaction(int) override { return ++reports; }
    int OnReqServerTransaction(bool, int, int) override { return ++reports; }

    ILobby& m_lobby;
    std::vector<char> m_lastPacket;
};

// What a TV's launcher hands over, in the file that stands in for it.
constexpr const char* kLauncherFile = "tv.properties";
// This text is the file that m_java first starts with, the one that Launch goes back to after a
// refusal, and the first step of the TV seeds. Run looks for its user name in the cache, so the
// two names must agree.
constexpr const char* kLauncherData =
    "areaId=10\nuser=电视\nsession=000102030405060708090a0b0c0d0eff\nroomId=7\nroomHost=127.0.0.1\nroomPort=40000\n"
    "maxPlayer=300\ntableCnt=50\nchairCnt=3\ntableStyle=1\nplayType=2\nroomMode=0\nroomRule=a=1;\n";

class OnlineTarget final : public Target {
public:
    // From a launcher, an input's first step is the launcher's file, which the lobby is handed when it starts.
    explicit OnlineTarget(Inputs seeds, bool fromLauncher = false)
        : m_seeds(std::move(seeds)), m_launcher(fromLauncher), m_java(LauncherOptions()) {
        m_java.approvePayments = true;
    }

    Inputs Seeds() override { return m_seeds; }

    bool Run(std::string_view input) override {
        std::vector<Step> steps = StepsOf(input);
        if (m_launcher && (steps.empty() || !Launch(steps.front().Text()))) return false;
        GameDataCache& cache = *GameDataCache::sharedCache();
        // The cache is shared by the whole process, so what the last input left in it is wiped
        // first.
        cache = GameDataCache();
        // Rooms are there before any login, since the room seeds start with kEnterRoom or
        // kQuickStart straight away.
        cache.setRoomList(kRoomList.data(), kRoomList.size(), "GBK");
        ILobby& lobby = *ILobby::CreateLobby();
        Listener listener(lobby);
        if (m_launcher) {
            // Launch has used up the file's step; left in, its first letter would be taken for a
            // verb.
            steps.erase(steps.begin());
            Wait(0);
            // The comparison adds 1 when the name from the launcher's file has reached the cache,
            // and 0 for a file with another name.
            listener.reports += GameDataCache::sharedCache()->get_userID() == std::string("电视");
        }
        for (const Step& step : steps) {
            // The servers get each step first, and what they decline goes to the lobby, so the two
            // sets of verbs must not overlap.
            if (!m_servers.Take(step)) Ask(lobby, listener, step);
        }
        Wait(0);
        Forget(lobby);
        return listener.reports > 0;
    }

private:
    desktop::JavaOptions LauncherOptions() const {
        if (!m_launcher) return {};
        return {.tvFile = m_launcherFolder.Write(kLauncherFile, kLauncherData)};
    }

    // A file that the Java part refuses stops it, as it would stop the app; the next input starts it again.
    bool Launch(const std::string& data) {
        m_launcherFolder.Write(kLauncherFile, data);
        try {
            m_java.Restart();
            return true;
        } catch (const desktop::StartupError&) {
            m_launcherFolder.Write(kLauncherFile, kLauncherData);
            m_java.Restart();
            return false;
        }
    }

    // Verb and Byte eat the step from the front, so it is passed by value and the script keeps its
    // own. A step without a second byte reads as 0: a lone kSitDown takes seat 0.
    void Ask(ILobby& lobby, Listener& listener, Step step) {
        const char verb = step.Verb();
        const int value = step.Byte();
        switch (verb) {
            // The remainder keeps the type between 0 and USERTYPE_VORIN, while rooms, seats and
            // products go through as the raw byte, up to 255.
            case kLogIn: lobby.Login("ann", "pw", ILobby::USERTYPE(value % (ILobby::USERTYPE_VORIN + 1))); break;
            case kAskSession: lobby.SessionLogin(); break;
            case kEnterRoom: lobby.EnterRoom(value); break;
            case kQuickStart: lobby.QuickSitDown(); break;
            case kLoadUser: lobby.LoadUserInfo(); break;
            case kSitDown: lobby.SitDown(0, value); break;
            case kShowTable: lobby.SetGame(&listener); break;
            case kLeaveTable: lobby.LeaveGame(); break;
            case kRelink: lobby.RelinkRoom(); break;
            case kBuy: lobby.PayProduct(value); break;
            case kWait: Wait(value); break;
            default: break;
        }
    }

    // With 0 the clock stands still and only what is already waiting is delivered, which is how
    // Run flushes at its end.
    void Wait(int seconds) {
        m_clock.Advance(seconds * 1s);
        m_java.Deliver();
        engine::RunFrameTasks();
    }

    // The lobby and the web services are released here so that the next input starts without them.
    // Boxes still open are answered before the last Deliver, which can then pass on what the
    // answers set off.
    void Forget(ILobby& lobby) {
        ILobby::ReleaseLobby(&lobby);
        for (int kind = HTTP_GAMEINFO; kind <= HTTP_SIGNCARD; ++kind) {
            NativeHttpWrap::Release(kind);
            MutableHttpWrap::Release(kind);
        }
        while (!m_java.boxes.empty()) m_java.AnswerBox(0);
        m_java.Deliver();
        m_java.pages.clear();
        m_java.log.Clear();
    }

    Inputs m_seeds;
    bool m_launcher;
    support::TempFolder m_launcherFolder;
    support::TestClock m_clock;
    // Built after m_launcher and m_launcherFolder, since LauncherOptions reads the one and writes
    // into the other while this member is initialised. Moving it above them would use them before
    // they exist.
    support::TestJava m_java;
    Servers m_servers;
};

}  // namespace

std::unique_ptr<Target> MakeLobbyTarget() {
    const std::string logIn = Do(kLogIn, ILobby::USERTYPE_FERN);
    Inputs seeds = {logIn + AcceptLogin() + Do(kAskSession) + GiveTemporarySession(),
                    Do(kLogIn, ILobby::USERTYPE_ANONYMOUS) + AcceptLogin() + Do(kEnterRoom, 0)};
    for (const std::string& refusal : LobbyRefusals()) seeds.push_back(logIn + refusal);
    return std::make_unique<OnlineTarget>(seeds);
}

std::unique_ptr<Target> MakeRoomTarget() {
    const std::string inRoom = Do(kEnterRoom, 0) + AcceptIntoRoom();
    // kShowTable stands before the game's packets, so that the listener is the lobby's IGame by
    // the time they arrive.
    const std::string game = StartTable() + Do(kShowTable) + AcceptIntoGame();
    Inputs seeds = {inRoom + RoomNews() + Do(kWait, 10), inRoom + Do(kSitDown, 1) + game + Do(kLeaveTable),
                    Do(kQuickStart) + AcceptIntoRoom() + game, Do(kLoadUser) + AcceptIntoRoom()};
    for (const std::string& refusal : RoomRefusals()) seeds.push_back(inRoom + refusal + Do(kRelink));
    return std::make_unique<OnlineTarget>(seeds);
}

std::unique_ptr<Target> MakeTvTarget() {
    const std::string handedOver = AcceptIntoRoom();
    // The file's step is closed with kStepMark by hand, because Do would put a verb in front of
    // it. No kEnterRoom follows, as the file itself names the room.
    Inputs seeds = {std::string(kLauncherData) + std::string(kStepMark) + handedOver + RoomNews(),
                    std::string(kLauncherData) + std::string(kStepMark) + handedOver + Do(kSitDown, 1) + StartTable() +
                        Do(kShowTable) + AcceptIntoGame()};
    return std::make_unique<OnlineTarget>(seeds, true);
}

std::unique_ptr<Target> MakeWebTarget() {
    Inputs seeds;
    for (const std::string& reply : WebReplies()) seeds.push_back(reply + Do(kWebReply, HTTP_ROOMINFO, "33:101:1"));
    // The purchase goes in order: a product list, the choice of product 0, the order's reply, a
    // flush, and in the end a payment reply that reports error 3.
    seeds.push_back(ListProducts() + Do(kBuy, 0) + Do(kWebReply, HTTP_PRODUCTSLOG, R"({"error":0,"data":"A77"})") +
                    Do(kWait, 0) + GiveTemporarySession() + Do(kWebReply, HTTP_PAY, R"({"error":3,"msg":"later"})"));
    return std::make_unique<OnlineTarget>(seeds);
}

}  // namespace fuzz
