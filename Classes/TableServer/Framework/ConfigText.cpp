/*
 * Finds values in key=value text by cutting pieces off the front of a view, and copies only the
 * result. TextValue and IntValue share one search, and neither unescapes. A value written with
 * Escape therefore has to go through Unescape after it has been read, not before, or its
 * semicolons would split the item.
 */
#include "TableServer/Framework/ConfigText.h"

#include <algorithm>
#include <cstdlib>

namespace config {
namespace {

struct EscapedCharacter {
    char plain;
    std::string_view escaped;
};

// None of these can be a later byte of a GB18030 character, which a backslash can.
constexpr EscapedCharacter kEscapes[] = {{';', "%3B"}, {'=', "%3D"}, {'%', "%25"}};

// Takes what comes before the next separator, and the separator, off the front of `text`.
std::string_view TakePiece(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text, and one more would run past the end, hence
    // the min.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view RawValue(std::string_view text, std::string_view key) {
    while (!text.empty()) {
        std::string_view item = TakePiece(text, ';');
        // Items without "=" are skipped. Keys must match exactly, spaces included, and "a=b=c"
        // gives "b" for "a".
        if (item.find('=') != std::string_view::npos && TakePiece(item, '=') == key) return TakePiece(item, '=');
    }
    return {};
}

}  // namespace

std::string TextValue(std::string_view text, std::string_view key) {
    const std::string_view value = RawValue(text, key);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() > 1 && value.front() == '\'' && value.back() == '\'';
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

int IntValue(std::string_view text, std::string_view key) {
    return std::atoi(std::string(RawValue(text, key)).c_str());
}

std::string Escape(std::string_view value) {
    std::string result;
    for (const char character : value) {
        // "%" is escaped too, so a literal "%3B" becomes "%253B" and survives the round trip.
        const auto* escape = std::ranges::find(kEscapes, character, &EscapedCharacter::plain);
        result += escape == std::end(kEscapes) ? std::string_view(&character, 1) : escape->escaped;
    }
    return result;
}

std::string Unescape(std::string_view value) {
    std::string result;
    while (!value.empty()) {
        // Moves forward once and never rereads its output, so "%253B" gives "%3B" and not ";".
        const auto* escape =
            std::ranges::find_if(kEscapes, [&](const auto& e) { return value.starts_with(e.escaped); });
        const bool escaped = escape != std::end(kEscapes);
        result += escaped ? escape->plain : value.front();
        value.remove_prefix(escaped ? escape->escaped.size() : 1);
    }
    return result;
}

}  // namespace config
