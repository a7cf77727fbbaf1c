#include "Player/OptionalNames.h"

#include <algorithm>
#include <regex>

namespace support {
namespace {

constexpr const char* kOptionalNames[] = {
    // There is no fourth seat, and the user counts his own cards.
    ".*_3|KW_PLAYER_FACE_4|CardCountNum_1",
    // Second places for the counts, the open hands and the task, which this table shows once.
    "CardSign_[0-2]|KW_HAND_CARDS_M_[02]|GameRenWu(Back|Kind)R",
    // Nothing in this game opens the list of played cards or the hint box; it only closes them.
    "KW_CARDS_LIST|MessageBoxHint2",
    // A second picture of a player, which is never shown but is hidden when he leaves.
    "Face_[0-2]",
};

}  // namespace

bool IsOptionalName(const std::string& name) {
    return std::ranges::any_of(kOptionalNames,
                               [&](const char* pattern) { return std::regex_match(name, std::regex(pattern)); });
}

}  // namespace support
