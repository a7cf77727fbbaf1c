/*
 * Answers queries about rooms, tables and players from the shared data cache, and sends the
 * requests of one connection that serves first the room server and then the game server. A visit
 * begins with start, which clears the cached tables and links the socket. From there the reply
 * handlers choose the next request: key, client version, user data, then the queue. StartGame
 * later repeats the version step for the game server on the same link. The kind of visit steers
 * this path, and once it is Retired neither start nor StopHeartBeat does anything.
 */
#include "Lobby/Clients/GameEngine.h"

#include <algorithm>

#include "CardRules/BaseFunc.h"
#include "Lobby/Boxes.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ISceneFlow.h"
#include "Platform/LobbyData.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

using namespace ZQProtocol::V10;
using namespace ZQProtocol::V10::Game;
using platform::TextOf;

namespace {

// The first digit matters: OnVersionChecked takes an echoed version that begins with 1 for the
// game server's, and this one begins with 2.
constexpr DWORD kRoomClientVersion = 20090420;
constexpr DWORD kAnyRoom = 0;

// Names and attributes are parallel lists, so the shorter one sets the count and an index below it
// fits both. With 12 names and 10 attribute sets there are 10 rooms.
int ListedRoomCount() {
    const RoomList& rooms = DataCache().Rooms();
    return static_cast<int>(std::min(rooms.names.size(), rooms.attributes.size()));
}

bool IsListed(int index) {
    return index >= 0 && index < ListedRoomCount();
}

std::string KeptText(const char* text) {
    return std::string(platform::CutText(TextOf(text), GameEngine::kMaxAddressText));
}

}  // namespace

int GameEngine::GetRoomCount() {
    engine::Log("GetRoomCount : %d", ListedRoomCount());
    return ListedRoomCount();
}

// The site asks for every room when it lists them and again with each refresh of the counts, every minute, and a
// list may hold thousands of rooms: only the first few are logged, which is enough to see that the counts came.
bool GameEngine::GetRoomInfo(int index, RoomInfoX& info) {
    constexpr int kLoggedRooms = 16;
    if (!IsListed(index)) return false;
    const std::vector<std::string>& counts = DataCache().RoomCounts();
    info.name = DataCache().Rooms().names[index];
    info.maxPlayers = CBaseFunc::ston(DataCache().Rooms().maxPlayers[index]);
    // The counts are a list of their own and may be shorter than the room list. A room past their
    // end is still returned, with -1 players: with 30 counts, index 35 gives -1.
    info.players = index < std::ssize(counts) ? CBaseFunc::ston(counts[index]) : -1;
    if (index < kLoggedRooms) engine::Log("GetRoomInfo : %s  num: %d", info.name.c_str(), info.players);
    return true;
}

bool GameEngine::EnterRoom(int index, std::string& id, std::string& address, std::string& port) {
    if (!IsListed(index)) return false;
    const RoomList::Attributes& room = DataCache().Rooms().attributes[index];
    // A text over the limit makes the room unusable instead of being cut, since a cut address
    // would lead elsewhere: 49 characters pass, 50 do not. The outputs are written only after the
    // three checks, so on false they keep their old values.
    const auto isUsable = [&room](const char* key) {
        const auto found = room.find(key);
        return found != room.end() && !found->second.empty() && found->second.size() <= kMaxAddressText;
    };
    if (!isUsable("id") || !isUsable("ip") || !isUsable("port")) return false;
    id = room.at("id");
    address = room.at("ip");
    port = room.at("port");
    return true;
}

int GameEngine::GetSeatCount() {
    return DataCache().GetFirtTableSeatCount();
}

int GameEngine::GetTableCount() {
    return DataCache().GetTableCount();
}

int GameEngine::GetTableInfo(int index, TableInfoX& info) {
    info.state = DataCache().tableInfoForIndex(index).state;
    return 1;
}

int GameEngine::GetPlayerInfo(int table, int seat, PlayerInfoX& info) {
    const RoomClient::PlayerInfo player = DataCache().playerInfoInTableSeat(table, seat);
    info.name = platform::ToUtf8(player.nickname);
    info.state = player.state;
    info.face = static_cast<LONG>(player.face);
    info.sex = static_cast<char>(player.sex);
    DataCache().GetStake(player, info.score);
    return 1;
}

