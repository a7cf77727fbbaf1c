// The lines that the game logs, however long what they name.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/System/Log.h"

namespace {

using namespace engine;

std::string Logged(const std::string& text) {
    std::vector<std::string> lines;
    ObserveLog([&](LogPriority, std::string_view line) { lines.emplace_back(line); });
    Log("%s", text.c_str());
    ObserveLog({});
    return lines.empty() ? std::string() : lines.front();
}

bool IsWholeUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (at + length > text.size()) return false;
        for (std::size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

// A server's product id or room name can be far longer than a line; each shift of the text puts the cut at another
// byte of a three-byte character.
TEST(Log, ALineTooLongIsCutBeforeACharacterThatWouldNotFit) {
    for (const std::string lead : {"", "a", "ab"}) {
        std::string text = lead;
        while (text.size() < 5000) text += "斗地主";
        const std::string line = Logged(text);
        EXPECT_TRUE(IsWholeUtf8(line)) << lead.size();
        EXPECT_GE(line.size(), 4096u - 2) << lead.size();
        EXPECT_LE(line.size(), 4096u) << lead.size();
        EXPECT_TRUE(text.starts_with(line)) << lead.size();
    }
    const std::string fits(4096, 'x');
    EXPECT_EQ(Logged(fits), fits);
    EXPECT_EQ(Logged(fits + "y"), fits);
}

}  // namespace
