/*
 * Checks small text helpers against fixed results: version numbers, Base64, URL escaping and the
 * printed form of a session id. Each test stands alone and shares no state.
 */
#include <gtest/gtest.h>

#include "Lobby/Data/CZqSessionID.h"
#include "Lobby/Text/CVerNumber.h"
#include "Lobby/Text/TextHelpers.h"

namespace {

TEST(Version, PacksValidDatesAndZeroesTheRest) {
    // The number packs version, year, month and day as v<<22 | y<<9 | m<<5 | d: 8388608 + 1029632
    // + 384 + 9 = 9418633. The year has 13 bits, so 8191 is the last that fits and 8192 would
    // spill into the version.
    const std::pair<const char*, long> cases[] = {
        {"2.2011.12.09", 9418633}, {"2,2011,12,09", 9418633}, {"2..2011.12.09.7", 9418633},
        {"2.8191.1.1", 12582433},  {"2.2011.12", 0},          {"3.2011.12.09", 0},
        {"2.1999.12.09", 0},       {"2.8192.1.1", 0},         {"2.2011.13.1", 0},
    };
    for (const auto& [text, packed] : cases) {
        const CVerNumber version{std::string(text)};
        EXPECT_EQ(long{version}, packed) << text;
        EXPECT_EQ(std::string(version), packed ? text : "");
    }
    // Made from a number, the text has no leading zeros; made from a text, it keeps the spelling
    // it was given.
    EXPECT_EQ(std::string(CVerNumber(9418633)), "2.2011.12.9");
    EXPECT_FALSE(CVerNumber(-1).isValid());
    // The version outranks the date, even a later one.
    EXPECT_TRUE(CVerNumber(1, 2020, 1, 1) < CVerNumber(2, 2011, 12, 9));
}

TEST(OnlineText, Base64PadsTheLastGroup) {
    EXPECT_EQ(base64_encode(""), "");
    EXPECT_EQ(base64_encode("M"), "TQ==");
    EXPECT_EQ(base64_encode("Ma"), "TWE=");
    // 60 bytes make 20 full groups of 4 characters, without padding or line breaks.
    EXPECT_EQ(base64_encode(std::string(60, '\xFF')), std::string(80, '/'));
}

TEST(OnlineText, TheTwoUrlEncodersDifferInWhatTheyKeep) {
    const std::string text = "a/b.c-1'2,3 &#%+\n安";
    EXPECT_EQ(EncodeURL(text), "a/b.c%2D1%272%2C3%20%26%23%25%2B%0A%E5%AE%89");
    EXPECT_EQ(EscapeQueryValue(text), "a/b.c-1'2,3%20%26%23%25%2B%0A%E5%AE%89");
    // Names stay readable and values are hidden; a part without '=' is hidden whole.
    EXPECT_EQ(MaskQuery("http://host/page?id=7&secret"), "http://host/page?id=***&***");
}

TEST(OnlineText, OnlyTheThirdGroupOfASessionIdIsInLowerCase) {
    const CZqSessionID id({0xA0, 0xA1, 0xA2, 0xF3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 9, 10, 11, 12, 13, 14, 15});
    // The first three groups print their bytes in reverse, A0 A1 A2 F3 as F3A2A1A0, and the rest
    // in order.
    EXPECT_EQ(id.StrID(), "{F3A2A1A0-A5A4-a7a6-A809-0A0B0C0D0E0F}");
}

}  // namespace
