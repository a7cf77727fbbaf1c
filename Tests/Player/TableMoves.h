// What a player sees and does at the table, offline or online.
#pragma once

#include <vector>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Player/Player.h"
#include "TableClient/Table/uiGameArea.h"

namespace support {

inline constexpr char kHand[] = "KW_HAND_CARDS_1";
inline constexpr char kResultPanel[] = "GameEndBack";

uiGameArea& TableOf(const Player& player);
std::vector<BYTE> CardsIn(const Player& player, const std::string& row = kHand);
std::vector<BYTE> RaisedCards(const Player& player);
// Where a touch reaches the card at this place of the hand.
engine::Vec2 PixelOfCard(const Player& player, std::size_t index);

// What the seat clock at this place shows, or -1 while it is hidden.
int SecondsOnClock(const Player& player, short local = 1);

bool MustBid(const Player& player);
bool MustPlay(const Player& player);
// Bids for the bank, or follows the hint. Without `press` the buttons are tapped.
void TakeTurn(Player& player, const std::function<void(const std::string& key)>& press = {});

// From the main menu.
void GoToOfflineTable(Player& player);
// Takes the user's turns at a table that needs no network.
void PlayUntil(Player& player, const std::string& what, const std::function<bool()>& done);
void PlayToTheResult(Player& player);

}  // namespace support
