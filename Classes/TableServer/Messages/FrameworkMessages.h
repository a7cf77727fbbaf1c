// The messages of the table itself, whatever game is played at it: seats, readiness, chat and lookers.
#pragma once

#include "TableServer/Messages/CommonShapes.h"

// These ids run from 1 to 20, clear of the card messages, which start at 257, and of the game's
// own, which start at 767. An id therefore names one message across the three lists.
enum : std::uint16_t {
    FWXY_MESSAGEBOX = 1,
    FWXY_TABLEDATA = 2,
    FWXY_PLAYERITEM = 3,
    FWXY_PLAYERDATA = 4,
    FWXY_PLAYERDATAEX = 5,
    FWXY_PLAYERENTER = 6,
    FWXY_PLAYERLEAVE = 7,
    FWXY_PLAYERSTART = 8,
    FWXY_PLAYERTIMER = 9,
    FWXY_STARTED = 10,
    FWXY_ENDING = 11,
    FWXY_QUERYACTION = 12,
    FWXY_REPLAYACTION = 13,
    FWXY_REPLYACTIONSETUP = 14,
    FWXY_VIDEOLOGINDATA = 15,
    FWXY_VIDEOID = 16,
    FWXY_SHOWBTN = 17,
    FWXY_ADURL = 18,
    FWXY_BTNTOROOM = 19,
    FWXY_TALKMSG = 20,
};

// The underlying type is fixed at one byte because msgPlayerDataEx sends the enum itself, and a
// wider type would change that record's size.
enum tagPlayerState : std::uint8_t {
    PLAYER_STATE_NONE = 0,
    PLAYER_STATE_SEATED = 1,
    PLAYER_STATE_READY = 2,
    PLAYER_STATE_PLAYING = 3,
    // These two have left a running game, and keep their seat until it ends.
    PLAYER_STATE_ESCAPED = 4,
    PLAYER_STATE_EXITEARLY = 5,
};

// A hint, a moving text, a chat line or a quick-talk phrase. Title and text are GB18030.
struct msgMessageBox : wire::Record<msgMessageBox, FWXY_MESSAGEBOX> {
    // Each method is a bit of its own, not a running number, which is why the last is 0x20.
    enum Method : wire::U8 { kDialog = 1, kMovingText = 2, kChatLine = 4, kPhrase = 0x20 };

    wire::U32 brandId{};  // Both ids are 0 when the table itself speaks.
    wire::U32 numberId{};
    wire::U8 method{};
    wire::U8 style{};
    wire::U8 action{};
    wire::U32 delay{};
    wire::U32 color{};
    // The lengths count bytes, not characters. GB18030 uses one, two or four bytes for a
    // character, so cutting a long text at the array's end can split one.
    char title[64]{};
    char text[256]{};

    static void Fields(auto& s, auto& m) {
        s(m.brandId, m.numberId, m.method, m.style, m.action, m.delay, m.color, m.title, m.text);
    }
};

struct msgTableData : wire::Record<msgTableData, FWXY_TABLEDATA> {
    wire::U32 gameId{};
    wire::U32 roomId{};
    wire::U16 tableId{};
    wire::U16 roomMode{};
    wire::U16 playType{};
    // Carries no meaning but takes its two bytes in Fields, so removing it would change the layout
    // for both sides.
    wire::U16 reserved{};

    static void Fields(auto& s, auto& m) { s(m.gameId, m.roomId, m.tableId, m.roomMode, m.playType, m.reserved); }
};

// Which details of a player the client shows. Each array ends at its first zero.
struct msgPlayerItem : wire::Record<msgPlayerItem, FWXY_PLAYERITEM> {
    wire::U8 count{};
    // Since the arrays end at their first zero, a zero among the values would hide those behind
    // it. The two arrays are read side by side only as far as neither has ended.
    wire::U8 items[64]{};
    wire::U8 values[64]{};

    static void Fields(auto& s, auto& m) { s(m.count, m.items, m.values); }
};

