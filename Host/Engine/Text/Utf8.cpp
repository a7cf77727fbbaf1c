/*
 * Decodes in one pass, so damaged bytes cost a replacement character and the text after them is
 * still read.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kLargest = 0x10FFFF;
    std::u32string codes;
    for (std::size_t next = 0; next < text.size();) {
        const auto lead = static_cast<unsigned char>(text[next++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that continues nothing stays unread and leads the next round: E4 B8 41 gives a
        // replacement, then A.
        for (; read < length && next < text.size() && (text[next] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[next++] & 0x3F);
        }
        // Refuses overlong forms: C0 80 yields 0, below 0x80.
        const bool whole = length >= 2 && length <= 4 && read == length && code >= kSmallestOfLength[length];
        codes.push_back(length == 0 || (whole && code <= kLargest) ? code : kReplacementCharacter);
    }
    return codes;
}

}  // namespace engine
