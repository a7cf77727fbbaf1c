// The records of the lobby server: login, sessions, versions and the room-list file.
#pragma once

#include <string>
#include <vector>

#include "Lobby/Protocol/Record.h"

namespace ZQProtocol::V10::LobbyVN {

// The ids are 16 bits wide, as the template parameter of Request expects. The room and game
// namespaces use some of the same names for other values: CMDT_PLAYERCONNECT is 10101 here, 11001
// for the room server and 11100 for the game server.
enum : std::int16_t {
    CMDT_PLAYERCONNECT = 10101,
    CMDT_PLAYERDATA = 10102,
    CMDT_REQTEMPSESSIONID = 10111,
    CMDT_RESPTEMPSESSIONID = 10112,
    CMDT_REQAUTOUPDATELIST = 10113,
    CMDT_RESPAUTOUPDATELIST = 10114,
    CMDT_REQCHECKVERSION = 10115,
    CMDT_RESPCHECKVERSION = 10116,
    CMDT_REQFILEVER = 10117,
    CMDT_RESPFILEVER = 10118,
    CMDT_REQFILE = 10119,
    CMDT_RESPFILE = 10120,
    CMDT_REQLOBBYPLAYERLEAVE = 10131,
    CMDT_RESPLOBBYPLAYERLEAVE = 10132,
};

// The longest user name, user id or password.
inline constexpr std::size_t kMaxAccountText = 50;
// The longest device identity, in hexadecimal digits.
inline constexpr std::size_t kMaxIdentity = 200;

// The writer adds the check digest.
struct PlayerConnect : Request<PlayerConnect, CMDT_PLAYERCONNECT, 668> {
    // These values travel as the single byte loginKind, so renumbering them would change the
    // protocol. They are not contiguous: 2 has no name.
    enum LoginKind : std::uint8_t { kOtherAccount = 0, kKelpAccount = 1, kAnonymous = 3 };

    std::uint8_t clientKind = 0;
    std::uint8_t loginKind = 0;
    std::uint32_t brandId = 0;
    // The user name, the identity and the screen height also enter the check digest. It is
    // computed while the record is written, so they must be final by then.
    std::string userName;
    std::string password;
    std::string identity;
    std::int32_t systemVersion = 0;
    std::uint32_t reservedValue = 0;
    std::uint8_t reservedFlag = 0;
    std::int32_t areaTypeId = 0;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::array<std::int32_t, 2> reserved{};
    std::string extraText;
    std::string secondExtraText;
};

// At most 4 + 4 + 16 + 50 + 200 + 1 = 275 bytes of content, which leaves 9 of the 284 for the
// header and the text format.
struct ReqTempSessionID : Request<ReqTempSessionID, CMDT_REQTEMPSESSIONID, 284> {
    std::int32_t brandId = 0;
    std::int32_t reserved = 0;
    SessionId roomSession{};
    std::string userId;
    std::string identity;
    std::uint8_t anonymous = 0;
};

// The brand and the two reserved numbers take 12 bytes; the reserved ones go out as zeros unless
// set.
struct ReqAutoUpdateList : Request<ReqAutoUpdateList, CMDT_REQAUTOUPDATELIST, 16> {
    std::int32_t brandId = 0;
    std::array<std::int32_t, 2> reserved{};
};

struct ReqCheckVersion : Request<ReqCheckVersion, CMDT_REQCHECKVERSION, 16> {
    std::uint32_t brandId = 0;
    std::uint32_t areaTypeId = 0;
    std::uint32_t version = 0;
};

// Two 4-byte fields make 8 bytes, and the header takes the other 4 of the 12.
struct ReqFileVer : Request<ReqFileVer, CMDT_REQFILEVER, 12> {
    std::int32_t brandId = 0;
    std::int32_t areaTypeId = 0;
};

// The fields take 4 + 4 + 4 + 2 = 14 bytes. The 20 is an upper bound for the frame, not its exact
// size.
struct ReqFile : Request<ReqFile, CMDT_REQFILE, 20> {
    std::int32_t listValue = 0;
    std::int32_t brandId = 0;
    std::int32_t areaTypeId = 0;
    std::int16_t entryValue = 0;
};

// Its fields take 4 + 4 + 16 = 24 of the 28 bytes.
struct ReqLobbyPlayerLeave : Request<ReqLobbyPlayerLeave, CMDT_REQLOBBYPLAYERLEAVE, 28> {
    std::int32_t brandId = 0;
    std::int32_t numericId = 0;
    SessionId roomSession{};
};

struct PlayerData : Record<PlayerData> {
    // A freshly reset record already holds kLoggedIn, since result starts at 0, so the result
    // means something only after a successful read.
    enum Result : std::uint8_t { kLoggedIn = 0, kMustFillUp = 2 };

