// What the room server and the game server send, and whom it concerns.
#include <algorithm>

#include "Lobby/Boxes.h"
#include "Lobby/Clients/GameEngine.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/SysFunc.h"

using namespace ZQProtocol::V10;
using namespace ZQProtocol::V10::Game;
using platform::ToUtf8;

namespace {

struct RefusalHint {
    std::string_view head;
    RoomResponse code;
};

// Heads that refuse the player. The code goes to the site screen with the item's text.
constexpr RefusalHint kRefusalHints[] = {
    {"FULL", kRoomHintFull}, {"DOWN", kRoomHintDown}, {"BYCD", kRoomHintBycd},
    {"TPUP", kRoomHintTpup}, {"FCGR", kRoomHintFcgr},
};
// Heads that only inform: their text is shown in a box and no code is reported. A head in neither
// table is passed over without a word.
constexpr std::string_view kNoticeHints[] = {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG", "ADVE"};

RoomClient::Place PlaceOf(RoomClient::PlayerId player) {
    return DataCache().playerInfoForBrand(player.brandId, player.numericId).place;
}

}  // namespace

// Room and game messages share one table because they arrive on the same connection. The table is
// static because the returned span only points at it, and a local array would be gone by the time
// the caller reads it.
std::span<const ProtocolLink::Route> GameEngine::Routes() const {
    using Self = GameEngine;
    static const Route routes[] = {
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT, &Self::OnGameMessage),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_RESP_PLAYERCONNECT, &Self::OnGameConnected),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_PLAYERLEAVEEX_TOCLIENT, &Self::OnPlayerLeftGame),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_ENCRYPTVER, &Self::OnPacketEncryptVer),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_CHECKACT, &Self::OnPacketCheckAct),
        PROTOCOL_ROUTE(ZQProtocol::V10::Encrypt::CMDT_RESPKEY, &Self::OnKey),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_POPUPMSGBOX, &Self::OnPopup),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_BATCHPROTOCOL, &Self::OnBatchMarker),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_CHATMSG, &Self::OnChat),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_RESPCHECKCLIENTVER, &Self::OnVersionChecked),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_PLAYERDATA, &Self::OnPlayerData),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RESPROOMINFO, &Self::OnRoomInfo),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RESPJOINROOM, &Self::OnJoinRoom),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_PLAYERINFO, &Self::OnPlayerInfo),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_ROOMPLAYERCOUNT, &Self::OnRoomPlayerCount),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_STARTGAME, &Self::OnTableStarted),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_TABLEINFO, &Self::OnTableInfo),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_TABLESTATE, &Self::OnTableState),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RESPPLAYERACT, &Self::OnPlayerAct),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_CHANGESEATINTABLE, &Self::OnSeatChanged),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_REPORTSPEED, &Self::OnPlayerSpeed),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_PLAYERSTATEINFO, &Self::OnPlayerState),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_PLAYERNUMINFO, &Self::OnPlayerNumbers),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_USERLEAVEROOM, &Self::OnPlayerLeftRoom),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_ENTERROOMFINISH, &Self::OnRoomEntered),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RESPPLAYERPROPSDATA, &Self::OnPlayerProps),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RPTATTUPDATE, &Self::OnAttributes),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_OTHERTIMEPROPS, &Self::OnTimedProps),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::RoomClient::CMDT_RESPJOINQUEUE, &Self::OnJoinQueue),
    };
    return routes;
}

void GameEngine::OnKey(const Encrypt::RespKey& reply) {
    engine::Log("[Room] >> 密钥");
    // The key is taken up before the first request is made, so nothing is sent ahead of it.
    UseKey(reply);
    reqClientVer();
}

void GameEngine::OnVersionChecked(const RespCheckClientVer& reply) {
    engine::Log("RespCheckClientVer.flag : %d", reply.flag);
    if (reply.IsRefused()) return ReportRoom(kRoomVersionRefused, ToUtf8(reply.box.text));
    // A reply that is neither a refusal nor an acceptance sends no further request, and the login
    // goes no further.
    if (!reply.IsAccepted()) return;
    // Both servers echo the version that they were asked about, and only a game's begins with 1.
    if (std::to_string(reply.version).starts_with('1')) {
        engine::Log("[Game] >> 客户端版本");
        reqPlayerConnect();
    } else {
        engine::Log("[Room] >> 客户端版本");
        reqPlayerData();
    }
}

