/*
 * Checks that text cut to fit a fixed buffer ends at a whole character with a terminator, and that
 * URL coding works both ways and survives small buffers and broken escapes.
 */
#include <gtest/gtest.h>

#include "Platform/Text.h"
#include "Platform/UrlCoding.h"

namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(Text, IsCutAtACharacterAndTerminated) {
    char field[6];
    // Each character takes three bytes in UTF-8, so 3 + 3 + 1 for the terminator exceeds six and
    // one character stays.
    EXPECT_EQ(platform::CopyText(field, "斗地主"), 3u);
    EXPECT_STREQ(field, "斗");
    // The second character's trail byte is an ASCII letter.
    platform::CopyText(field, "\xC8\xB7\x81\x41\xB6\xA8", platform::Charset::Gb18030);
    EXPECT_STREQ(field, "\xC8\xB7\x81\x41");
}

TEST(UrlCoding, Encodes) {
    for (const auto& [plain, coded] :
         Cases{{"a b&c", "a+b%26c"}, {"斗", "%E6%96%97"}, {"-_.!~*'()", "-_.!~*'()"}, {"", ""}}) {
        EXPECT_EQ(UrlEncodeString(plain), coded);
        EXPECT_EQ(UrlDecodeString(coded), plain);
    }
    // The coded text needs nine bytes, so each capacity here is too small.
    for (unsigned capacity = 1; capacity < 9; ++capacity) {
        std::vector<char> out(capacity, 'x');
        UrlEncode("&&&", out.data(), capacity);
        EXPECT_LT(platform::FieldText(out).size(), capacity);
    }
}

TEST(UrlCoding, DecodesBrokenEscapes) {
    for (const auto& [coded, plain] :
         Cases{{"%4", "?4"}, {"%zz1", "?zz1"}, {"100%", "100?"}, {"%-1", "?-1"}, {"x%00y", "x"}}) {
        EXPECT_EQ(UrlDecodeString(coded), plain);
    }
}

}  // namespace