    std::uint8_t result = 0;
    std::int32_t numericId = 0;
    std::string userId;
    std::string platformId;
    std::string platformNumericId;
    std::string nickname;
    std::uint8_t sex = 0;
    std::int32_t head = 0;
    std::int32_t rights = 0;
    // Has the same 16-byte type as roomSession in ReqTempSessionID and ReqLobbyPlayerLeave, which
    // can take it without conversion.
    SessionId roomSession{};
    std::int32_t limited = 0;
    std::int32_t protection = 0;
    std::int32_t usedTime = 0;
    std::int32_t usedDays = 0;
    std::int32_t level = 0;
    // Filled from the message whatever the result, so a text here is no sign of a failure by
    // itself.
    std::string errorMessage;
    std::int32_t vipId = 0;
    std::int32_t areaTypeId = 0;
    std::string extraText;
    std::uint32_t extraValueA = 0;
    std::int32_t extraValueB = 0;
};

struct RespTempSessionID : Record<RespTempSessionID> {
    std::uint8_t result = 0;
    SessionId session{};
    std::int32_t extraValue = 0;
};

struct RespCheckVersion : Record<RespCheckVersion> {
    // Four bytes wide, where the other results in this header take one. The width is part of the
    // wire layout.
    std::uint32_t result = 0;
    std::uint32_t extraValue = 0;
};

// The reader takes these fields in the order of declaration, once for each entry of RespFileVer.
struct FileEntry {
    Digest checkBytes{};
    // Of the compressed file.
    std::uint32_t size = 0;
    std::uint32_t extraValue = 0;
    std::int16_t entryValue = 0;
    std::string name;
};

// Has no result field. A message may list from 0 to 50 files; the reader throws on any other
// count.
struct RespFileVer : Record<RespFileVer> {
    std::int32_t listValue = 0;
    std::vector<FileEntry> entries;
};

// Holds one piece of a file. The reader keeps no state between pieces, so joining them by index
// and count is up to the caller.
struct RespFile : Record<RespFile> {
    std::uint8_t result = 0;
    std::string name;
    std::uint32_t chunkCount = 0;
    std::uint32_t chunkIndex = 0;
    // Raw bytes of at most 3000, which may include zeros, so its size() counts and not a
    // terminator.
    std::string chunk;
};

// Requests have only a writer and replies only a reader. A new field needs a matching step in the
// operator, or it is silently left out of the message.
bostream& operator<<(bostream& out, const PlayerConnect& record);
bostream& operator<<(bostream& out, const ReqTempSessionID& record);
bostream& operator<<(bostream& out, const ReqAutoUpdateList& record);
bostream& operator<<(bostream& out, const ReqCheckVersion& record);
bostream& operator<<(bostream& out, const ReqFileVer& record);
bostream& operator<<(bostream& out, const ReqFile& record);
bostream& operator<<(bostream& out, const ReqLobbyPlayerLeave& record);
bistream& operator>>(bistream& in, PlayerData& record);
bistream& operator>>(bistream& in, RespTempSessionID& record);
bistream& operator>>(bistream& in, RespCheckVersion& record);
bistream& operator>>(bistream& in, RespFileVer& record);
bistream& operator>>(bistream& in, RespFile& record);

}  // namespace ZQProtocol::V10::LobbyVN
