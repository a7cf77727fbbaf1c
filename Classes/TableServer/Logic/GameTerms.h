// The numbered terms of a game that the table server and the table client both speak. All of them go on the wire.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

inline constexpr short kSeatCount = 3;

enum GameStepId : std::int32_t {
    kStepNone = 0,  // No game is running.
    kStepStartGame = 1,
    kStepTakeFirst = 2,  // The deal.
    kStepCallPoint = 3,
    kStepCallBanker = 4,
    kStepRobBanker = 5,
    kStepAddBase = 6,
    kStepPlayCard = 7,
    kStepWinLost = 8,
    kStepEndGame = 9,
};

enum SubStepId : std::int32_t {
    kSubStepNone = 0,
    kSubStepWait = 1,
    kSubStepOpenCard = 2,
};

// What the seat to act may do. An answer is one such bit, and its meaning depends on the step.
enum PowerBits : std::int32_t {
    kBidNone = 0,  // The seat has not been asked.
    kBidNo = 1,    // In every bidding.

    kBidYes = 2,  // Calls or robs the banker.

    kBidOnePoint = 2,
    kBidTwoPoints = 4,
    kBidThreePoints = 8,

    kPowerOpenHand = 1,
    kPowerPass = 2,
    kPowerPlay = 4,
};

// What makes the three base cards worth a bonus.
enum SpecBaseKind : std::uint8_t {
    kSpecBaseNone = 0,
    kSpecBaseBigJoker = 1,
    kSpecBaseFlush = 2,
    kSpecBaseStraight = 3,
    kSpecBaseThreeOfAKind = 4,
    kSpecBaseStraightFlush = 5,
};

enum FortuneKind : std::uint8_t {
    kFortuneBig = 1,    // For every seat.
    kFortuneSmall = 2,  // For one drawn seat.
};

// The product of a game's multiples. A few bombs take it past 16 bits; past 32 it stays at the limit.
constexpr std::int32_t TotalMultiple(std::initializer_list<std::int32_t> multiples) {
    std::int64_t total = 1;
    for (const std::int32_t multiple : multiples)
        total = std::clamp<std::int64_t>(total * multiple, INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(total);
}

// The points that a call-point answer bids: 0 for a pass.
constexpr short PointsOfBid(std::int32_t answer) {
    return answer == kBidThreePoints ? 3 : answer == kBidTwoPoints ? 2 : answer == kBidOnePoint ? 1 : 0;
}

constexpr PowerBits BidOfPoints(short points) {
    return points == 3 ? kBidThreePoints : points == 2 ? kBidTwoPoints : points == 1 ? kBidOnePoint : kBidNo;
}
