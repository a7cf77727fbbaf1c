// The messages of a card game: the deal, the bidding and the play.
#pragma once

#include "TableServer/Messages/CommonShapes.h"

// Each value is written out because both ends of the connection must agree on it. Inserting or
// reordering names then shifts no other id.
enum : std::uint16_t {
    CARDXY_ALLCARD = 257,
    CARDXY_ALLBACK = 258,
    CARDXY_BASECARD = 259,
    CARDXY_BASEBACK = 260,
    CARDXY_HANDCARD = 261,
    CARDXY_HANDBACK = 262,
    CARDXY_OUTCARD = 263,
    CARDXY_BANKER = 264,
    CARDXY_STATE = 265,
    CARDXY_GAMESTEP = 266,
    CARDXY_POWER = 267,
    CARDXY_CLOCK = 268,
    CARDXY_TAKEFIRST = 269,
    CARDXY_ADDBASE = 270,
    CARDXY_PLAYCARD = 271,
    CARDXY_ENDWAIT = 272,
    CARDXY_RESPPOWER = 273,
    CARDXY_RESPPOWEREX = 274,
    CARDXY_TURNDATA = 275,
    CARDXY_STARTGAME = 276,
    CARDXY_ENDGAME = 277,
    CARDXY_RELINKENTER = 278,
    CARDXY_LOOKERENTER = 279,
    CARDXY_TRUST = 280,
    CARDXY_BASEOWNER = 281,
};

using DeckCards = MessageCards<324, wire::U16>;
using BaseCards = MessageCards<24>;
using SeatCards = MessageCards<54>;

using msgTakeFirst = SignalMessage<CARDXY_TAKEFIRST>;
using msgStartGame = SignalMessage<CARDXY_STARTGAME>;
using msgEndGame = SignalMessage<CARDXY_ENDGAME>;
using msgRelinkEnter = SignalMessage<CARDXY_RELINKENTER>;
using msgLookerEnter = SignalMessage<CARDXY_LOOKERENTER>;

using msgBanker = SeatMessage<CARDXY_BANKER>;
using msgBaseOwner = SeatMessage<CARDXY_BASEOWNER>;
using msgAddBase = SeatMessage<CARDXY_ADDBASE>;  // The seat takes the base cards.
using msgEndWait = SeatMessage<CARDXY_ENDWAIT>;  // The seat's client has finished showing the deal.

struct msgAllCard : wire::Record<msgAllCard, CARDXY_ALLCARD> {
    // The count of this list is 16 bits wide, since 324 cards would not fit a byte.
    DeckCards cards{};

    // One Fields serves both directions, with s as the writer or the reader, so the order of the
    // arguments is the order on the wire. The same holds for the other records.
    static void Fields(auto& s, auto& m) { s(m.cards); }
};

// The "Back" messages tell how many cards lie face down.
struct msgAllBack : wire::Record<msgAllBack, CARDXY_ALLBACK> {
    // Signed 16 bits, because a full deck of 324 exceeds a byte. The base and hand counts stay
    // within 24 and 54 and take a byte each.
    wire::S16 count{};

    static void Fields(auto& s, auto& m) { s(m.count); }
};

struct msgBaseCard : wire::Record<msgBaseCard, CARDXY_BASECARD> {
    BaseCards cards{};

    static void Fields(auto& s, auto& m) { s(m.cards); }
};

struct msgBaseBack : wire::Record<msgBaseBack, CARDXY_BASEBACK> {
    wire::U8 count{};

    static void Fields(auto& s, auto& m) { s(m.count); }
};

struct msgHandCard : wire::Record<msgHandCard, CARDXY_HANDCARD> {
    wire::U8 seat{};
    SeatCards cards{};

    static void Fields(auto& s, auto& m) { s(m.seat, m.cards); }
};

struct msgHandBack : wire::Record<msgHandBack, CARDXY_HANDBACK> {
    wire::U8 seat{};
    wire::U8 count{};

    static void Fields(auto& s, auto& m) { s(m.seat, m.count); }
};

