// The four sides of the table, and the tile styles in which the player at the bottom sees each of them.
#pragma once

#include <iterator>

#include "Library/DRQ/Mahjong/MahRecords.h"

namespace mahjong {

enum Seat : BYTE { kLeftSeat, kOwnSeat, kRightSeat, kOppositeSeat, kNoSeat = 255 };

struct SeatStyles {
    BYTE hand;
    BYTE melds;
    BYTE discards;
    BYTE wall;
    bool vertical;
    bool backOrder;

    constexpr tagMahParam Param(BYTE group, BYTE gather) const { return {group, gather, vertical, backOrder}; }
};

inline constexpr SeatStyles kSeatStyles[] = {
    {.hand = 5, .melds = 6, .discards = 6, .wall = 7, .vertical = true, .backOrder = false},
    {.hand = 1, .melds = 2, .discards = 3, .wall = 4, .vertical = false, .backOrder = false},
    {.hand = 8, .melds = 9, .discards = 9, .wall = 10, .vertical = true, .backOrder = true},
    {.hand = 11, .melds = 12, .discards = 12, .wall = 13, .vertical = false, .backOrder = true},
};

// The player's own tiles, standing and lying.
inline constexpr BYTE kOwnHandGather = kSeatStyles[kOwnSeat].hand;
inline constexpr BYTE kOwnMeldGather = kSeatStyles[kOwnSeat].melds;

// A horizontal row keeps room above its tiles for a chosen one. Discards and walls are lifted by this much to undo it,
// whatever the style's PopOffset.
inline constexpr LONG kRowLift = 18;

// Null for a number that is no seat.
constexpr const SeatStyles* StylesOf(int seat) {
    return seat >= 0 && seat < std::ssize(kSeatStyles) ? &kSeatStyles[seat] : nullptr;
}

// These two lay their tiles out from the far end.
constexpr bool IsMirrored(int seat) {
    return seat == kRightSeat || seat == kOppositeSeat;
}

}  // namespace mahjong
