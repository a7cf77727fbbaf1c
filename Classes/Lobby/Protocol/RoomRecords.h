// The records of the room server, which queues and seats the players. Tables are numbered from 1 on the wire.
#pragma once

#include <string>
#include <vector>

#include "Lobby/Protocol/CommonRecords.h"

namespace ZQProtocol::V10::Game::RoomClient {

// The id that goes with RespUserJoinQueue is CMDT_RESPJOINQUEUE, without the USER that its request
// has in CMDT_REQUSERJOINQUEUE. The records that are read do not know their id, so a wrong pairing
// would not show at compile time.
enum : std::int16_t {
    CMDT_PLAYERCONNECT = 11001,
    CMDT_PLAYERDATA = 11002,
    CMDT_REQROOMINFO = 11003,
    CMDT_RESPROOMINFO = 11004,
    CMDT_REQJOINROOM = 11007,
    CMDT_RESPJOINROOM = 11008,
    CMDT_PLAYERINFO = 11009,
    CMDT_ROOMPLAYERCOUNT = 11012,
    CMDT_STARTGAME = 11013,
    CMDT_TABLEINFO = 11014,
    CMDT_TABLESTATE = 11015,
    CMDT_REQPLAYERACT = 11016,
    CMDT_RESPPLAYERACT = 11017,
    CMDT_CHANGESEATINTABLE = 11020,
    CMDT_REPORTSPEED = 11021,
    CMDT_PLAYERSTATEINFO = 11027,
    CMDT_PLAYERNUMINFO = 11028,
    CMDT_USERLEAVEROOM = 11038,
    CMDT_ENTERROOMFINISH = 11041,
    CMDT_REQPLAYERPROPSDATA = 11050,
    CMDT_RESPPLAYERPROPSDATA = 11051,
    CMDT_RPTATTUPDATE = 11054,
    CMDT_OTHERTIMEPROPS = 11055,
    CMDT_REQUSERJOINQUEUE = 11351,
    CMDT_RESPJOINQUEUE = 11352,
};

// The readers pass these limits to their lists. The one for attributes serves RespPlayerPropsData
// and RptAttUpdate, the one for timed props RespPlayerPropsData and OtherTimeProps.
inline constexpr std::size_t kMaxAttributes = 10;
inline constexpr std::size_t kMaxProps = 99;
inline constexpr std::size_t kMaxTimedProps = 10;

struct PlayerId {
    // Players are equal only if both numbers match, so the same numericId under two brands means
    // two players. The order compares the brand first: {1, 9} comes before {2, 3}. This also
    // provides the equality operator and lets the type be a key in ordered containers.
    auto operator<=>(const PlayerId&) const = default;

    std::uint32_t brandId = 0;
    std::uint32_t numericId = 0;
};

struct Place {
    // Compares table and seat. No order is defined, so a std::map with Place as its key would need
    // its own comparator.
    bool operator==(const Place&) const = default;

