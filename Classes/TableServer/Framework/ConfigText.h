// The syntax of table configurations and server commands: key=value items separated by semicolons.
#pragma once

#include <string>
#include <string_view>

namespace config {

// The first value of `key`, without its single quotes; empty when the key is missing. A value ends at a further "=".
std::string TextValue(std::string_view text, std::string_view key);
// The leading digits of that value. A quoted number reads as 0.
int IntValue(std::string_view text, std::string_view key);

// Lets a value hold ";" and "=". Unescape undoes exactly what Escape does and leaves all else alone.
std::string Escape(std::string_view value);
std::string Unescape(std::string_view value);

}  // namespace config
