#include "Library/GUI/Text/Utf8Text.h"

#include <algorithm>

namespace {

bool IsLeadByte(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

int utf8CharCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), IsLeadByte));
}

std::size_t utf8PrefixBytes(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (IsLeadByte(text[at]) && count-- == 0) return at;
    return text.size();
}

std::size_t utf8FirstCharBytes(std::string_view text) {
    return utf8PrefixBytes(text, 1);
}

std::size_t utf8LastCharBytes(std::string_view text, std::size_t length) {
    text = text.substr(0, length);
    const auto lead = std::find_if(text.rbegin(), text.rend(), IsLeadByte);
    return lead == text.rend() || *lead == '\0' ? 0 : lead - text.rbegin() + 1;
}

std::string_view gui::WithoutLastChar(std::string_view text) {
    const std::size_t last = utf8LastCharBytes(text, text.size());
    return text.substr(0, last != 0 ? text.size() - last : 0);
}
