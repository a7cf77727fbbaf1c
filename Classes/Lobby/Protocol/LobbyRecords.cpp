/*
 * Converts the lobby server's records to and from the wire, with one stream operator for each
 * record type. Writers cut texts to their limits and put the fields out in wire order. Readers
 * reset the record first, so that a reused one keeps nothing of an earlier message, and then fill
 * it field by field. A count or length that sizes a container is checked or capped before the
 * container grows. The login record also gets a digest computed from some of its own fields.
 */
#include "Lobby/Protocol/LobbyRecords.h"

#include <algorithm>

#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Protocol/Fields.h"
#include "Platform/ServiceSettings.h"

namespace ZQProtocol::V10::LobbyVN {

using V10::operator<<;
using V10::operator>>;

namespace {

constexpr std::size_t kCheckTextLength = 5;
constexpr std::size_t kMaxFileName = 259;
constexpr int kMaxFileEntries = 50;
constexpr std::uint32_t kMaxChunk = 3000;

// Writes the configured check text, the user name, the screen height and the identity into a
// scratch buffer and hashes them. The record receives only the resulting 16 bytes; the check text
// itself is not among its fields.
Digest CheckDigest(const PlayerConnect& record) {
    // The limits allow 5 + 50 + 4 + 200 = 259 bytes of content, so 41 bytes are left for what the
    // text format adds.
    std::array<char, 300> scratch{};
    bostream out;
    out.attach(scratch.data(), scratch.size());
    // The user name and identity are cut exactly as in the record. With another limit here, the
    // digest would cover a text that differs from the one sent.
    out << Cut(platform::Settings().lobbyCheckText, kCheckTextLength) << Cut(record.userName, kMaxAccountText)
        << record.screenHeight << Cut(record.identity, kMaxIdentity);
    // Hashes only the bytes written, not the unused zeros after them.
    return CZqEncrypt::md5Data({scratch.data(), static_cast<std::size_t>(out.length())});
}

}  // namespace

bostream& operator<<(bostream& out, const PlayerConnect& record) {
    return out << record.clientKind << record.loginKind << record.brandId << Cut(record.userName, kMaxAccountText)
               << Cut(record.password, kMaxAccountText) << Cut(record.identity, kMaxIdentity) << record.systemVersion
               << record.reservedValue << record.reservedFlag << record.areaTypeId << record.screenWidth
               << record.screenHeight << record.reserved << Cut(record.extraText, 200) << CheckDigest(record)
               << Cut(record.secondExtraText, 100);
}

bostream& operator<<(bostream& out, const ReqTempSessionID& record) {
    return out << record.brandId << record.reserved << record.roomSession << Cut(record.userId, kMaxAccountText)
               << Cut(record.identity, kMaxIdentity) << record.anonymous;
}

bostream& operator<<(bostream& out, const ReqAutoUpdateList& record) {
    return out << record.brandId << record.reserved;
}

bostream& operator<<(bostream& out, const ReqCheckVersion& record) {
    return out << record.brandId << record.areaTypeId << record.version;
}

bostream& operator<<(bostream& out, const ReqFileVer& record) {
    return out << record.brandId << record.areaTypeId;
}

bostream& operator<<(bostream& out, const ReqFile& record) {
    return out << record.listValue << record.brandId << record.areaTypeId << record.entryValue;
}

bostream& operator<<(bostream& out, const ReqLobbyPlayerLeave& record) {
    return out << record.brandId << record.numericId << record.roomSession;
}

bistream& operator>>(bistream& in, PlayerData& record) {
    record.reset();
    in >> record.result >> record.numericId >> Text{record.userId, kMaxAccountText} >>
        Text{record.platformId, kMaxAccountText} >> Text{record.platformNumericId, kMaxAccountText} >>
        Text{record.nickname, 20} >> record.sex >> record.head >> record.rights >> record.roomSession;
    in >> record.limited >> record.protection >> record.usedTime >> record.usedDays >> record.level;
    // Nothing here depends on the result: the message and the fields after it are read for a
    // successful login too.
    return in >> Text{record.errorMessage, 100} >> record.vipId >> record.areaTypeId >> Text{record.extraText, 254} >>
           record.extraValueA >> record.extraValueB;
}

bistream& operator>>(bistream& in, RespTempSessionID& record) {
    record.reset();
    return in >> record.result >> record.session >> record.extraValue;
}

bistream& operator>>(bistream& in, RespCheckVersion& record) {
    record.reset();
    return in >> record.result >> record.extraValue;
}

bistream& operator>>(bistream& in, RespFileVer& record) {
    record.reset();
    std::int16_t count = 0;
    in >> record.listValue >> count;
    // The count comes from the wire and is signed. Without the check, a negative one would become
    // a huge size in the resize; 0 is fine and gives an empty list.
    if (count < 0 || count > kMaxFileEntries) throw zqproexception{};
    record.entries.resize(count);
    for (FileEntry& entry : record.entries) {
        in >> entry.checkBytes >> entry.size >> entry.extraValue >> entry.entryValue >> Text{entry.name, kMaxFileName};
    }
    return in;
}

bistream& operator>>(bistream& in, RespFile& record) {
    record.reset();
    std::uint32_t length = 0;
    in >> record.result >> Text{record.name, kMaxFileName} >> record.chunkCount >> record.chunkIndex >> length;
    // The cap bounds the allocation whatever the message claims: a length of 1200 gives 1200
    // bytes, and anything above 3000 gives 3000.
    record.chunk.resize(std::min(length, kMaxChunk));
    // Reads straight into the string's own storage, so the resize has to come first.
    in.read(record.chunk.data(), record.chunk.size());
    return in;
}

}  // namespace ZQProtocol::V10::LobbyVN