GameEngine::GameEngine(const char* roomId, bool loadUserData)
    : m_roomId(KeptText(roomId)), m_visit(loadUserData ? Visit::Score : Visit::Chosen) {}

GameEngine::~GameEngine() {
    // In a destructor the call could not reach an override in a derived class anyway, and the
    // qualified name says so.
    GameEngine::Retire();
}

void GameEngine::Retire() {
    // Must come before the visit is marked Retired, because StopHeartBeat does nothing after that
    // and the timer would go on beating for this engine.
    StopHeartBeat();
    m_visit = Visit::Retired;
    // OnSocketClose gives this engine to a message box as its listener, and the box must not call
    // it once it is gone.
    MsgBoxInvoke::ReleaseListener(this);
    SmartSocket::Retire();
}

// A retired engine has let go of the shared socket, which belongs to the next room's engine by now.
void GameEngine::start(const char* address, const char* port, bool quickStart) {
    if (!address || !port || m_visit == Visit::Retired) return;
    // Address and port are kept because the start without arguments links to them again and
    // changeRoom compares other rooms with them.
    m_address = KeptText(address);
    m_port = KeptText(port);
    // A score visit stays one when it moves on to another room.
    if (!IsScoreVisit()) m_visit = quickStart ? Visit::QuickStart : Visit::Chosen;
    Connect();
}

// A reconnection is never a quick start, and the player who asked for it waits for it.
void GameEngine::start() {
    if (m_visit == Visit::Retired) return;
    // As a Chosen visit the login queues for m_roomId instead of any room, and a refusal no longer
    // makes way for another room.
    if (m_visit == Visit::QuickStart) m_visit = Visit::Chosen;
    if (m_visit == Visit::Score) m_visit = Visit::RelinkedScore;
    Connect();
}

void GameEngine::Connect() {
    // The last link may have broken between the two markers of a batch. Left true, the flag would
    // make OnBatchMarker read the next opening marker as a closing one.
    m_inBatch = false;
    // Table records are never replaced, so those of an earlier visit would hide the ones about to come.
    DataCache().dumpTableAndPlayerInfo();
    InitSocket();
    LinkSocket(std::string_view(m_port), m_address.c_str());
}

void GameEngine::end() {
    CancleRequest();
}

// The visit, room id and address stay as they are, so the engine can be started again, which
// Retire rules out.
void GameEngine::CancleRequest() {
    SmartSocket::CancleRequest();
    StopHeartBeat();
}

// After retiring, the timer may already be beating for the next room.
void GameEngine::StopHeartBeat() {
    if (m_visit == Visit::Retired) return;
    TimerInvoke::stopHeartBeat();
    TimerInvoke::Release();
}

bool GameEngine::changeRoom() {
    CancleRequest();
    const int rooms = ListedRoomCount();
    // The index is shared by the engines, so the next refusal searches from one room further on.
    // With 5 rooms and an index of 2, rooms 3 and 4 are tried; the call after that begins at 4,
    // and the next wraps to 0.
    if (++_roomIndex >= rooms) _roomIndex = 0;
    for (int room = _roomIndex; room < rooms; ++room) {
        std::string id, address, port;
        // Rooms are told apart by address and port, not by id, so another room behind the present
        // address is passed over too.
        if (!EnterRoom(room, id, address, port) || (address == m_address && port == m_port)) continue;
        m_roomId = id;
        start(address.c_str(), port.c_str(), true);
        return true;
    }
    return false;
}

DWORD GameEngine::RoomId() const {
    return static_cast<DWORD>(CBaseFunc::ston(m_roomId));
}

void GameEngine::reqClientVer() {
    engine::Log("[Room] << 客户端版本");
    ReqCheckClientVer request;
    request.version = kRoomClientVersion;
    Send(request);
}

