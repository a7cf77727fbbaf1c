// Reads UTF-8 that may be damaged, as names and notices from a server can be.
#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// Each malformed sequence becomes one replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