    // Kept as on the wire, from 1, so the default 0 is no table. The IRoom callbacks count from 0:
    // table 1 here is index 0 there.
    std::uint16_t table = 0;
    std::uint8_t seat = 0;
};

// PlayerInfo and PlayerNumInfo both contain this block and share its reader, so a change to it
// alters the layout of both messages.
struct PlayerNumbers {
    std::int64_t silver = 0;
    std::int64_t score = 0;
    std::int32_t experience = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t draws = 0;
    std::int32_t escapes = 0;
};

struct Prop {
    std::int32_t id = 0;
    std::int32_t count = 0;
};

// As large on the wire as Prop, but the second number is an unsigned expiry in place of a count.
// The separate type makes the list pick the matching reader.
struct TimedProp {
    std::int32_t id = 0;
    std::uint32_t expiry = 0;
};

// The writer adds the check digest.
struct PlayerConnect : Request<PlayerConnect, CMDT_PLAYERCONNECT, 380> {
    // The members stand in the order of the image that is hashed for the digest. Reordering them
    // changes neither image nor wire, since the writers name every field; a new member has to be
    // added to both by hand.
    std::uint8_t anonymous = 0;
    PlayerId player;
    // The writer cuts this to 50 for both the wire and the digest; the member itself keeps its
    // full length.
    std::string userId;
    std::string secondName;
    SessionId roomSession{};
    std::string thirdText;
    std::string deviceName;
    std::uint8_t platform = 0;
    std::int32_t systemVersion = 0;
};

// The fields take only 5 bytes, so the 12 is a bound and not the exact frame size.
struct ReqRoomInfo : Request<ReqRoomInfo, CMDT_REQROOMINFO, 12> {
    std::uint32_t roomId = 0;
    std::uint8_t detail = 0;
};

// The room and the two reserved numbers make 12 bytes of the 16.
struct ReqJoinRoom : Request<ReqJoinRoom, CMDT_REQJOINROOM, 16> {
    std::uint32_t roomId = 0;
    std::array<std::uint32_t, 2> reserved{};
};

// At most 1 + 2 + 1 + 50 = 54 bytes of content, within the 60 of the frame.
struct ReqPlayerAct : Request<ReqPlayerAct, CMDT_REQPLAYERACT, 60> {
    std::uint8_t act = 0;
    Place place;
    std::string text;
};

struct ReqPlayerPropsData : Request<ReqPlayerPropsData, CMDT_REQPLAYERPROPSDATA, 8> {
    std::int32_t kind = 0;
};

struct ReqUserJoinQueue : Request<ReqUserJoinQueue, CMDT_REQUSERJOINQUEUE, 8> {
    // 0 asks for any table.
    std::uint32_t roomId = 0;
};

// A reply's result is 0 for success; only the result 1 comes with a box.
struct PlayerData : Record<PlayerData> {
    std::uint8_t result = 0;
    // Read for every result; only the box depends on it.
    PlayerId player;
    // Has the 32-byte type of the session in the game server's PlayerConnect, not the 16-byte one
    // of roomSession.
    GameSessionId gameSession{};
    MsgBox box;
};

// Is no Record itself: it is read as part of RespRoomInfo, whose reset clears it along with the
// rest.
struct RoomInfoRecord {
    std::uint32_t roomId = 0;
    std::string name;
    std::int16_t mode = 0;
    std::uint8_t isTest = 0;
    std::uint8_t playType = 0;
    std::uint8_t tableStyle = 0;
    std::int16_t tableCount = 0;
    std::int16_t seatsPerTable = 0;
    std::uint16_t maxPlayers = 0;
    std::uint16_t players = 0;
    std::string welcome;
    std::string advertisement;
    std::string roomEntryRule;
    std::string roomLeaveRule;
    std::string tableEntryRule;
    std::string tableLeaveRule;
};

struct RespRoomInfo : Record<RespRoomInfo> {
    std::uint8_t result = 0;
    std::int16_t firstValue = 0;
    std::int16_t gameId = 0;
    std::int16_t thirdValue = 0;
    RoomInfoRecord room;
    MsgBox box;
    // Older servers stop before any of these.
    std::string extraTextA;
    std::array<std::uint16_t, 2> extraPair{};
    std::string extraTextB;
    std::int32_t extraValue = 0;
    std::string lastText;
};

// Both extra values lie before the box and are read for every result.
struct RespJoinRoom : Record<RespJoinRoom> {
    std::uint8_t result = 0;
    std::uint8_t extraValueA = 0;
    std::uint32_t extraValueB = 0;
    MsgBox box;
};

struct EnterRoomFinish : Record<EnterRoomFinish> {
    std::uint32_t roomId = 0;
};

// The reader allows 50 for the account but only 20 for the nickname and bhname.
struct PlayerInfo : Record<PlayerInfo> {
    PlayerId player;
    std::string account;
    std::string nickname;
    std::int32_t rights = 0;
    std::uint8_t sex = 0;
    PlayerNumbers numbers;
    std::int32_t bhid = 0;
    std::string bhname;
    std::int16_t state = 0;
    Place place;
    std::int16_t netSpeed = 0;
    std::int32_t headId = 0;
    std::int32_t vip = 0;
    std::uint32_t terminalType = 0;
    std::uint32_t hardwareMark = 0;
    std::uint32_t face = 0;
    // Older servers stop before any of these.
    std::int64_t extraValueA = 0;
    std::string extraText;
    std::int32_t extraValueB = 0;
};

struct RoomPlayerCount : Record<RoomPlayerCount> {
    // When set, the count is to be added to the room's.
    std::uint8_t isChange = 0;
    std::uint32_t roomId = 0;
    // Signed, because a change can be negative: with isChange set, -3 turns 120 players into 117.
    // Without it, the number stands for itself.
    std::int16_t count = 0;
};

// The message holds a player only when isOwned is set. Otherwise the player is {0, 0}, so test the
// flag and not the numbers.
struct TableOwner {
    std::uint8_t isOwned = 0;
    PlayerId player;
};

// Describes a table in full, with its style, chair count and rules, which TableState lacks.
struct TableInfo : Record<TableInfo> {
    std::uint16_t tableId = 0;
    std::uint8_t state = 0;
    std::uint8_t style = 0;
    std::uint8_t hasPassword = 0;
    std::uint8_t chairCount = 0;
    std::string entryRule;
    std::string gameRule;
    std::string lookerRule;
    TableOwner owner;
    // Limited to 67 and optional: it stays empty when the message ends after the owner.
    std::string lastText;
};

// The short form of TableInfo. It says nothing about style, chairs or rules, so applying it to a
// known table must leave those as they are.
struct TableState : Record<TableState> {
    std::uint16_t tableId = 0;
    std::uint8_t state = 0;
    std::uint8_t hasPassword = 0;
    TableOwner owner;
    std::string lastText;
};

// On success this is a single byte on the wire; the box follows only for the result 1.
struct RespPlayerAct : Record<RespPlayerAct> {
    std::uint8_t result = 0;
    MsgBox box;
};

// The wire alternates the two pairs: first value, first place, second value, second place.
struct ChangeSeatInTable : Record<ChangeSeatInTable> {
    std::uint32_t firstValue = 0;
    Place firstPlace;
    std::uint32_t secondValue = 0;
    Place secondPlace;
};

// The player comes last on the wire, after the speed, while PlayerInfo starts with it.
struct ReportSpeed : Record<ReportSpeed> {
    std::int16_t netSpeed = 0;
    PlayerId player;
};

struct PlayerStateInfo : Record<PlayerStateInfo> {
    std::uint8_t state = 0;
    std::uint32_t extraValue = 0;
    Place place;
    PlayerId player;
};

struct PlayerNumInfo : Record<PlayerNumInfo> {
    PlayerNumbers numbers;
    PlayerId player;
    // May be absent from the message. It is then 0, which cannot be told from a 0 that was sent.
    std::int64_t extraValue = 0;
};

struct UserLeaveRoom : Record<UserLeaveRoom> {
    std::uint32_t extraValue = 0;
    PlayerId player;
};

// Has no box, and the lists are read whatever the result is. It names no player either, unlike
// RptAttUpdate and OtherTimeProps.
struct RespPlayerPropsData : Record<RespPlayerPropsData> {
    std::uint8_t result = 0;
    std::int32_t ingots = 0;
    std::int32_t charm = 0;
    std::int32_t contribution = 0;
    std::vector<std::int32_t> attributes;
    std::vector<Prop> props;
    std::vector<TimedProp> timedProps;
};

// Carries the charm, contribution and attributes of one named player, without the props.
struct RptAttUpdate : Record<RptAttUpdate> {
    PlayerId player;
    std::int32_t charm = 0;
    std::int32_t contribution = 0;
    std::vector<std::int32_t> attributes;
};

struct OtherTimeProps : Record<OtherTimeProps> {
    PlayerId player;
    std::vector<TimedProp> timedProps;
};

struct RespUserJoinQueue : Record<RespUserJoinQueue> {
    std::uint8_t result = 0;
    // Read as two separate numbers ahead of the box, with no count before them.
    std::array<std::int32_t, 2> extraValues{};
    MsgBox box;
};

// Only whole records can be streamed from outside. The operators for PlayerId, Place and the other
// parts are static in the source file, so a new record made of them needs its reader there.
bostream& operator<<(bostream& out, const PlayerConnect& record);
bostream& operator<<(bostream& out, const ReqRoomInfo& record);
bostream& operator<<(bostream& out, const ReqJoinRoom& record);
bostream& operator<<(bostream& out, const ReqPlayerAct& record);
bostream& operator<<(bostream& out, const ReqPlayerPropsData& record);
bostream& operator<<(bostream& out, const ReqUserJoinQueue& record);
bistream& operator>>(bistream& in, PlayerData& record);
bistream& operator>>(bistream& in, RespRoomInfo& record);
bistream& operator>>(bistream& in, RespJoinRoom& record);
bistream& operator>>(bistream& in, EnterRoomFinish& record);
bistream& operator>>(bistream& in, PlayerInfo& record);
bistream& operator>>(bistream& in, RoomPlayerCount& record);
bistream& operator>>(bistream& in, TableInfo& record);
bistream& operator>>(bistream& in, TableState& record);
bistream& operator>>(bistream& in, RespPlayerAct& record);
bistream& operator>>(bistream& in, ChangeSeatInTable& record);
bistream& operator>>(bistream& in, ReportSpeed& record);
bistream& operator>>(bistream& in, PlayerStateInfo& record);
bistream& operator>>(bistream& in, PlayerNumInfo& record);
bistream& operator>>(bistream& in, UserLeaveRoom& record);
bistream& operator>>(bistream& in, RespPlayerPropsData& record);
bistream& operator>>(bistream& in, RptAttUpdate& record);
bistream& operator>>(bistream& in, OtherTimeProps& record);
bistream& operator>>(bistream& in, RespUserJoinQueue& record);

}  // namespace ZQProtocol::V10::Game::RoomClient
