// UTF-8 text in the system's font. There is one, the installed Chinese face, so callers' font names do not matter.
#pragma once

#include <string_view>

#include "Engine/Graphics/Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 16;  // The height of a Chinese character. A line is a quarter higher.

    // A side of 0 is taken from the text. Lines wrap at a given width; they are centred in a given height, and start
    // at its top when several do not fit.
    Size box = {};
    TextAlign align = TextAlign::Left;
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// White on clear, to be tinted, and holding pixels only where the text lies. Never null: an empty text gives a clear
// texture of the box's size, which may be 0. A side is at most the largest texture's; what lies beyond it is cut.
Ref<Texture> RenderText(std::string_view text, const TextStyle& style);

// The size that RenderText would give, without drawing. An empty text is 0 wide and one line high.
Size MeasureText(std::string_view text, const TextStyle& style);

}  // namespace engine
