// What the robot is told and what it answers. It never sees cards, only how many of each rank there are.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A rank in order of strength, from 0 for the three to 14 for the big joker.
using RobotSlot = int;

namespace robotslot {
enum : RobotSlot {
    kThree,
    kFour,
    kFive,
    kSix,
    kSeven,
    kEight,
    kNine,
    kTen,
    kJack,
    kQueen,
    kKing,
    kAce,
    kTwo,
    kSmallJoker,
    kBigJoker,
    kCount,
};
}  // namespace robotslot

// The robot counts seats from itself, in the order of play.
namespace robotseat {
inline constexpr short kSelf = 1;
inline constexpr short kNext = 2;
inline constexpr short kBefore = 3;
}  // namespace robotseat

// The robot's kinds of play. They are not CardTypeIds: 4 is a bomb there, and a three with a single here.
enum class AICardType : std::int16_t {
    None = 0,
    Single = 1,
    Pair = 2,
    Three = 3,
    ThreeWithSingle = 4,
    ThreeWithPair = 5,
    FourWithSingles = 6,
    FourWithPairs = 7,
    PlaneWithSingles = 8,
    PlaneWithPairs = 9,
    Straight = 11,
    DoubleStraight = 12,
    Plane = 13,
    Bomb = 21,
    Rocket = 22,
};

// Undecided never leaves the robot.
enum class FollowResult { Undecided = 0, Play = 1, Pass = 2 };

using SlotCounts = std::array<std::uint8_t, robotslot::kCount>;

struct AICallIn {
    SlotCounts hand{};
    // The bid to top, 0 to 3.
    short level = 0;
};

struct AICallOut {
    // 0 for no bid, else 1 to 3.
    short bid = 0;
};

// The state of the game, for leading and for following.
struct AIFirstPlayIn {
    SlotCounts hand{};
    short bankerSeat = 0;
    // By local seat; entry 0 is unused.
    std::array<std::uint8_t, 4> cardCounts{};
    // Played so far in this game, by anyone.
    std::uint8_t playedBigJokers = 0;
    std::uint8_t playedSmallJokers = 0;
    std::uint8_t playedTwos = 0;
};

// The play to beat.
struct AIFollowPlayIn {
    short seat = 0;
    AICardType type = AICardType::None;
    std::uint8_t count = 0;
    // One for each card: the main group first, and a sequence from its highest rank down.
    std::vector<std::uint8_t> slots;
};

struct AIPlayOut {
    std::uint8_t count = 0;
    AICardType type = AICardType::None;
    // One for each card.
    std::vector<std::uint8_t> slots;
};
