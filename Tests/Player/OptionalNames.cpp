#include "Player/OptionalNames.h"

#include <algorithm>
#include <regex>

namespace support {
namespace {

constexpr const char* kOptionalNames[] = {
    // There is no fourth seat, and the user counts his own cards.
    ".*_3|KW_PLAYER_FACE_4|CardCountNum_1",
};

}  // namespace

bool IsOptionalName(const std::string& name) {
    return std::ranges::any_of(kOptionalNames,
                               [&](const char* pattern) { return std::regex_match(name, std::regex(pattern)); });
}

}  // namespace support
