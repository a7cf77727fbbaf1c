// The records that every server speaks: encryption, versions, keep-alive, pop-ups and chat.
#pragma once

#include <string>

#include "Lobby/Protocol/Record.h"

namespace ZQProtocol::V10 {

// These ids go into the frame header, whose command field is 16 bits wide, so the values are fixed
// by the protocol.
enum : std::int16_t {
    CMDT_ENCRYPTVER = 1,
    CMDT_CHECKACT = 2,
    CMDT_POPUPMSGBOX = 101,
    CMDT_BATCHPROTOCOL = 106,
    CMDT_CHATMSG = 107,
    CMDT_REQCHECKCLIENTVER = 113,
    CMDT_RESPCHECKCLIENTVER = 114,
};

// A message that the server wants shown; several replies end in one.
struct MsgBox : Record<MsgBox> {
    static constexpr std::uint8_t kDisplayAsHint = 2;

    std::uint8_t kind = 0;
    std::string title = "系统提示";
    std::string text;
    std::uint32_t valueA = 48;
    std::uint8_t valueB = 10;
    std::uint32_t valueC = 0;
    std::string extraText;
    std::uint8_t displayMode = kDisplayAsHint;
};

// The last argument is the largest frame in bytes: 4 of header and 4 of version make 8. BuildFrame
// gives the writer no more room than that, so a new field must raise it.
struct EncryptVer : Request<EncryptVer, CMDT_ENCRYPTVER, 8> {
    static constexpr std::uint32_t kAccepted = 1;

    std::uint32_t version = 0;
};

struct CheckAct : Request<CheckAct, CMDT_CHECKACT, 6> {
    std::int16_t value = 0;
};

struct PopupMsgBox : Record<PopupMsgBox> {
    MsgBox box;
};

struct ReqCheckClientVer : Request<ReqCheckClientVer, CMDT_REQCHECKCLIENTVER, 8> {
    std::uint32_t version = 0;
};

// The server's verdict on the client version. A flag above 3 is neither accepted nor refused, so
// test for the case you mean rather than negating the other.
struct RespCheckClientVer : Record<RespCheckClientVer> {
    enum Flag : std::uint8_t { kAccepted, kAcceptedWithMessage, kMustUpdate, kServerIsOlder };

    bool IsAccepted() const { return flag == kAccepted || flag == kAcceptedWithMessage; }
    bool IsRefused() const { return flag == kMustUpdate || flag == kServerIsOlder; }

    std::uint8_t flag = 0;
    std::uint32_t version = 0;
    // Filled from the reply for every known flag but kAccepted; otherwise it keeps its defaults.
    MsgBox box;
};

// Used in both directions. The 524 bytes are 4 of header, 13 of numbers and up to 500 of text,
// which leaves 7 for the length in front of the text.
struct ChatMsg : Request<ChatMsg, CMDT_CHATMSG, 524> {
    enum Kind : std::uint8_t { kToOnePlayer, kToEverybody };
    // The writer cuts a longer text.
    static constexpr std::size_t kMaxText = 500;

    std::uint8_t kind = 0;
    std::uint32_t colour = 0;
    // The addressee when sent, the speaker when received.
    std::uint32_t brandId = 0;
    std::uint32_t numericId = 0;
    std::string text;
};

// Decode and BuildFrame find these operators through the record's namespace, so each must be
// declared beside its record; this is why the Encrypt records have their own below.
bistream& operator>>(bistream& in, MsgBox& box);
bistream& operator>>(bistream& in, EncryptVer& record);
bistream& operator>>(bistream& in, PopupMsgBox& record);
bistream& operator>>(bistream& in, RespCheckClientVer& record);
bistream& operator>>(bistream& in, ChatMsg& record);
bostream& operator<<(bostream& out, const EncryptVer& record);
bostream& operator<<(bostream& out, const CheckAct& record);
bostream& operator<<(bostream& out, const ReqCheckClientVer& record);
bostream& operator<<(bostream& out, const ChatMsg& record);

namespace Encrypt {

enum : std::int16_t {
    CMDT_REQKEY = 11,
    CMDT_RESPKEY = 12,
};

struct ReqKey : Request<ReqKey, CMDT_REQKEY, 5> {};

struct RespKey : Record<RespKey> {
    std::uint8_t length = 0;
    // Only the first `length` bytes belong to the key; the rest is padding.
    std::array<std::uint8_t, 32> key{};
};

bostream& operator<<(bostream& out, const ReqKey& record);
bistream& operator>>(bistream& in, RespKey& record);

}  // namespace Encrypt
}  // namespace ZQProtocol::V10
