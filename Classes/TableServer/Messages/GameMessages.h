// The messages that belong to Dou Di Zhu alone: multiples, tasks, fortunes and the result.
#pragma once

#include "TableServer/Messages/CommonShapes.h"

// The ids are not consecutive (1034 is skipped, and 767 stands apart), so a new message needs an
// explicit value.
enum : std::uint16_t {
    GAMEXY_ROBOTLEVEL = 767,
    GAMEXY_TEST = 1025,
    GAMEXY_LOGICDATA = 1026,
    GAMEXY_SPECBASE = 1027,
    GAMEXY_TASKDATA = 1028,
    GAMEXY_TASKFINISH = 1029,
    GAMEXY_MULTDATA = 1030,
    GAMEXY_DAFUXING = 1031,
    GAMEXY_XIAOFUXING = 1032,
    GAMEXY_RESULT = 1033,
    GAMEXY_RECHARGECONFIG = 1035,
    GAMEXY_GAMECONFIG = 1036,
};

using msgTaskFinish = SeatMessage<GAMEXY_TASKFINISH>;
using msgDaFuXing = SignalMessage<GAMEXY_DAFUXING>;    // The big fortune is every seat's.
using msgXiaoFuXing = SeatMessage<GAMEXY_XIAOFUXING>;  // The small fortune is one seat's.

struct msgRobotLevel : wire::Record<msgRobotLevel, GAMEXY_ROBOTLEVEL> {
    wire::U8 level{};

    static void Fields(auto& s, auto& m) { s(m.level); }
};

struct msgTest : wire::Record<msgTest, GAMEXY_TEST> {
    wire::S16 value{};

    static void Fields(auto& s, auto& m) { s(m.value); }
};

struct msgLogicData : wire::Record<msgLogicData, GAMEXY_LOGICDATA> {
    wire::S32 basePoint{};

    static void Fields(auto& s, auto& m) { s(m.basePoint); }
};

// The base cards form a pattern that multiplies the score.
struct msgSpecBase : wire::Record<msgSpecBase, GAMEXY_SPECBASE> {
    wire::U8 kind{};
    // Signed 16 bits, the same type as specBase in msgResult.
    wire::S16 multiple{};

    static void Fields(auto& s, auto& m) { s(m.kind, m.multiple); }
};

// The card type that this game's task asks the winner to finish with.
struct msgTaskData : wire::Record<msgTaskData, GAMEXY_TASKDATA> {
    wire::U8 type{};

    static void Fields(auto& s, auto& m) { s(m.type); }
};

struct msgMultData : wire::Record<msgMultData, GAMEXY_MULTDATA> {
    // The values follow the order of the first six multiples in msgResult. The seventh there,
    // specBase, has no value here, as msgSpecBase announces it.
    enum Which : wire::U8 { kCallPoint = 0, kBomb = 1, kRob = 2, kOpen = 3, kSpring = 4, kAntiSpring = 5 };

    // One message carries one multiple, and `which` tells the client where it belongs.
    wire::S16 value{};
    wire::U8 which{};

    static void Fields(auto& s, auto& m) { s(m.value, m.which); }
};

struct msgResult : wire::Record<msgResult, GAMEXY_RESULT> {
    // Sizes the four per-seat loops and arrays of this record, so another number of seats would
    // change the wire format.
    static constexpr int kSeats = 3;
    static constexpr wire::U8 kTaskFinished = 2;

    wire::S64 scores[kSeats]{};
    wire::S16 callPoint{};
    wire::S16 bomb{};
    wire::S16 rob{};
    wire::S16 open{};
    wire::S16 spring{};
    wire::S16 antiSpring{};
    wire::S16 specBase{};
    wire::U8 task[kSeats]{};
    wire::U8 smallFortune[kSeats]{};
    wire::U8 bigFortune{};
    wire::U8 valid{};  // The table always sends 1.

    static void Fields(auto& s, auto& m) {
        // The scores go out one by one, seat 0 first.
        for (auto& score : m.scores) s(score);
        s(m.callPoint, m.bomb, m.rob, m.open, m.spring, m.antiSpring, m.specBase);
        // Task and small fortune alternate by seat on the wire: task 0, fortune 0, task 1, fortune
        // 1 and so on. In memory each array lies in one piece, so the record cannot be copied out
        // as raw bytes.
        for (int seat = 0; seat < kSeats; ++seat) s(m.task[seat], m.smallFortune[seat]);
        s(m.bigFortune, m.valid);
    }
};

struct msgRechargeConfig : wire::Record<msgRechargeConfig, GAMEXY_RECHARGECONFIG> {
    // The url is part of the record whether or not this is set.
    bool offered{};
    char url[256]{};

    static void Fields(auto& s, auto& m) { s(m.offered, m.url); }
};

struct msgGameConfig : wire::Record<msgGameConfig, GAMEXY_GAMECONFIG> {
    bool scoreMayBeNegative{};
    // Sent with the flag, which makes up the 5 bytes asserted below.
    wire::S32 reserved{};

    static void Fields(auto& s, auto& m) { s(m.scoreMayBeNegative, m.reserved); }
};

// msgResult adds up to 24 bytes of scores, 14 for seven multiples, 6 for the per-seat bytes and 2
// for the last two fields: 46.
static_assert(sizeof(msgLogicData) == 4 && sizeof(msgSpecBase) == 3 && sizeof(msgMultData) == 3);
static_assert(sizeof(msgResult) == 46 && sizeof(msgRechargeConfig) == 257 && sizeof(msgGameConfig) == 5);