// What lies on the table in front of a seat.
struct msgOutCard : wire::Record<msgOutCard, CARDXY_OUTCARD> {
    wire::U8 seat{};
    SeatCards cards{};
    wire::U8 type{};
    wire::U8 value{};
    wire::S16 playCount{};

    static void Fields(auto& s, auto& m) {
        s(m.seat, m.cards);
        // Type and value travel only with cards. The cards must come before this test, because a
        // reader fills in their count just then, and the test decides whether two more bytes
        // follow. After a pass both fields keep their zero defaults in a fresh record.
        if (!m.cards.empty()) s(m.type, m.value);
        // The optional field stands last, so that its absence cannot shift a field behind it.
        s(wire::Optional(m.playCount));
    }
};

struct msgState : wire::Record<msgState, CARDXY_STATE> {
    wire::U8 state{};

    static void Fields(auto& s, auto& m) { s(m.state); }
};

struct msgGameStep : wire::Record<msgGameStep, CARDXY_GAMESTEP> {
    wire::U8 step{};

    static void Fields(auto& s, auto& m) { s(m.step); }
};

// What the seat may do now, as power bits.
struct msgPower : wire::Record<msgPower, CARDXY_POWER> {
    wire::U8 seat{};
    // One byte leaves room for eight power bits.
    wire::U8 power{};

    static void Fields(auto& s, auto& m) { s(m.seat, m.power); }
};

struct msgClock : wire::Record<msgClock, CARDXY_CLOCK> {
    wire::U8 seat{};
    // A byte holds at most 255 seconds, although the step times of the run logic are shorts.
    wire::U8 seconds{};

    static void Fields(auto& s, auto& m) { s(m.seat, m.seconds); }
};

// A play; with no cards, a pass.
struct msgPlayCard : wire::Record<msgPlayCard, CARDXY_PLAYCARD> {
    wire::U8 seat{};
    SeatCards cards{};
    wire::U8 type{};
    wire::U8 value{};

    static void Fields(auto& s, auto& m) {
        s(m.seat, m.cards);
        // The same rule as in msgOutCard: a pass ends after its empty card list, and both sides
        // must apply the test at this point.
        if (!m.cards.empty()) s(m.type, m.value);
    }
};

// The power bit that the seat chose.
struct msgRespPower : wire::Record<msgRespPower, CARDXY_RESPPOWER> {
    wire::U8 seat{};
    wire::U8 answer{};

    static void Fields(auto& s, auto& m) { s(m.seat, m.answer); }
};

// The same for an earlier step, told to a user who enters a running game.
struct msgRespPowerEx : wire::Record<msgRespPowerEx, CARDXY_RESPPOWEREX> {
    // Needed because one snapshot can carry answers of two steps: during robbing, the calls for
    // banker are repeated ahead of the robbing answers.
    wire::U8 step{};
    wire::U8 seat{};
    wire::U8 answer{};

    static void Fields(auto& s, auto& m) { s(m.step, m.seat, m.answer); }
};

struct msgTurnData : wire::Record<msgTurnData, CARDXY_TURNDATA> {
    wire::U8 previousSeat{};
    wire::U8 currentSeat{};

    static void Fields(auto& s, auto& m) { s(m.previousSeat, m.currentSeat); }
};

struct msgTrust : wire::Record<msgTrust, CARDXY_TRUST> {
    wire::U8 seat{};
    wire::U8 trust{};  // Only 1 is on.

    static void Fields(auto& s, auto& m) { s(m.seat, m.trust); }
};

// The sizes hold only without padding. msgOutCard has 1 byte for the seat, 56 for the cards (a
// count, 54 cards and the closing zero), 1 each for type and value and 2 for playCount, which
// makes 61. These are sizes in memory; a short card list takes fewer bytes on the wire.
static_assert(sizeof(msgAllCard) == 327 && sizeof(msgAllBack) == 2 && sizeof(msgBaseCard) == 26);
static_assert(sizeof(msgHandCard) == 57 && sizeof(msgOutCard) == 61 && sizeof(msgPlayCard) == 59);
static_assert(sizeof(msgStartGame) == 1 && sizeof(msgBanker) == 1 && sizeof(msgRespPowerEx) == 3);
