/*
 * Checks how values are read from a text of `key=value` pairs parted by semicolons, and that
 * escaping lets a value hold those very signs.
 */
#include <gtest/gtest.h>

#include "TableServer/Framework/ConfigText.h"

namespace {

// Keys match by case and in full, so "A=1; a=2;aa=3" yields nothing for "a". A number is read up
// to the first odd character: "-2px" gives -2.
TEST(ConfigText, ReadsTheFirstValueOfAnExactKey) {
    const struct {
        const char* text;
        const char* value;
        int number;
    } cases[] = {
        {"a='x y';b=2", "x y", 0}, {"b=1;a=-2px", "-2px", -2}, {"a=';b=2", "'", 0},
        {"a='7'", "7", 0},         {"a=1;a=2", "1", 1},        {"a=;a=2", "", 0},
        {";;a;a=3=4", "3", 3},     {"A=1; a=2;aa=3", "", 0},   {"", "", 0},
    };
    for (const auto& [text, value, number] : cases) {
        EXPECT_EQ(config::TextValue(text, "a"), value) << text;
        EXPECT_EQ(config::IntValue(text, "a"), number) << text;
    }
}

TEST(ConfigText, EscapedValueSurvivesTheParser) {
    const std::string value = "a=b;c %3B 100% \\ 'q'";
    EXPECT_EQ(config::Unescape(config::TextValue("v='" + config::Escape(value) + "';w=1", "v")), value);
    // A percent sign that begins no known escape is kept as it stands.
    EXPECT_EQ(config::Unescape("50% %20 %3"), "50% %20 %3");
}

}  // namespace
