// The client of one room server and, on the same connection, of the game server behind it. It logs in with the lobby's
// session, joins the queue, keeps the cache of tables and players current, and then carries the table's messages.
#pragma once

#include <string>

#include "Lobby/Link/SmartSocket.h"
#include "Lobby/Protocol/RoomRecords.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Platform/Bridge/TimerInvoke.h"

class GameEngine : public SmartSocket, public TimerListern, public MsgBoxListern {
public:
    // The longest room id, address or port.
    static constexpr std::size_t kMaxAddressText = 49;

    // Queries of the data cache. Here tables are numbered from 1, as on the wire.
    static int GetRoomCount();
    static bool GetRoomInfo(int index, RoomInfoX& info);
    // Where the room is. False when the list has no usable address for it.
    static bool EnterRoom(int index, std::string& id, std::string& address, std::string& port);
    static int GetSeatCount();
    static int GetTableCount();
    static int GetTableInfo(int index, TableInfoX& info);
    static int GetPlayerInfo(int table, int seat, PlayerInfoX& info);

    // With `loadUserData` the visit ends as soon as the user's score is known.
    GameEngine(const char* roomId, bool loadUserData);
    ~GameEngine() override;

    // A quick start queues for any table, and moves on to another room when this one refuses.
    virtual void start(const char* address, const char* port, bool quickStart);
    // Connects again to the same room.
    virtual void start();
    virtual void end();
    void CancleRequest() override;
    void Retire() override;

    void reqClientVer();
    void reqPlayerData();
    void reqRoomInfo();
    void reqJoinQueue();
    void quickStart();
    void changeSeat();
    void reqPlayerProps();
    void reqPlayerAct(int act, int table, int seat);
    void sitDown(int table, int seat);
    // Turns the room connection into the game connection.
    void StartGame() { reqGameVersion(); }
    void reqGameVersion();
    void reqPlayerConnect();
    int LeaveGame();

    void sendHeartBeat() override;
    void OnSocketClose(void* socket, int code) override;
    void OnMessageBoxNotify(int box, int button) override;

private:
    using Place = ZQProtocol::V10::Game::RoomClient::Place;

    // What this visit is for. It decides what follows the room login, whether a refused room makes way for another,
    // whether a pop-up is read as hints, and whether anybody waits to hear of a refusal.
    enum class Visit : std::uint8_t {
        Chosen,         // the user picked the room, or reconnects to it
        QuickStart,     // any table, in this room or the next
        Score,          // the site screen's own visit for the user's score, which nobody waits for
        RelinkedScore,  // the same, reconnected by the player, who now waits for it
        Retired,        // let go by the facade; the heartbeat may already beat for the next room
    };

    std::span<const Route> Routes() const override;

    bool IsScoreVisit() const { return m_visit == Visit::Score || m_visit == Visit::RelinkedScore; }
    // Whether the user did not pick this room.
    bool IsAutomaticVisit() const { return m_visit == Visit::QuickStart || IsScoreVisit(); }
    // Whether a screen waits for what comes of the visit, so that a refusal is news to somebody.
    bool IsAwaited() const { return m_visit != Visit::Score && m_visit != Visit::Retired; }
    // A queue request is answered, if at all, by a pop-up of hints. Only a chosen room reads it, but a quick start
    // that is reconnected becomes one, and then reads the hint that its earlier request still waits for.
    void AwaitHint() { m_hintPending = true; }
    void Connect();
    DWORD RoomId() const;
    void JoinQueue(DWORD roomId);
    void StopHeartBeat();
    // False when there is no other room to try.
    bool changeRoom();

    void OnKey(const ZQProtocol::V10::Encrypt::RespKey& reply);
    void OnVersionChecked(const ZQProtocol::V10::RespCheckClientVer& reply);
    void OnPlayerData(const ZQProtocol::V10::Game::RoomClient::PlayerData& reply);
    void OnRoomInfo(const ZQProtocol::V10::Game::RoomClient::RespRoomInfo& reply);
    void OnJoinRoom(const ZQProtocol::V10::Game::RoomClient::RespJoinRoom& reply);
    void OnJoinQueue(const ZQProtocol::V10::Game::RoomClient::RespUserJoinQueue& reply);
    void OnRoomEntered(const ZQProtocol::V10::Game::RoomClient::EnterRoomFinish& push);
    void OnPlayerProps(const ZQProtocol::V10::Game::RoomClient::RespPlayerPropsData& reply);
    void OnPlayerAct(const ZQProtocol::V10::Game::RoomClient::RespPlayerAct& reply);
    void OnBatchMarker();
    void OnPopup(const ZQProtocol::V10::PopupMsgBox& push);
    bool ShowHints(const std::string& text);

    void OnRoomPlayerCount(const ZQProtocol::V10::Game::RoomClient::RoomPlayerCount& push);
    void OnTableInfo(const ZQProtocol::V10::Game::RoomClient::TableInfo& push);
    void OnTableState(const ZQProtocol::V10::Game::RoomClient::TableState& push);
    void OnPlayerInfo(const ZQProtocol::V10::Game::RoomClient::PlayerInfo& push);
    void OnPlayerState(const ZQProtocol::V10::Game::RoomClient::PlayerStateInfo& push);
    void OnPlayerNumbers(const ZQProtocol::V10::Game::RoomClient::PlayerNumInfo& push);
    void OnPlayerSpeed(const ZQProtocol::V10::Game::RoomClient::ReportSpeed& push);
    void OnPlayerLeftRoom(const ZQProtocol::V10::Game::RoomClient::UserLeaveRoom& push);
    void OnSeatChanged(const ZQProtocol::V10::Game::RoomClient::ChangeSeatInTable& push);
    void OnAttributes(const ZQProtocol::V10::Game::RoomClient::RptAttUpdate& push);
    void OnTimedProps(const ZQProtocol::V10::Game::RoomClient::OtherTimeProps& push);

    void OnTableStarted();
    void OnGameConnected(const ZQProtocol::V10::Game::GameClient::RespPlayerConnect& reply);
    void OnGameMessage(const char* body, int length);
    void OnChat(const char* body, int length);
    void OnPlayerLeftGame();

    void ReportRoom(int code, const std::string& message);
    void ReportTable(std::uint16_t tableId);
    void ReportPlace(Place place);

    // Where the search for another room last began.
    static inline int _roomIndex = 0;

    bool m_inBatch = false;
    // The last room info, table info or player info.
    std::int16_t m_lastTrackedReply = 0;
    std::string m_roomId;
    std::string m_port;
    std::string m_address;
    Visit m_visit;
    // A queue request was sent, and no pop-up of hints has been read since.
    bool m_hintPending = false;
};
