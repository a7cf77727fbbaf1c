// A styled font whose glyphs are drawn from the system's face on first use, into pages that all labels share.
//
// A font file such as "Fonts/font.fnt" has one setting on a line. Each is optional, and "#" starts a comment:
//
//     size 28                 # the height of a Chinese character, in pixels (28)
//     line-height 32          # what a label's font size is measured against (size + 4)
//     weight bold             # regular or bold (regular)
//     outline 1 402000C0      # width and RRGGBBAA (none)
//     shadow 1 2 00000080     # to the right, downward, and RRGGBBAA (none)
//
// The glyphs themselves are white. A label's tint multiplies them, their outline and their shadow alike.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "Engine/Graphics/Texture.h"

namespace engine {

class BitmapFont : public RefCounted {
public:
    struct Style {
        int size = 28;
        int lineHeight = 0;
        bool bold = false;
        int outline = 0;
        Color outlineColor;
        int shadowX = 0;
        int shadowY = 0;
        Color shadowColor{0, 0, 0, 0};
    };

    struct Glyph {
        Ref<Texture> page;  // Null for a blank.
        Rect region;
        Vec2 offset;  // Of the region's bottom-left corner from the pen, which is on the baseline.
    };

    // Read once and then shared. Null, with an error in the log, when the file is missing or has a bad line.
    static BitmapFont* Load(std::string_view file);
    static void ForgetAll();

    int Size() const { return m_style.size; }
    int LineHeight() const { return m_style.lineHeight; }

    // The width of a character's cell, which is how far it moves the pen; nothing when the face lacks it.
    std::optional<int> GlyphWidth(char16_t code) const;

    // The glyph drawn for characters `size` pixels high, so that a scaled label stays sharp.
    const Glyph& GlyphAt(char16_t code, int size);

private:
    explicit BitmapFont(const Style& style) : m_style(style) {}

    Glyph Store(const Image& image);

    Style m_style;
    std::map<std::pair<int, char16_t>, Glyph> m_glyphs;
    Ref<Texture> m_page;  // The one being filled, row by row.
    int m_rowX = 0;
    int m_rowY = 0;
    int m_rowHeight = 0;
};

}  // namespace engine