struct msgPlayerData : wire::Record<msgPlayerData, FWXY_PLAYERDATA> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    char nickName[64]{};  // GB18030
    char ptNumberId[64]{};
    // A character, so it is compared with '1' (byte 0x31) and not with the number 1.
    char sex{};  // '1' is male.
    wire::S32 vipId{};
    wire::S64 bankRich{};
    wire::S32 right{};
    wire::S32 charm{};
    wire::S32 contribution{};
    wire::S32 yuanBao{};
    wire::U32 family{};
    wire::S16 familyDatePower{};
    wire::U32 faceId{};
    wire::S64 playTypeScore{};
    wire::S64 gameRich{};
    wire::S64 gameScore{};
    wire::S64 gameDou{};
    wire::S32 gameExp{};
    wire::S32 win{};
    wire::S32 lose{};
    wire::S32 draw{};
    wire::S32 escape{};
    wire::S16 state{};
    wire::S16 seat{};
    // From here to the end the fields are optional on the wire. The ones above are always part of
    // the record.
    wire::S32 clientEntered{};
    wire::U32 ip{};
    char ipName[64]{};
    wire::S16 netSpeed{};
    wire::S32 clientType{};
    wire::S32 hardWareFlag{};
    wire::S32 leftBreakCount{};
    wire::S32 robot{};
    bool anonymity{};

    static void Fields(auto& s, auto& m) {
        using wire::Optional;
        // The 25 required fields come first and make up 231 of the record's 322 bytes. Their order
        // is the format, so a field put between them would shift everything after it.
        s(m.brandId, m.numberId, m.nickName, m.ptNumberId, m.sex, m.vipId, m.bankRich, m.right, m.charm, m.contribution,
          m.yuanBao, m.family, m.familyDatePower, m.faceId, m.playTypeScore, m.gameRich, m.gameScore, m.gameDou,
          m.gameExp, m.win, m.lose, m.draw, m.escape, m.state, m.seat);
        // The optional fields take the remaining 91 bytes and stay together at the end. A new one
        // belongs behind the last, where it leaves the places of the earlier ones as they are.
        s(Optional(m.clientEntered), Optional(m.ip), Optional(m.ipName), Optional(m.netSpeed), Optional(m.clientType),
          Optional(m.hardWareFlag), Optional(m.leftBreakCount), Optional(m.robot), Optional(m.anonymity));
    }
};

struct msgPlayerDataEx : wire::Record<msgPlayerDataEx, FWXY_PLAYERDATAEX> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    // Sent as the enum itself, one byte, which gives the record its 9 bytes together with the two
    // ids.
    tagPlayerState playState{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.playState); }
};

struct msgPlayerEnter : wire::Record<msgPlayerEnter, FWXY_PLAYERENTER> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    wire::U8 relink{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.relink); }
};

struct msgPlayerLeave : wire::Record<msgPlayerLeave, FWXY_PLAYERLEAVE> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    // A fixed 64 bytes in memory, so a longer reason has to be cut before it is stored here.
    char reason[64]{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.reason); }
};

// From a client, "I am ready"; from the table, who is.
struct msgPlayerStart : wire::Record<msgPlayerStart, FWXY_PLAYERSTART> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    // Unused in meaning, but part of the 12 bytes that both directions of this message share.
    wire::U32 reserved{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.reserved); }
};

// How long the last player who is not ready has left.
struct msgPlayerTimer : wire::Record<msgPlayerTimer, FWXY_PLAYERTIMER> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    // Whole seconds. The two reserved fields behind it are sent as well and keep the record at 20
    // bytes.
    wire::U32 seconds{};
    wire::U32 reserved1{};
    wire::U32 reserved2{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.seconds, m.reserved1, m.reserved2); }
};

using msgStarted = SignalMessage<FWXY_STARTED, wire::U32>;
using msgEnding = SignalMessage<FWXY_ENDING, wire::U32>;

// The only action that can be asked for: to see a player's cards.
inline constexpr std::uint32_t kActionWatch = 1;

// A question and its reply share this one layout and differ only in the id, so a field added here
// changes both messages. The result is therefore sent with a question too.
template <std::uint16_t Id>
struct ActionMessage : wire::Record<ActionMessage<Id>, Id> {
    wire::U32 firstBrandId{};
    wire::U32 firstNumberId{};
    wire::U32 secondBrandId{};
    wire::U32 secondNumberId{};
    wire::U32 action{};
    wire::U32 result{};

    static void Fields(auto& s, auto& m) {
        s(m.firstBrandId, m.firstNumberId, m.secondBrandId, m.secondNumberId, m.action, m.result);
    }
};