void GameEngine::OnPlayerData(const RoomClient::PlayerData& reply) {
    engine::Log("[Room] >> 用户数据");
    engine::Log("PlayerData.flag : %d", reply.result);
    // On a refusal nothing is cached and the heartbeat is not started. The site's own score visit
    // ends silently here, while one that the player reconnected reports the server's text.
    if (reply.result != 0) {
        if (IsAwaited()) ReportRoom(kRoomFailed, ToUtf8(reply.box.text));
        return;
    }

    // reqPlayerConnect sends this session and the two ids below to the game server later on.
    DataCache().setGameSession(reply.gameSession.data(), reply.gameSession.size());
    DataCache().set_brandID(reply.player.brandId);
    DataCache().set_numericID(reply.player.numericId);
    // The listener is set before the timer starts, so that the first beat already has somebody to
    // call.
    TimerInvoke::setListerner(this);
    TimerInvoke::startHeartBeat();

    // A score visit needs the game id that this request brings, because OnPlayerInfo does not end
    // the visit while none is cached. It joins the queue as well, in the next line.
    if (IsScoreVisit()) reqRoomInfo();
    // Quick starts and both kinds of score visit queue for any room; a Chosen visit queues for
    // m_roomId.
    IsAutomaticVisit() ? quickStart() : reqJoinQueue();
}

void GameEngine::OnRoomInfo(const RoomClient::RespRoomInfo& reply) {
    engine::Log("[Room] >> 房间信息");
    engine::Log("RespRoomInfo.flag : %d", reply.result);
    // Noted even when the request failed, so the end of the batch still leads to the queue. The
    // cached game id changes only on success.
    m_lastTrackedReply = RoomClient::CMDT_RESPROOMINFO;
    if (reply.result == 0) DataCache().set_gameID(std::to_string(reply.gameId).c_str());
}

void GameEngine::OnJoinRoom(const RoomClient::RespJoinRoom& reply) {
    engine::Log("[Room] >> 加入房间");
    engine::Log("RespJoinRoom.flag : %d", reply.result);
    if (reply.result == 0) return;
    // An automatic visit first tries another room, and changeRoom has already started the new link
    // when it returns true. The refusal is reported only when no room is left, and then only if a
    // screen waits for it.
    if (IsAutomaticVisit() && changeRoom()) return;
    if (IsAwaited()) ReportRoom(kRoomFailed, ToUtf8(reply.box.text));
}

void GameEngine::OnJoinQueue(const RoomClient::RespUserJoinQueue&) {
    engine::Log("[Room] >> 快速开始");
}

void GameEngine::OnRoomEntered(const RoomClient::EnterRoomFinish& push) {
    engine::Log("[Room] >>> 成功进入房间");
    // After a request for any room, this is where the engine learns which one it got. Later
    // requests that use RoomId, such as changeSeat and reqPlayerConnect, then name the room really
    // entered.
    m_roomId = std::to_string(push.roomId);
    reqPlayerProps();
}

void GameEngine::OnPlayerProps(const RoomClient::RespPlayerPropsData& reply) {
    engine::Log("[Room] << 用户属性");
    engine::Log("flag : %d", reply.result);
    if (reply.result != 0) return;
    GameDataCache& cache = DataCache();
    cache.set_money(reply.ingots);
    cache.set_charm(reply.charm);
    cache.set_contribution(reply.contribution);
    cache.setExpandAttribute(reply.attributes);
    cache.setPropsIDs(reply.props);
    cache.setTimePropsID(reply.timedProps);
}

void GameEngine::OnPlayerAct(const RoomClient::RespPlayerAct& reply) {
    engine::Log("[Room] >> 用户动作");
    engine::Log("RespPlayerAct.flag : %d", reply.result);
    IRoom* room = Screen(&ILobby::GetRoom);
    // Only a refusal is passed on here. The good news comes through the same screen call from
    // OnTableStarted, with kSitDownStarted.
    if (room && reply.result != 0) room->OnRespSitDown(kSitDownRefused, ToUtf8(reply.box.text));
}

