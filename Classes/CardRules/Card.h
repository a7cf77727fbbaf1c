// A card is one byte. 1-13, 14-26, 27-39 and 40-52 are the four suits, each from the ace through the two to the king;
// 53 and 54 are the jokers, and 55 is a card shown face down. Ranks compare by number and weight, never by byte.
#pragma once

#include <cstdint>
#include <vector>

using CardByte = std::uint8_t;
using CardList = std::vector<CardByte>;

// The rank as it is printed: 2 to 13 for the two to the king, then the constants of `cardnumber`.
using CardNumber = std::uint8_t;
using NumberList = std::vector<CardNumber>;

inline constexpr CardByte kNoCard = 0;
inline constexpr CardByte kSmallJokerCard = 53;
inline constexpr CardByte kBigJokerCard = 54;
inline constexpr CardByte CARDINDEX_BACKFACES = 55;
inline constexpr int kCardsPerSuit = 13;

namespace cardcolour {
inline constexpr std::uint8_t kDiamonds = 1;
inline constexpr std::uint8_t kClubs = 2;
inline constexpr std::uint8_t kHearts = 3;
inline constexpr std::uint8_t kSpades = 4;
inline constexpr std::uint8_t kJokers = 5;
inline constexpr std::uint8_t kBack = 6;
}  // namespace cardcolour

namespace cardnumber {
inline constexpr CardNumber kTwo = 2;
inline constexpr CardNumber kThree = 3;
inline constexpr CardNumber kKing = 13;
inline constexpr CardNumber kAce = 14;
inline constexpr CardNumber kSmallJoker = 15;
inline constexpr CardNumber kBigJoker = 16;
inline constexpr CardNumber kBack = 17;
// The size of a table indexed by number.
inline constexpr int kCount = 18;
}  // namespace cardnumber

// The rank as it plays. Every number not named here weighs itself.
namespace cardweight {
inline constexpr int kTwo = 19;
inline constexpr int kSmallJoker = 21;
inline constexpr int kBigJoker = 22;
}  // namespace cardweight
