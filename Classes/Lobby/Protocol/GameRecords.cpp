/*
 * Turns the game server's records into bytes and back; the order of the stream operators, not that
 * of the struct members, is the wire layout.
 */
#include "Lobby/Protocol/GameRecords.h"

#include "Lobby/Protocol/Fields.h"

namespace ZQProtocol::V10::Game::GameClient {

using V10::operator<<;

bostream& operator<<(bostream& out, const PlayerConnect& record) {
    return out << record.session << record.brandId << record.numericId << record.roomId;
}

bostream& operator<<(bostream& out, const PlayerLeave&) {
    return out;
}

bostream& operator<<(bostream& out, const ClientToServerMessage& record) {
    out << record.id << record.length;
    if (TableMessage::Fits(record.length)) out.write(record.data.data(), record.length);
    return out;
}

bistream& operator>>(bistream& in, RespPlayerConnect& record) {
    record.reset();
    return in >> record.result;
}

bistream& operator>>(bistream& in, ServerToClientMessage& record) {
    // Clears the whole buffer first, so a short message leaves no tail of an earlier, longer one
    // in a reused record.
    record.reset();
    in >> record.id >> record.length;
    // This must come before the read, because data holds 3072 bytes: 3072 passes, while 3073 or a
    // negative length ends in an exception.
    if (!TableMessage::Fits(record.length)) throw zqproexception{};
    in.read(record.data.data(), record.length);
    return in;
}

}  // namespace ZQProtocol::V10::Game::GameClient
