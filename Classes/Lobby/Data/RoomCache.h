// What the room server has pushed about its rooms, tables and players. Positions count from 0 in ascending id order.
// A lookup that finds nothing gives an empty record or -1, and an update of something unknown does nothing.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "Lobby/Protocol/RoomRecords.h"

class RoomCache {
public:
    using PlayerId = ZQProtocol::V10::Game::RoomClient::PlayerId;
    using PlayerInfo = ZQProtocol::V10::Game::RoomClient::PlayerInfo;
    using RoomInfoRecord = ZQProtocol::V10::Game::RoomClient::RoomInfoRecord;
    using TableInfo = ZQProtocol::V10::Game::RoomClient::TableInfo;
    // The brand id in the upper half, the numeric id in the lower.
    using PlayerKey = std::int64_t;
    // A room counts its players in 16 bits. Records of players beyond that are dropped, so that a server cannot grow
    // the cache without end; but the user's own take the place of another player's, as the screens show the user.
    static constexpr std::size_t kMaxPlayers = 0xFFFF;

    virtual ~RoomCache() = default;

    // Only cachePlayer replaces a record that is already there.
    void cacheRoomInfo(const RoomInfoRecord& room);
    void updateRoomState(const ZQProtocol::V10::Game::RoomClient::RoomPlayerCount& push);
    RoomInfoRecord roomInfoForID(std::uint32_t id) const;
    int getRoomIndex4Id(std::uint32_t id) const;

    void cacheTableInfo(const TableInfo& table);
    void updateTableState(const ZQProtocol::V10::Game::RoomClient::TableState& push);
    TableInfo tableInfoForID(std::uint16_t id) const;
    int tableIndexForId(std::uint16_t id) const;
    TableInfo tableInfoForIndex(int index) const;
    std::map<std::uint16_t, TableInfo> tableInfo() const { return m_tables; }
    int GetFirtTableSeatCount() const { return tableInfoForIndex(0).chairCount; }
    int GetTableCount() const { return static_cast<int>(m_tables.size()); }

    void cachePlayer(const PlayerInfo& player);
    void updatePlayerState(const ZQProtocol::V10::Game::RoomClient::PlayerStateInfo& push);
    void updatePlayerNumeric(const ZQProtocol::V10::Game::RoomClient::PlayerNumInfo& push);
    void updatePlayerSpeed(const ZQProtocol::V10::Game::RoomClient::ReportSpeed& push);
    PlayerInfo playerInfoForBrand(std::uint32_t brandId, std::uint32_t numericId) const;
    PlayerInfo GetPlayerForBrandId(std::uint32_t brandId, std::uint32_t numericId) const;
    // The table is numbered from 1.
    PlayerInfo playerInfoInTableSeat(int table, int seat) const;
    std::map<PlayerKey, PlayerInfo> playerInfo() const { return m_players; }

    void cachePropsInfo(const ZQProtocol::V10::Game::RoomClient::RptAttUpdate& push);
    void cacheTimePropsInfo(const ZQProtocol::V10::Game::RoomClient::OtherTimeProps& push);

    // "Dump" throws away.
    void dumpInfoForBrandID(std::uint32_t brandId, std::uint32_t numericId);
    void dumpTableAndPlayerInfo();
    void dumpAllInfo();

    void printRoomInfo() const;
    void printTableInfo() const;
    void printPlayerInfo() const;
    void printPropsInfo() const;
    void printTimePropsInfo() const;

protected:
    // The player whose records are always kept.
    virtual PlayerId KeptPlayer() const = 0;

private:
    using Place = ZQProtocol::V10::Game::RoomClient::Place;
    // The table in the upper bits and the seat in the lowest byte, so that a seat's players lie together in key order.
    using SeatedPlayer = std::pair<std::uint32_t, PlayerKey>;

    static SeatedPlayer SeatOf(Place place, PlayerKey key);
    void MovePlayer(PlayerKey key, Place from, Place to);
    void ForgetPlayer(PlayerKey key);
    // Whether a new record of `key` may go into the map. A full map takes only the user's, after `evict` has removed
    // its last other record, and says that it is full once each time it fills.
    template <class Map, class Evict>
    bool MakeRoom(const Map& map, PlayerKey key, bool& toldFull, const char* what, Evict evict) const;
    template <class Map>
    void CacheOnce(Map& map, const typename Map::mapped_type& record, bool& toldFull, const char* what);

    std::map<std::uint32_t, RoomInfoRecord> m_rooms;
    std::map<std::uint16_t, TableInfo> m_tables;
    std::map<PlayerKey, PlayerInfo> m_players;
    std::map<PlayerKey, ZQProtocol::V10::Game::RoomClient::RptAttUpdate> m_attributes;
    std::map<PlayerKey, ZQProtocol::V10::Game::RoomClient::OtherTimeProps> m_timedProps;
    // Every cached player by where they sit, for the screens that ask by seat.
    std::set<SeatedPlayer> m_seats;
    bool m_toldPlayersFull = false;
    bool m_toldAttributesFull = false;
    bool m_toldTimedPropsFull = false;
};
