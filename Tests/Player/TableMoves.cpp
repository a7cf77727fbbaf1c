/*
 * Reads the table and plays the user's turns through the controls on it. The buttons on show tell
 * whether a bid or a play is due; TakeTurn answers with one or two presses, and PlayUntil repeats
 * that until its goal is met. The readers look controls up afresh on each call, so they hold
 * nothing between turns.
 */
#include "Player/TableMoves.h"

#include <string_view>

#include "Library/DRQ/Table/uiClock.h"
#include "Lobby/ISceneFlow.h"

namespace support {

// The table is found by its class, not by a keyword, and that same test makes the static_cast
// below valid. It must be shown.
uiGameArea& TableOf(const Player& player) {
    GUI* table = player.FindShown([](GUI& control) { return dynamic_cast<uiGameArea*>(&control) != nullptr; });
    if (!table) throw PlayerStuck("there is no table in scene " + std::to_string(player.Scene()));
    return static_cast<uiGameArea&>(*table);
}

std::vector<BYTE> CardsIn(const Player& player, const std::string& row) {
    std::vector<BYTE> cards;
    player.Get<uiPlayCards>(row).GetCards(cards);
    return cards;
}

std::vector<BYTE> RaisedCards(const Player& player) {
    std::vector<BYTE> cards;
    player.Get<uiPlayCards>(kHand).GetCheckedCards(cards);
    return cards;
}

// Cards in a row cover one another, so the centre may belong to a neighbour. An index past the
// hand throws std::out_of_range.
engine::Vec2 PixelOfCard(const Player& player, std::size_t index) {
    std::vector<uiCard*> cards;
    player.Get<uiPlayCards>(kHand).GetCardPtrs(cards);
    return player.UncoveredPixelOf(*cards.at(index));
}

int SecondsOnClock(const Player& player, short local) {
    // A group of frames for each style of digit, each group in this order.
    constexpr std::string_view kSymbols = "0123456789+-";
    const auto& clock = player.Get<uiClock>("KW_PLAYER_CLOCK_" + std::to_string(local));
    if (!Player::IsShown(&clock)) return -1;
    int seconds = 0;
    for (const uiNumber* digits : {clock.GetLeftNum(), clock.GetRightNum()}) {
        if (!digits) throw PlayerStuck("the clock has no digits");
        const GUI* place = digits->GetChildTotal() != 0 ? digits->GetChildByIndex(0) : nullptr;
        if (!Player::IsShown(place)) throw PlayerStuck("a digit of the clock is hidden");
        // The remainder drops the digit style: frame 14 is 14 % 12 = 2. With frame 9 on the right
        // the clock reads 2 * 10 + 9 = 29.
        seconds = seconds * 10 + static_cast<int>(place->GetAniFrameFocus() % kSymbols.size());
    }
    return seconds;
}

bool MustBid(const Player& player) {
    return player.Sees("KW_BTN_CALL_BANKER") || player.Sees("KW_BTN_ROB_BANKER");
}

bool MustPlay(const Player& player) {
    return player.Sees("KW_BTN_HINT_CARD");
}

void TakeTurn(Player& player, const std::function<void(const std::string& key)>& press) {
    const auto use = [&](const char* key) { press ? press(key) : player.Tap(key); };
    if (MustBid(player)) return use(player.Sees("KW_BTN_CALL_BANKER") ? "KW_BTN_CALL_BANKER" : "KW_BTN_ROB_BANKER");
    // With nothing to beat the play, asking for a hint passes.
    use("KW_BTN_HINT_CARD");
    // If the hint passed, the turn is over and its buttons are gone, so the play button is pressed
    // only while the turn lasts.
    if (MustPlay(player)) use("KW_BTN_PLAY_CARD");
}

void GoToOfflineTable(Player& player) {
    player.Tap("KW_BTN_CONSOLE");
    player.WaitForScene(SCENE_GAME_CONSOLE);
}

void PlayUntil(Player& player, const std::string& what, const std::function<bool()>& done) {
    constexpr int kMostTurns = 60;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // The wait ends on the goal or on a turn. The goal is asked first afterwards, so no button
        // is pressed once it is met.
        player.WaitFor(what, [&] { return done() || MustBid(player) || MustPlay(player); });
        if (done()) return;
        TakeTurn(player);
    }
    throw PlayerStuck("played in vain for " + what);
}

void PlayToTheResult(Player& player) {
    PlayUntil(player, "the result", [&] { return player.Sees(kResultPanel); });
}

}  // namespace support
