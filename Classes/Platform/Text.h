// Bounded text for the fixed fields of records: cut at a character boundary, and always terminated.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class Charset { Utf8, Gb18030 };

// The longest run of whole characters at the start of `text` that takes at most `maxBytes`.
std::string_view CutText(std::string_view text, std::size_t maxBytes, Charset charset = Charset::Utf8);

// Fills `field` with as much of `text` as fits and zeros after it. Returns the number of bytes copied.
std::size_t CopyText(std::span<char> field, std::string_view text, Charset charset = Charset::Utf8);

// The text of a field up to its terminator, or all of it when it has none.
std::string_view FieldText(std::span<const char> field);

// Callers of the core's interfaces may pass null for "no text".
constexpr std::string_view TextOf(const char* text) {
    return text ? text : "";
}

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

}  // namespace platform