void GameEngine::OnBatchMarker() {
    // Opening and closing markers look alike, so the flag is flipped: the first marker sets it and
    // the second clears it. A lost marker would swap their meaning until Connect resets the flag.
    m_inBatch = !m_inBatch;
    engine::Log(m_inBatch ? "[Room] -------------------" : "[Room] +++++++++++++++++++");
    // Three handlers record the last tracked reply. If room info was the latest when a batch
    // closes, no table or player record has come after it, and the queue is asked for. If a table
    // or player record came later, nothing is sent.
    if (!m_inBatch && m_lastTrackedReply == RoomClient::CMDT_RESPROOMINFO) reqJoinQueue();
}

void GameEngine::OnPopup(const PopupMsgBox& push) {
    engine::Log("[Room] >>> 弹出窗口");
    // Other kinds of visit ignore pop-ups, and a Chosen one reads a single pop-up of hints for
    // each time it began to wait.
    if (m_visit != Visit::Chosen || !m_hintPending) return;
    // A pop-up of another mode, or an empty one, leaves the mark set, so the real hint can still
    // come.
    if (push.box.displayMode != MsgBox::kDisplayAsHint || push.box.text.empty()) return;
    // Before the hints are told, so that a queue request made on hearing them waits for a hint of its own.
    m_hintPending = false;
    const std::string text = ToUtf8(push.box.text);
    // Text that is not in the form of hints is reported whole as a plain failure. Without a site
    // screen this stays silent, since ReportRoom needs that screen too.
    if (!ShowHints(text)) ReportRoom(kRoomFailed, text);
}

// The text is "HEAD|text||HEAD|text...". False at the first item of another form.
bool GameEngine::ShowHints(const std::string& text) {
    if (!Screen(&ILobby::GetSite)) return false;
    // With "FULL|No seat||HINT|Try later" the first item reports kRoomHintFull with "No seat", and
    // the second shows "Try later" in a box.
    for (const std::string& item : SplitAtWhole(text, "||")) {
        // Only the first bar divides an item, so later ones stay in the text: "HINT|a|b" gives the
        // head "HINT" and the text "a|b".
        const std::size_t bar = item.find('|');
        if (bar == item.npos) return false;
        const std::string_view head(item.data(), bar);
        const std::string rest = item.substr(bar + 1);
        const auto* refusal = std::ranges::find(kRefusalHints, head, &RefusalHint::head);
        if (refusal != std::end(kRefusalHints)) {
            ReportRoom(refusal->code, rest);
        } else if (std::ranges::count(kNoticeHints, head) > 0) {
            boxes::Tell("", rest);
        }
    }
    return true;
}

void GameEngine::OnRoomPlayerCount(const RoomClient::RoomPlayerCount& push) {
    engine::Log("[Room] >>> 房间玩家数");
    // The cache is updated before the screen is told, because the screen gets only an index and
    // has to look up the new counts. The table and player handlers below keep the same order.
    DataCache().updateRoomState(push);
    if (ISite* site = Screen(&ILobby::GetSite)) site->OnRoomInfo(DataCache().getRoomIndex4Id(push.roomId));
}

void GameEngine::OnTableInfo(const RoomClient::TableInfo& push) {
    engine::Log("[Room] >>> 桌子信息");
    // This replaces a room info noted earlier, so the end of the batch no longer asks for the
    // queue.
    m_lastTrackedReply = RoomClient::CMDT_TABLEINFO;
    DataCache().cacheTableInfo(push);
    ReportTable(push.tableId);
}

void GameEngine::OnTableState(const RoomClient::TableState& push) {
    engine::Log("[Room] >>> 桌子状态");
    DataCache().updateTableState(push);
    ReportTable(push.tableId);
}

void GameEngine::OnPlayerInfo(const RoomClient::PlayerInfo& push) {
    engine::Log("[Room] >>> 玩家信息");
    m_lastTrackedReply = RoomClient::CMDT_PLAYERINFO;
    DataCache().cachePlayer(push);
    ReportPlace(push.place);

    ISite* site = Screen(&ILobby::GetSite);
    // Records of other players end here; what follows concerns the user's own record, which
    // carries the score.
    if (!site || push.player != DataCache().User()) return;
    site->OnUserInfo();
    // The purpose of a score visit is met once the user's record is here and a game id is cached,
    // so the lobby is asked to give up entering the room.
    if (!IsScoreVisit() || !DataCache().get_gameID() || !Lobby()) return;
    Lobby()->CancelEnterRoom();
    // No seat will follow to end the wait.
    if (IsAwaited()) ReportRoom(kRoomRelinkCancelled, "");
}

