// The records of the game server, which carries the table's messages.
#pragma once

#include "Lobby/Protocol/Record.h"

namespace ZQProtocol::V10::Game::GameClient {

// The requests below carry their id as kCommand. The records that are read carry none, so the
// caller has to pick the type from the received id.
enum : std::int16_t {
    CMDT_PLAYERCONNECT = 11100,
    CMDT_PLAYERLEAVE = 11101,
    CMDT_RESP_PLAYERCONNECT = 11103,
    CMDT_PLAYERLEAVEEX_TOCLIENT = 11104,
    CMDT_GAME_TOCLIENT = 11200,
    CMDT_GAME_TOSERVER = 11201,
};

// The fields take 32 + 3 * 4 = 44 bytes, which leaves 4 of the 48 for the header.
struct PlayerConnect : Request<PlayerConnect, CMDT_PLAYERCONNECT, 48> {
    std::uint32_t roomId = 0;
    std::uint32_t brandId = 0;
    std::uint32_t numericId = 0;
    GameSessionId session{};
};

struct PlayerLeave : Request<PlayerLeave, CMDT_PLAYERLEAVE, 5> {};

struct RespPlayerConnect : Record<RespPlayerConnect> {
    std::uint8_t result = 0;
};

// The payload of both directions: a fixed buffer, of which the first length bytes count.
struct TableMessage {
    static constexpr int kMaxLength = 3072;
    // The signed parameter keeps a negative 16-bit length negative, so -1 is refused, while 0 and
    // 3072 both pass.
    static constexpr bool Fits(int length) { return length >= 0 && length <= kMaxLength; }

    std::int16_t id = 0;
    std::int16_t length = 0;
    std::array<char, kMaxLength> data{};
};

// The id and length take 2 bytes each and the data up to 3072, so 3076 of the 3080 bytes are
// fields.
struct ClientToServerMessage : TableMessage, Request<ClientToServerMessage, CMDT_GAME_TOSERVER, 3080> {};
struct ServerToClientMessage : TableMessage, Record<ServerToClientMessage> {};

bostream& operator<<(bostream& out, const PlayerConnect& record);
bostream& operator<<(bostream& out, const PlayerLeave& record);
bostream& operator<<(bostream& out, const ClientToServerMessage& record);
bistream& operator>>(bistream& in, RespPlayerConnect& record);
bistream& operator>>(bistream& in, ServerToClientMessage& record);

}  // namespace ZQProtocol::V10::Game::GameClient
