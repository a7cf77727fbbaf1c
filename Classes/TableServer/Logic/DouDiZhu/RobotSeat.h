// The seat to act, as the robot sees it. The robot knows only ranks and counts seats from itself, so this turns the
// table into its questions and its answers back into cards.
#pragma once

#include <optional>

#include "CardRules/CardRecords.h"
#include "CardRules/Robot/RobotRecords.h"

class CRunData;

class RobotSeat {
public:
    // No cards are a pass.
    struct Move {
        CardList cards = {};
        CardTypeId type = cardtype::kNone;
    };

    explicit RobotSeat(CRunData& data) : m_data(data) {}

    // 1 is the seat to act, 2 the next, 3 the one before. Below the range gives -1 and above it 3.
    short ToLocal(short seat) const;
    short ToSeat(short local) const;

    // The points, above `pointsToTop`, that the hand is worth: 0 for none. Both are empty when the robot has no answer.
    std::optional<short> Bid(short pointsToTop) const;
    std::optional<Move> Play() const;

private:
    const CardList& Hand() const;
    AIFirstPlayIn Situation() const;
    std::optional<AIFollowPlayIn> PlayToBeat() const;
    std::optional<Move> TakeFromHand(const AIPlayOut& play) const;

    CRunData& m_data;
};
