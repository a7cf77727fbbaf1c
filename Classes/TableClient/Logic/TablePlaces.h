// Seats, and the places that show them. The user always sits at local position 1, the seat after his at 2 and the one
// before at 0. A keyword that ends in a number carries the local position.
#pragma once

#include <string>

namespace place {

inline constexpr short kUser = 1;

// Below 0 both answer -1. From the number of seats up they answer that number, which stands for "all".
constexpr short SeatAt(short local, short userSeat, short seats) {
    if (local < 0 || local >= seats) return local < 0 ? short{-1} : seats;
    return static_cast<short>((userSeat + (local + seats - 1) % seats) % seats);
}

constexpr short LocalOf(short seat, short userSeat, short seats) {
    if (seat < 0 || seat >= seats) return seat < 0 ? short{-1} : seats;
    return static_cast<short>(((seat + seats - userSeat) % seats + 1) % seats);
}

inline std::string Key(const std::string& prefix, short local) {
    return prefix + std::to_string(local);
}

inline std::string HandRow(short local) {
    return Key("KW_HAND_CARDS_", local);
}

inline std::string OutRow(short local) {
    return Key("KW_OUT_CARDS_", local);
}

inline constexpr const char* kUserHand = "KW_HAND_CARDS_1";
inline constexpr const char* kBaseRow = "KW_BASE_CARDS";
inline constexpr const char* kDeckRow = "KW_ALL_CARDS";

}  // namespace place

// What a row reports at the end of a flight into it.
enum FlightId { kFlightOfDeal = 1, kFlightOfBase = 2, kFlightOfPlay = 4 };