using msgQueryAction = ActionMessage<FWXY_QUERYACTION>;
using msgReplyAction = ActionMessage<FWXY_REPLAYACTION>;

// A player's standing answer to such questions.
struct msgReplyActionSetup : wire::Record<msgReplyActionSetup, FWXY_REPLYACTIONSETUP> {
    // Takes the same action numbers as ActionMessage, such as kActionWatch.
    wire::U32 action{};
    wire::U32 setting{};

    static void Fields(auto& s, auto& m) { s(m.action, m.setting); }
};

// The text arrays leave channel at offset 106, which is no multiple of 4. The record therefore
// depends on wire integers that need no alignment; with plain 32-bit integers there would be
// padding before channel.
struct msgVideoLoginData : wire::Record<msgVideoLoginData, FWXY_VIDEOLOGINDATA> {
    char address[32]{};
    wire::U32 port{};
    char name[50]{};
    char password[20]{};
    wire::U32 channel{};

    static void Fields(auto& s, auto& m) { s(m.address, m.port, m.name, m.password, m.channel); }
};

struct msgVideoID : wire::Record<msgVideoID, FWXY_VIDEOID> {
    wire::U32 brandId{};
    wire::U32 numberId{};
    wire::U32 videoId{};
    bool flag{};

    static void Fields(auto& s, auto& m) { s(m.brandId, m.numberId, m.videoId, m.flag); }
};

struct msgShowBtn : wire::Record<msgShowBtn, FWXY_SHOWBTN> {
    // The values are separate bits, so one byte can hold both buttons: 1 | 2 gives 3.
    enum Button : wire::U8 { kStart = 1, kMatch = 2 };

    wire::U8 buttons{};

    static void Fields(auto& s, auto& m) { s(m.buttons); }
};

struct msgAdUrl : wire::Record<msgAdUrl, FWXY_ADURL> {
    // Unlike the buttons above, these are plain numbers starting at 0, so one message fills one
    // slot and a zeroed record means kTable.
    enum Slot : wire::U8 { kTable = 0, kTop = 1, kGame = 2 };

    wire::U8 slot{};
    char url[256]{};

    static void Fields(auto& s, auto& m) { s(m.slot, m.url); }
};

struct msgBtnToRoom : wire::Record<msgBtnToRoom, FWXY_BTNTOROOM> {
    // The record is this one array, so the array's length is also the whole size that the
    // assertion below checks.
    char text[1024]{};

    static void Fields(auto& s, auto& m) { s(m.text); }
};

// A quick-talk phrase, by its index in the talk list.
struct msgTalkMsg : wire::Record<msgTalkMsg, FWXY_TALKMSG> {
    wire::U8 kind{};
    wire::U32 color{};
    wire::U32 brandId{};
    wire::U32 numberId{};
    // Only the index travels, so both sides need the same talk list in the same order to show the
    // same phrase.
    wire::S16 phrase{};

    static void Fields(auto& s, auto& m) { s(m.kind, m.color, m.brandId, m.numberId, m.phrase); }
};

// These catch a changed field type or unexpected padding when compiling. msgMessageBox, for one,
// is 4 + 4 for the ids, 3 single bytes, 4 + 4 for delay and color, then 64 + 256 of text: 339. A
// deliberate change of a record needs its number here changed as well.
static_assert(sizeof(msgMessageBox) == 339 && sizeof(msgTableData) == 16 && sizeof(msgPlayerItem) == 129);
static_assert(sizeof(msgPlayerData) == 322 && sizeof(msgPlayerDataEx) == 9 && sizeof(msgPlayerEnter) == 9);
static_assert(sizeof(msgPlayerLeave) == 72 && sizeof(msgPlayerStart) == 12 && sizeof(msgPlayerTimer) == 20);
static_assert(sizeof(msgStarted) == 4 && sizeof(msgQueryAction) == 24 && sizeof(msgReplyActionSetup) == 8);
static_assert(sizeof(msgVideoLoginData) == 110 && sizeof(msgVideoID) == 13 && sizeof(msgShowBtn) == 1);
static_assert(sizeof(msgAdUrl) == 257 && sizeof(msgBtnToRoom) == 1024 && sizeof(msgTalkMsg) == 15);
