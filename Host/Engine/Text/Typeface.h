// The installed Chinese face, one glyph at a time. System text and bitmap fonts are both put together from these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::typeface {

struct Cut {
    int size = 16;  // Pixels. One that is absurd is brought into a range that can be drawn.
    bool bold = false;
};

// How much of each pixel a glyph covers, in the smallest box around it.
struct Coverage {
    int left = 0;  // Of the box, to the right of the pen.
    int top = 0;   // Of the box, above the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    // 0 outside the box.
    int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x]; }
};

constexpr int kLargestSize = 400;

// Gives the file that could not be read, if any. An empty folder means the usual one, which is also opened on first
// use.
std::optional<std::filesystem::path> Open(const std::filesystem::path& folder);
void Close();

bool Has(char32_t code);

// How far the character moves the pen; 0 for a control character.
int Advance(char32_t code, Cut cut);

// Valid until the next call of any function here.
const Coverage& Draw(char32_t code, Cut cut);

// How far below the top of a line its baseline lies, when Chinese characters are to sit in the line's middle.
int Baseline(int size, int lineHeight);

}  // namespace engine::typeface