void GameEngine::reqPlayerData() {
    constexpr std::uint8_t kPhonePlatform = 2;
    engine::Log("[Room] << 用户数据");
    const GameDataCache& cache = DataCache();
    RoomClient::PlayerConnect request;
    request.anonymous = cache.get_isAnony();
    request.player = cache.User();
    request.userId = TextOf(cache.get_userID());
    request.roomSession = cache.getRoomSession();
    request.platform = kPhonePlatform;
    std::string device;
    // The device name is converted to GB for the wire. The cached nickname is sent as it is, being
    // still in the server's encoding; GetPlayerInfo converts such names only for display.
    request.deviceName =
        SysFunc::GetDeviceName(device) ? platform::ToGb(device) : std::string(TextOf(cache.get_nickname()));
    request.systemVersion = GameDataCache::getOSVersion();
    engine::Log("the pc.osver is %d", request.systemVersion);
    Send(request);
}

void GameEngine::reqRoomInfo() {
    RoomClient::ReqRoomInfo request;
    request.roomId = RoomId();
    request.detail = 1;
    Send(request);
}

void GameEngine::JoinQueue(DWORD roomId) {
    RoomClient::ReqUserJoinQueue request;
    request.roomId = roomId;
    Send(request);
}

void GameEngine::reqJoinQueue() {
    engine::Log("= =============== GameEngine::reqJoinQueue : %s", m_roomId.c_str());
    JoinQueue(RoomId());
    AwaitHint();
}

void GameEngine::quickStart() {
    engine::Log("= =============== GameEngine::quickStart ");
    JoinQueue(kAnyRoom);
    AwaitHint();
}

void GameEngine::changeSeat() {
    engine::Log("= =============== GameEngine::changeSeat ");
    JoinQueue(RoomId());
}

void GameEngine::reqPlayerProps() {
    engine::Log("[Room] >> 用户属性");
    RoomClient::ReqPlayerPropsData request;
    request.kind = 1;
    Send(request);
}

void GameEngine::reqPlayerAct(int act, int table, int seat) {
    engine::Log("[Room] << 用户动作");
    RoomClient::ReqPlayerAct request;
    request.act = static_cast<std::uint8_t>(act);
    // The casts keep 16 bits of the table and 8 of the seat, so seat 257 would go out as 1.
    request.place = {static_cast<std::uint16_t>(table), static_cast<std::uint8_t>(seat)};
    Send(request);
}

void GameEngine::sitDown(int table, int seat) {
    constexpr int kSitDownAct = 1;
    reqPlayerAct(kSitDownAct, table, seat);
}

void GameEngine::reqGameVersion() {
    engine::Log("[Game] << 游戏版本");
    unsigned long version = 0;
    LobbyData::sharedLobbyData()->GetGameVersion(version);
    ReqCheckClientVer request;
    request.version = static_cast<DWORD>(version);
    Send(request);
}

// Brand, numeric id and session come from the room login, where OnPlayerData caches them, so this
// can only follow that login.
void GameEngine::reqPlayerConnect() {
    engine::Log("[Game] << 认证GS");
    GameClient::PlayerConnect request;
    request.roomId = RoomId();
    request.brandId = DataCache().get_brandID();
    request.numericId = DataCache().get_numericID();
    request.session = DataCache().getGameSession();
    Send(request);
}

int GameEngine::LeaveGame() {
    return Send(GameClient::PlayerLeave());
}

void GameEngine::sendHeartBeat() {
    engine::Log("GameEngine::sendHeartBeat \n");
    Send(CheckAct());
}

void GameEngine::OnSocketClose(void* socket, int code) {
    SmartSocket::OnSocketClose(socket, code);
    StopHeartBeat();
    // The order of the captions decides what the buttons mean: the first reconnects and the second
    // cancels, as OnMessageBoxNotify reads them.
    MsgBoxInvoke::SysMessageBox("网络异常", "与服务器的连接断开，请检查你的网络是否正常！", this, "重连|取消",
                                boxes::kNetworkLoss);
}

void GameEngine::OnMessageBoxNotify(int box, int button) {
    if (box != boxes::kNetworkLoss) return;
    if (button == boxes::kFirstButton) {
        ISceneFlow::goScene(SCENE_RELINK, SCENE_SITE);
    } else if (button == boxes::kSecondButton) {
        ReportRoom(kRoomRelinkCancelled, "");
    }
}