void GameEngine::OnPlayerState(const RoomClient::PlayerStateInfo& push) {
    engine::Log("[Room] >>> 玩家状态");
    DataCache().updatePlayerState(push);
    ReportPlace(push.place);
}

void GameEngine::OnPlayerNumbers(const RoomClient::PlayerNumInfo& push) {
    engine::Log("[Room] >>> 玩家数字信息");
    DataCache().updatePlayerNumeric(push);
    // The message names the player but not the seat, so the place is looked up in the cache.
    ReportPlace(PlaceOf(push.player));
}

void GameEngine::OnPlayerSpeed(const RoomClient::ReportSpeed& push) {
    engine::Log("[Room] >>> 速度报告");
    DataCache().updatePlayerSpeed(push);
}

void GameEngine::OnPlayerLeftRoom(const RoomClient::UserLeaveRoom& push) {
    engine::Log("[Room] >>> 玩家离开");
    // Read before the record is dropped in the next line, since the place is known only from that
    // record.
    const Place vacated = PlaceOf(push.player);
    DataCache().dumpInfoForBrandID(push.player.brandId, push.player.numericId);
    if (push.player == DataCache().User()) ReportPlace(vacated);
}

void GameEngine::OnSeatChanged(const RoomClient::ChangeSeatInTable&) {
    engine::Log("[Room] >>> 换位");
}

void GameEngine::OnAttributes(const RoomClient::RptAttUpdate& push) {
    engine::Log("[Room] <<< 属性更新");
    DataCache().cachePropsInfo(push);
}

void GameEngine::OnTimedProps(const RoomClient::OtherTimeProps& push) {
    engine::Log("[Room] <<< 时效属性更新");
    DataCache().cacheTimePropsInfo(push);
}

void GameEngine::OnTableStarted() {
    engine::Log("[Game] >>> 开始游戏");
    if (IRoom* room = Screen(&ILobby::GetRoom)) room->OnRespSitDown(kSitDownStarted, "");
}

void GameEngine::OnGameConnected(const GameClient::RespPlayerConnect& reply) {
    engine::Log("[Game] >> 认证GS");
    engine::Log("RespPlayerConnect.flag : %d", reply.result);
    // Both screens are needed: the room screen for this check, and the site screen because
    // ReportRoom speaks to it.
    if (!Screen(&ILobby::GetRoom)) return;
    reply.result == 0 ? ReportRoom(kRoomEntered, "") : ReportRoom(kRoomFailed, "在进入游戏过程中出现错误。");
}

// This and the chat go on as whole bodies, which lie in a packet that belongs to this connection.
void GameEngine::OnGameMessage(const char* body, int length) {
    engine::Log("[Game] >>> 游戏消息");
    // Decoding serves only as a check here. A body that does not decode is dropped, and otherwise
    // the game gets the raw bytes, not the decoded record.
    if (!ZQProtocol::Decode<GameClient::ServerToClientMessage>(body, length)) return;
    IGame* game = Screen(&ILobby::GetGame);
    if (game) game->Recv(GameClient::CMDT_GAME_TOCLIENT, const_cast<char*>(body), length);
}

void GameEngine::OnChat(const char* body, int length) {
    engine::Log("[Room] >>> 聊天信息");
    if (IGame* game = Screen(&ILobby::GetGame)) game->OnPacketChatMsg(const_cast<char*>(body), length);
}

void GameEngine::OnPlayerLeftGame() {
    engine::Log("[Game] >>> 玩家离开Ex");
    if (IGame* game = Screen(&ILobby::GetGame)) game->OnPlayerLeaveEx();
}

// Without a site screen the report is dropped and not kept for later. ReportTable and ReportPlace
// do the same without a room screen.
void GameEngine::ReportRoom(int code, const std::string& message) {
    if (ISite* site = Screen(&ILobby::GetSite)) site->OnRespRoom(code, message);
}

void GameEngine::ReportTable(std::uint16_t tableId) {
    if (IRoom* room = Screen(&ILobby::GetRoom)) room->OnTableInfo(DataCache().tableIndexForId(tableId));
}

void GameEngine::ReportPlace(Place place) {
    // The wire numbers tables from 1 and the room screen from 0, so table 1 goes on as 0, and a
    // place with table 0 as -1. The seat is passed unchanged.
    if (IRoom* room = Screen(&ILobby::GetRoom)) room->OnPlayerInfo(place.table - 1, place.seat);
}
