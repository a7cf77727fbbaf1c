// Text laid out from a bitmap font, left-aligned, with a tint and a scale for each character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Engine/Text/BitmapFont.h"

namespace engine {

// Its content size is that of the laid-out text, before its scale. It is anchored at its centre at first.
class BitmapLabel : public Node {
public:
    struct Letter {
        char16_t code = 0;
        Vec2 pen;  // The left end of its cell, from the top-left corner of the label to the top of its line.
        Color tint;
        float scale = 1;  // About the centre of its cell.
    };

    BitmapLabel();

    // False when the font cannot be loaded; the label then stays empty.
    bool LoadFont(std::string_view file);
    BitmapFont* Font() const { return m_font; }

    // UTF-8. Setting it lays the text out, and gives every letter the label's tint and a scale of 1.
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    // Lines break where they would be wider than this at the label's present scale; 0 for never. Setting it lays
    // the text out.
    float WrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(float width);

    // Off at first: a line then breaks between words, and inside one only when it fills a line by itself.
    bool BreaksAnywhere() const { return m_breakAnywhere; }
    void SetBreakAnywhere(bool anywhere) { m_breakAnywhere = anywhere; }

    // What is shown, without the line breaks.
    const std::vector<Letter>& Letters() const { return m_letters; }

    // Null when there is no such letter.
    Letter* LetterAt(std::size_t index) { return index < m_letters.size() ? &m_letters[index] : nullptr; }

    // Also sets the tint of every letter.
    void SetTint(Color tint) override;

    // Asked when a label that breaks anywhere is about to break a line, with the characters since the last blank.
    // True ends the whole text with the word as this left it; false lets the line break.
    virtual bool updateEndEllipsis(std::vector<char16_t>& /*word*/) { return false; }

    void DrawContent() override;

private:
    void LayOut();
    std::u16string BreakLines(std::u16string_view text);
    int WidthOf(char16_t code) const;

    Ref<BitmapFont> m_font;
    std::string m_text;
    std::vector<Letter> m_letters;
    float m_wrapWidth = 0;
    bool m_breakAnywhere = false;
};

}  // namespace engine
