/*
 * Lays text out into positioned letters and draws each from its font's glyph pages. Loading a
 * font, setting the text or setting the wrap width rebuilds all the letters through LayOut, which
 * discards tints and scales given to single letters. BreakLines uses the label's scale at that
 * moment, whereas DrawContent reads the scale anew and picks the glyph size to match.
 */
#include "Engine/Text/BitmapLabel.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Text/Typeface.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

// A text that fits exactly must not wrap for the rounding of the label's scale.
constexpr float kWrapSlack = 0.01f;

std::u16string ToCodes(std::string_view text) {
    std::u16string codes;
    // A character beyond 16 bits becomes one replacement character instead of two surrogates, so
    // it makes a single letter.
    for (const char32_t code : DecodeUtf8(text)) codes += code > 0xFFFF ? kReplacementCharacter : char16_t(code);
    return codes;
}

void DropTrailingBlanks(std::u16string& text) {
    // When nothing but blanks is found, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(u' ') + 1);
}

}  // namespace

BitmapLabel::BitmapLabel() {
    SetAnchor({0.5f, 0.5f});
}

bool BitmapLabel::LoadFont(std::string_view file) {
    m_font = BitmapFont::Load(file);
    LayOut();
    return m_font != nullptr;
}

void BitmapLabel::SetText(std::string_view text) {
    m_text = text;
    LayOut();
}

void BitmapLabel::SetWrapWidth(float width) {
    m_wrapWidth = width;
    LayOut();
}

void BitmapLabel::SetTint(Color tint) {
    Node::SetTint(tint);
    for (Letter& letter : m_letters) letter.tint = Tint();
}

// Needs a font; LayOut returns before measuring without one. A character the face lacks takes no
// width.
int BitmapLabel::WidthOf(char16_t code) const {
    return m_font->GlyphWidth(code).value_or(0);
}

// The line's width includes the unfinished word, so an overflow can carry that word down. With
// cells of 10 and a wrap width of 50 at scale 1, "ab cdef" overflows at "e": "cd" moves down with
// a width of 20, giving "ab" and "cdef".
std::u16string BitmapLabel::BreakLines(std::u16string_view text) {
    std::u16string done;  // Everything before the current word.
    std::vector<char16_t> word;
    int lineWidth = 0;
    int wordWidth = 0;
    const auto finishWord = [&] {
        done.append(word.begin(), word.end());
        word.clear();
        wordWidth = 0;
    };
    for (const char16_t code : text) {
        if (code == u' ' || code == u'\n') {
            finishWord();
            done += code;
            lineWidth = code == u' ' ? lineWidth + WidthOf(code) : 0;
            continue;
        }
        const int width = WidthOf(code);
        // A line takes at least one character of nonzero width, however narrow the wrap width.
        if (lineWidth > 0 && float(lineWidth + width) * std::abs(Scale().x) > m_wrapWidth + kWrapSlack) {
            if (m_breakAnywhere && updateEndEllipsis(word)) break;
            // Equal widths mean the word fills the line alone, so it is cut here: "abcdefg"
            // becomes "abcde" and "fg" in the same example. Finishing the word also makes the next
            // line start at width 0.
            if (m_breakAnywhere || wordWidth == lineWidth) finishWord();
            DropTrailingBlanks(done);
            done += u'\n';
            lineWidth = wordWidth;
        }
        word.push_back(code);
        wordWidth += width;
        lineWidth += width;
    }
    finishWord();
    return done;
}

void BitmapLabel::LayOut() {
    m_letters.clear();
    if (!m_font) {
        SetContentSize({});
        return;
    }
    const auto lineHeight = float(m_font->LineHeight());
    Vec2 pen;
    float widest = 0;
    for (const char16_t code : m_wrapWidth > 0 ? BreakLines(ToCodes(m_text)) : ToCodes(m_text)) {
        if (code == u'\n') {
            pen = {0, pen.y + lineHeight};
            continue;
        }
        m_letters.push_back({code, pen, Tint()});
        pen.x += float(WidthOf(code));
        widest = std::max(widest, pen.x);
    }
    // The last line counts even when empty, so an empty text is 0 wide and one line high.
    SetContentSize({widest, pen.y + lineHeight});
}

void BitmapLabel::DrawContent() {
    const float scale = std::abs(Scale().y);
    // Written as a negation to reject NaN too; the scale is a divisor below.
    if (m_letters.empty() || Opacity() == 0 || !(scale > 0)) return;

    // The glyphs are drawn for the label's scale and then placed against it, which leaves plain, sharp copies.
    const float wanted = float(m_font->Size()) * scale;
    const int size = int(std::lround(std::clamp(wanted, 1.f, float(typeface::kLargestSize))));
    // The label units one glyph pixel covers. Size 28 at scale 1.25 draws at 35 with 0.8 units,
    // one screen pixel each if nothing else scales the label. When the clamp changed the size, the
    // glyph is stretched instead: a wanted 0.28 becomes 1, covering 28 units.
    const float texel = std::abs(wanted - float(size)) <= 0.5f ? 1 / scale : float(m_font->Size()) / float(size);
    const auto lineHeight = float(m_font->LineHeight());
    const auto baseline = float(typeface::Baseline(m_font->Size(), m_font->LineHeight()));

    for (const Letter& letter : m_letters) {
        const BitmapFont::Glyph& glyph = m_font->GlyphAt(letter.code, size);
        if (!glyph.page) continue;
        // Pens run downward from the label's top, while drawing runs upward from its bottom.
        const float top = ContentSize().height - letter.pen.y;
        const Vec2 corner = Vec2{letter.pen.x, top - baseline} + glyph.offset * texel;
        Rect place{corner.x, corner.y, glyph.region.width * texel, glyph.region.height * texel};
        if (letter.scale != 1) {
            const Vec2 centre{letter.pen.x + float(WidthOf(letter.code)) / 2, top - lineHeight / 2};
            place = Transform::Placing(centre, centre, {letter.scale, letter.scale}).Apply(place);
        }
        // The label's opacity replaces the alpha of the letter's tint.
        canvas::DrawTexture(*glyph.page.Get(), glyph.region, place, {letter.tint.WithAlpha(Opacity())});
    }
}

}  // namespace engine
