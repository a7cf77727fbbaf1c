// Counting and cutting UTF-8 text. A character is a lead byte and the continuation bytes after it.
#pragma once

#include <cstddef>
#include <string_view>

int utf8CharCount(std::string_view text);
// The bytes of the first `count` characters, or of all when there are fewer.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t count);
std::size_t utf8FirstCharBytes(std::string_view text);
// The bytes of the last character within the first `length` bytes; 0 when it has no lead byte or meets a zero byte.
std::size_t utf8LastCharBytes(std::string_view text, std::size_t length);

namespace gui {

// Always shortens a text that is not empty, even a damaged one.
std::string_view WithoutLastChar(std::string_view text);

}  // namespace gui
