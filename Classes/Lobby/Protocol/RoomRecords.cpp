/*
 * Writes the requests to the room server and reads its replies, with one stream operator for each
 * record. Small operators for players, places, numbers, props and owners are the building blocks
 * that the record readers and their lists share. A reader resets its record, reads the fixed
 * fields in wire order and then takes the parts that not every message has. These are a box, when
 * the result is 1, and trailing fields, as long as bytes remain. The login request also carries a
 * digest, computed over a separate image of the record.
 */
#include "Lobby/Protocol/RoomRecords.h"

#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Protocol/Fields.h"

namespace ZQProtocol::V10::Game::RoomClient {

using V10::operator<<;
using V10::operator>>;

// These are static, not in an unnamed namespace, so that the field templates find them by their arguments.
static bistream& operator>>(bistream& in, PlayerId& player) {
    return in >> player.brandId >> player.numericId;
}

static bistream& operator>>(bistream& in, Place& place) {
    return in >> place.table >> place.seat;
}

static bistream& operator>>(bistream& in, PlayerNumbers& numbers) {
    return in >> Int64{numbers.silver} >> Int64{numbers.score} >> numbers.experience >> numbers.wins >>
           numbers.losses >> numbers.draws >> numbers.escapes;
}

static bistream& operator>>(bistream& in, Prop& prop) {
    return in >> prop.id >> prop.count;
}

static bistream& operator>>(bistream& in, TimedProp& prop) {
    return in >> prop.id >> prop.expiry;
}

static bistream& operator>>(bistream& in, TableOwner& owner) {
    in >> owner.isOwned;
    // The player follows only when the flag is set. Reading it for a free table would swallow 8
    // bytes of the fields behind it; instead the player keeps its zeros.
    return owner.isOwned ? in >> owner.player : in;
}

namespace {

constexpr std::size_t kMaxName = 50;
constexpr std::size_t kMaxShortName = 20;
constexpr std::size_t kMaxThirdText = 200;
constexpr std::size_t kMaxTableText = 67;

// Keeps the limit of 2000 in one place for the welcome, the advertisement, the rules and the long
// extra texts.
BoundedText LongText(std::string& text) {
    return {text, 2000};
}

// Takes any reply that has a result and a box. The result must have been read before the call,
// since it decides whether a box follows. For 0, 2 or any other value but 1, the stream does not
// move and the box stays as the reset left it.
bistream& ReadBoxOnRefusal(bistream& in, auto& reply) {
    constexpr std::uint8_t kRefusedWithBox = 1;
    return reply.result == kRefusedWithBox ? in >> reply.box : in;
}

// The server checks the digest of the record as it lies in its own memory, with the digest itself still zero.
Digest CheckDigest(const PlayerConnect& record) {
    // The last field ends at 356 + 4 = 360, and the 16 bytes of the digest complete the 376. The
    // zero fill matters, because padding, text endings and the digest's place are hashed too.
    std::array<char, 376> image{};
    bostream out;
    out.attach(image.data(), image.size());
    // Seeks to an absolute offset before each write, because the image has gaps that writing in
    // sequence would close.
    const auto at = [&out](long offset) -> bostream& {
        out.seekp(offset, bios::beg);
        return out;
    };
    // Copies the bare characters; the zeros already in the image end and pad the text.
    const auto textAt = [&at](long offset, std::string_view text) { at(offset).write(text.data(), text.size()); };

    at(0) << record.anonymous;
    // The flag before takes one byte, and three zero bytes align these numbers to offset 4.
    at(4) << record.player.brandId << record.player.numericId;
    // Each text has room for its limit and an ending zero: 12 + 51 = 63 and 63 + 51 = 114, then
    // 130 + 201 = 331 and 331 + 21 = 352. Changing a limit therefore moves all the offsets after
    // it.
    textAt(12, Cut(record.userId, kMaxName));
    textAt(63, Cut(record.secondName, kMaxName));
    // A byte array needs no alignment, so it starts right at 114 and ends at 130.
    at(114) << record.roomSession;
    textAt(130, Cut(record.thirdText, kMaxThirdText));
    textAt(331, Cut(record.deviceName, kMaxShortName));
    at(352) << record.platform;
    // The platform takes one byte at 352, and three bytes of padding bring this number to a
    // multiple of 4.
    at(356) << record.systemVersion;
    // Hashes all 376 bytes and not just those written, so that the zeros in the digest's place
    // count as well.
    return CZqEncrypt::md5Data({image.data(), image.size()});
}

}  // namespace

bostream& operator<<(bostream& out, const PlayerConnect& record) {
    // The wire order differs from the image: here the digest follows the session, there its place
    // is at the end. The text limits must stay the same in both, or the digest would no longer
    // match the texts sent.
    return out << record.anonymous << record.player.brandId << record.player.numericId << Cut(record.userId, kMaxName)
               << Cut(record.secondName, kMaxName) << record.roomSession << CheckDigest(record)
               << Cut(record.thirdText, kMaxThirdText) << Cut(record.deviceName, kMaxShortName) << record.platform
               << record.systemVersion;
}

bostream& operator<<(bostream& out, const ReqRoomInfo& record) {
    return out << record.roomId << record.detail;
}

bostream& operator<<(bostream& out, const ReqJoinRoom& record) {
    return out << record.roomId << record.reserved;
}

bostream& operator<<(bostream& out, const ReqPlayerAct& record) {
    // The table number goes out unchanged, so the caller must already count from 1.
    return out << record.act << record.place.table << record.place.seat << Cut(record.text, kMaxName);
}

bostream& operator<<(bostream& out, const ReqPlayerPropsData& record) {
    return out << record.kind;
}

bostream& operator<<(bostream& out, const ReqUserJoinQueue& record) {
    return out << record.roomId;
}

bistream& operator>>(bistream& in, PlayerData& record) {
    record.reset();
    in >> record.result >> record.player >> record.gameSession;
    // The player and the session come before the box and are read for a refusal too.
    return ReadBoxOnRefusal(in, record);
}

bistream& operator>>(bistream& in, RespRoomInfo& record) {
    record.reset();
    RoomInfoRecord& room = record.room;
    in >> record.result >> record.firstValue >> record.gameId >> record.thirdValue;
    in >> room.roomId >> BoundedText{room.name, kMaxName} >> room.mode >> room.isTest >> room.playType >>
        room.tableStyle >> room.tableCount >> room.seatsPerTable >> room.maxPlayers >> room.players;
    in >> LongText(room.welcome) >> LongText(room.advertisement) >> LongText(room.roomEntryRule) >>
        LongText(room.roomLeaveRule) >> LongText(room.tableEntryRule) >> LongText(room.tableLeaveRule);
    // The box lies before the trailing fields. If it were read later, its bytes would be taken for
    // extraTextA.
    ReadBoxOnRefusal(in, record);
    // The arguments are in wire order. A message that ends after extraTextA leaves the pair and
    // everything behind it at their reset values.
    return ReadWhileBytesRemain(in, LongText(record.extraTextA), record.extraPair[0], record.extraPair[1],
                                LongText(record.extraTextB), record.extraValue, Text{record.lastText, 2003});
}

bistream& operator>>(bistream& in, RespJoinRoom& record) {
    record.reset();
    in >> record.result >> record.extraValueA >> record.extraValueB;
    return ReadBoxOnRefusal(in, record);
}

bistream& operator>>(bistream& in, EnterRoomFinish& record) {
    record.reset();
    return in >> record.roomId;
}

bistream& operator>>(bistream& in, PlayerInfo& record) {
    record.reset();
    in >> record.player >> BoundedText{record.account, kMaxName} >> BoundedText{record.nickname, kMaxShortName} >>
        record.rights >> record.sex >> record.numbers >> record.bhid >> BoundedText{record.bhname, kMaxShortName};
    in >> record.state >> record.place >> record.netSpeed >> record.headId >> record.vip >> record.terminalType >>
        record.hardwareMark >> record.face;
    // If only 8 bytes follow the face, they fill extraValueA, and the other two keep their
    // defaults.
    return ReadWhileBytesRemain(in, Int64{record.extraValueA}, Text{record.extraText, kMaxName}, record.extraValueB);
}

bistream& operator>>(bistream& in, RoomPlayerCount& record) {
    record.reset();
    return in >> record.isChange >> record.roomId >> record.count;
}

bistream& operator>>(bistream& in, TableInfo& record) {
    record.reset();
    in >> record.tableId >> record.state >> record.style >> record.hasPassword >> record.chairCount >>
        LongText(record.entryRule) >> LongText(record.gameRule) >> LongText(record.lookerRule) >> record.owner;
    // Where this text starts depends on the owner: for an owned table it lies 8 bytes further on
    // than for a free one.
    return ReadWhileBytesRemain(in, Text{record.lastText, kMaxTableText});
}

bistream& operator>>(bistream& in, TableState& record) {
    record.reset();
    in >> record.tableId >> record.state >> record.hasPassword >> record.owner;
    return ReadWhileBytesRemain(in, Text{record.lastText, kMaxTableText});
}

bistream& operator>>(bistream& in, RespPlayerAct& record) {
    record.reset();
    in >> record.result;
    // On success the message ends with the result, so nothing more is read.
    return ReadBoxOnRefusal(in, record);
}

bistream& operator>>(bistream& in, ChangeSeatInTable& record) {
    record.reset();
    return in >> record.firstValue >> record.firstPlace >> record.secondValue >> record.secondPlace;
}

bistream& operator>>(bistream& in, ReportSpeed& record) {
    record.reset();
    return in >> record.netSpeed >> record.player;
}

bistream& operator>>(bistream& in, PlayerStateInfo& record) {
    record.reset();
    return in >> record.state >> record.extraValue >> record.place >> record.player;
}

bistream& operator>>(bistream& in, PlayerNumInfo& record) {
    record.reset();
    in >> record.numbers >> record.player;
    // The one optional field; without it, the value stays 0 from the reset.
    return ReadWhileBytesRemain(in, Int64{record.extraValue});
}

bistream& operator>>(bistream& in, UserLeaveRoom& record) {
    record.reset();
    return in >> record.extraValue >> record.player;
}

bistream& operator>>(bistream& in, RespPlayerPropsData& record) {
    record.reset();
    // The lists lie one behind the other, so each must be consumed in full for the next to start
    // at the right byte. Every list has its own limit, and the type of its elements selects the
    // operator that reads them.
    return in >> record.result >> record.ingots >> record.charm >> record.contribution >>
           List(record.attributes, kMaxAttributes) >> List(record.props, kMaxProps) >>
           List(record.timedProps, kMaxTimedProps);
}

bistream& operator>>(bistream& in, RptAttUpdate& record) {
    record.reset();
    return in >> record.player >> record.charm >> record.contribution >> List(record.attributes, kMaxAttributes);
}

bistream& operator>>(bistream& in, OtherTimeProps& record) {
    record.reset();
    return in >> record.player >> List(record.timedProps, kMaxTimedProps);
}

bistream& operator>>(bistream& in, RespUserJoinQueue& record) {
    record.reset();
    in >> record.result >> record.extraValues;
    return ReadBoxOnRefusal(in, record);
}

}  // namespace ZQProtocol::V10::Game::RoomClient
