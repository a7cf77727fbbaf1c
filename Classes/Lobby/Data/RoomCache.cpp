#include "Lobby/Data/RoomCache.h"

#include <iterator>
#include <limits>
#include <utility>

#include "Engine/System/Log.h"

using namespace ZQProtocol::V10::Game::RoomClient;

namespace {

RoomCache::PlayerKey KeyOf(PlayerId player) {
    return static_cast<RoomCache::PlayerKey>(std::uint64_t{player.brandId} << 32 | player.numericId);
}

template <class Map>
auto* Find(Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Key, class Value>
Value CopyOrEmpty(const std::map<Key, Value>& map, Key key) {
    const Value* found = Find(map, key);
    return found ? *found : Value();
}

template <class Key, class Value>
int PositionOf(const std::map<Key, Value>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? -1 : static_cast<int>(std::distance(map.begin(), found));
}

}  // namespace

void RoomCache::cacheRoomInfo(const RoomInfoRecord& room) {
    m_rooms.emplace(room.roomId, room);
}

void RoomCache::updateRoomState(const RoomPlayerCount& push) {
    if (RoomInfoRecord* room = Find(m_rooms, push.roomId)) {
        room->players = static_cast<std::uint16_t>((push.isChange ? room->players : 0) + push.count);
    }
}

RoomInfoRecord RoomCache::roomInfoForID(std::uint32_t id) const {
    return CopyOrEmpty(m_rooms, id);
}

int RoomCache::getRoomIndex4Id(std::uint32_t id) const {
    return PositionOf(m_rooms, id);
}

void RoomCache::cacheTableInfo(const TableInfo& table) {
    m_tables.emplace(table.tableId, table);
}

void RoomCache::updateTableState(const TableState& push) {
    if (TableInfo* table = Find(m_tables, push.tableId)) {
        table->state = push.state;
        table->hasPassword = push.hasPassword;
        table->owner = push.owner;
    }
}

TableInfo RoomCache::tableInfoForID(std::uint16_t id) const {
    return CopyOrEmpty(m_tables, id);
}

int RoomCache::tableIndexForId(std::uint16_t id) const {
    return PositionOf(m_tables, id);
}

TableInfo RoomCache::tableInfoForIndex(int index) const {
    return index >= 0 && index < GetTableCount() ? std::next(m_tables.begin(), index)->second : TableInfo();
}

RoomCache::SeatedPlayer RoomCache::SeatOf(Place place, PlayerKey key) {
    return {std::uint32_t{place.table} << 8 | place.seat, key};
}

void RoomCache::MovePlayer(PlayerKey key, Place from, Place to) {
    m_seats.erase(SeatOf(from, key));
    m_seats.insert(SeatOf(to, key));
}

void RoomCache::ForgetPlayer(PlayerKey key) {
    if (const PlayerInfo* player = Find(m_players, key)) m_seats.erase(SeatOf(player->place, key));
    m_players.erase(key);
}

template <class Map, class Evict>
bool RoomCache::MakeRoom(const Map& map, PlayerKey key, bool& toldFull, const char* what, Evict evict) const {
    if (map.size() < kMaxPlayers) {
        toldFull = false;
        return true;
    }
    if (!std::exchange(toldFull, true)) {
        engine::LogError("The room's %s are full: no more than %zu are kept", what, kMaxPlayers);
    }
    if (map.empty() || key != KeyOf(KeptPlayer())) return false;
    evict(std::prev(map.end())->first);
    return true;
}

// An existing record stays unchanged.
template <class Map>
void RoomCache::CacheOnce(Map& map, const typename Map::mapped_type& record, bool& toldFull, const char* what) {
    const PlayerKey key = KeyOf(record.player);
    if (map.contains(key)) return;
    if (MakeRoom(map, key, toldFull, what, [&map](PlayerKey evicted) { map.erase(evicted); })) map.emplace(key, record);
}

void RoomCache::cachePlayer(const PlayerInfo& player) {
    const PlayerKey key = KeyOf(player.player);
    if (PlayerInfo* cached = Find(m_players, key)) {
        MovePlayer(key, cached->place, player.place);
        *cached = player;
    } else if (MakeRoom(m_players, key, m_toldPlayersFull, "players",
                        [this](PlayerKey evicted) { ForgetPlayer(evicted); })) {
        m_players.emplace(key, player);
        m_seats.insert(SeatOf(player.place, key));
    }
}

void RoomCache::updatePlayerState(const PlayerStateInfo& push) {
    const PlayerKey key = KeyOf(push.player);
    if (PlayerInfo* player = Find(m_players, key)) {
        MovePlayer(key, player->place, push.place);
        player->state = push.state;
        player->place = push.place;
    }
}

void RoomCache::updatePlayerNumeric(const PlayerNumInfo& push) {
    if (PlayerInfo* player = Find(m_players, KeyOf(push.player))) player->numbers = push.numbers;
}

void RoomCache::updatePlayerSpeed(const ReportSpeed& push) {
    if (PlayerInfo* player = Find(m_players, KeyOf(push.player))) player->netSpeed = push.netSpeed;
}

PlayerInfo RoomCache::playerInfoForBrand(std::uint32_t brandId, std::uint32_t numericId) const {
    return CopyOrEmpty(m_players, KeyOf({brandId, numericId}));
}

PlayerInfo RoomCache::GetPlayerForBrandId(std::uint32_t brandId, std::uint32_t numericId) const {
    return playerInfoForBrand(brandId, numericId);
}

// Of the players at one seat, the first in key order.
PlayerInfo RoomCache::playerInfoInTableSeat(int table, int seat) const {
    constexpr int kMaxTable = std::numeric_limits<std::uint16_t>::max();
    constexpr int kMaxSeat = std::numeric_limits<std::uint8_t>::max();
    if (table < 0 || table > kMaxTable || seat < 0 || seat > kMaxSeat) return {};
    const Place place{static_cast<std::uint16_t>(table), static_cast<std::uint8_t>(seat)};
    const SeatedPlayer first = SeatOf(place, std::numeric_limits<PlayerKey>::min());
    const auto found = m_seats.lower_bound(first);
    if (found == m_seats.end() || found->first != first.first) return {};
    return CopyOrEmpty(m_players, found->second);
}

void RoomCache::cachePropsInfo(const RptAttUpdate& push) {
    CacheOnce(m_attributes, push, m_toldAttributesFull, "players' attributes");
}

void RoomCache::cacheTimePropsInfo(const OtherTimeProps& push) {
    CacheOnce(m_timedProps, push, m_toldTimedPropsFull, "players' timed props");
}

void RoomCache::dumpInfoForBrandID(std::uint32_t brandId, std::uint32_t numericId) {
    const PlayerKey key = KeyOf({brandId, numericId});
    ForgetPlayer(key);
    m_attributes.erase(key);
    m_timedProps.erase(key);
}

void RoomCache::dumpTableAndPlayerInfo() {
    m_tables.clear();
    m_players.clear();
    m_seats.clear();
    m_attributes.clear();
    m_timedProps.clear();
}

void RoomCache::dumpAllInfo() {
    m_rooms.clear();
    dumpTableAndPlayerInfo();
}

void RoomCache::printRoomInfo() const {
    for (const auto& [id, room] : m_rooms) {
        engine::Log("[GameDataCache] 房间信息");
        engine::Log("room %u \"%s\": mode %d, play type %d, %d tables of %d, %d of %d players", id, room.name.c_str(),
                    room.mode, room.playType, room.tableCount, room.seatsPerTable, room.players, room.maxPlayers);
    }
}

void RoomCache::printTableInfo() const {
    for (const auto& [id, table] : m_tables) {
        engine::Log("[GameDataCache] 桌子信息");
        engine::Log("table %d: state %d, style %d, password %d, %d chairs, owner %u/%u", id, table.state, table.style,
                    table.hasPassword, table.chairCount, table.owner.player.brandId, table.owner.player.numericId);
    }
}

void RoomCache::printPlayerInfo() const {
    for (const auto& [key, info] : m_players) {
        const PlayerNumbers& numbers = info.numbers;
        engine::Log("[GameDataCache] 玩家信息");
        engine::Log("player %u/%u \"%s\": state %d, table %d, seat %d, net speed %d", info.player.brandId,
                    info.player.numericId, info.nickname.c_str(), info.state, info.place.table, info.place.seat,
                    info.netSpeed);
        engine::Log("silver %lld, score %lld, experience %d, won %d, lost %d, drawn %d, escaped %d",
                    static_cast<long long>(numbers.silver), static_cast<long long>(numbers.score), numbers.experience,
                    numbers.wins, numbers.losses, numbers.draws, numbers.escapes);
    }
}

void RoomCache::printPropsInfo() const {
    for (const auto& [key, record] : m_attributes) {
        engine::Log("[GameDataCache] 属性信息");
        engine::Log("player %u/%u: charm %d, contribution %d", record.player.brandId, record.player.numericId,
                    record.charm, record.contribution);
        for (const std::int32_t attribute : record.attributes) engine::Log("attribute %d", attribute);
    }
}

void RoomCache::printTimePropsInfo() const {
    for (const auto& [key, record] : m_timedProps) {
        engine::Log("[GameDataCache] 时效信息");
        engine::Log("player %u/%u", record.player.brandId, record.player.numericId);
        for (const TimedProp& prop : record.timedProps) engine::Log("prop %d until %u", prop.id, prop.expiry);
    }
}
