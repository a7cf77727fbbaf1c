#include "Engine/Text/SystemText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/Renderer.h"
#include "Engine/Core/Lasting.h"
#include "Engine/System/Log.h"
#include "Engine/Text/Typeface.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

int ToPixels(float length, int most) {
    return length > 0 ? int(std::lround(std::min(length, float(most)))) : 0;
}

// Chinese breaks between any two characters, but a line does not start with a closing mark or cut a Latin word.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】”’…,.;:?!) ";
    constexpr char32_t kFirstIdeographic = 0x2E80;
    if (kClosingMarks.find(after) != kClosingMarks.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// A text broken into lines.
class Paragraph {
public:
    Paragraph(std::string_view text, const TextStyle& style)
        : m_codes(DecodeUtf8(text)),
          m_cut{std::max(1, ToPixels(style.fontSize, typeface::kLargestSize)), style.bold},
          m_lineHeight(m_cut.size + (m_cut.size + 3) / 4),
          m_align(style.align),
          m_boxWidth(ToPixels(style.box.width, kLargestTextureSide)),
          m_boxHeight(ToPixels(style.box.height, kLargestTextureSide)) {
        for (std::size_t start = 0; start <= m_codes.size();) {
            const std::size_t end = std::min(m_codes.find('\n', start), m_codes.size());
            Wrap(std::u32string_view(m_codes).substr(start, end - start));
            start = end + 1;
        }
    }

    int Width() const { return m_boxWidth > 0 ? m_boxWidth : std::ranges::max(m_lines, {}, &Line::width).width; }
    int Height() const { return m_boxHeight > 0 ? m_boxHeight : TextHeight(); }

    // Keeps only the text's own pixels, so that a short text in a large box costs little. A picture larger than the
    // largest texture is cut.
    Ref<Texture> Render() const {
        const int width = std::min(Width(), kLargestTextureSide);
        const int height = std::min(Height(), kLargestTextureSide);
        if (width < Width() || height < Height()) {
            Log("Cut the picture of a text of %d x %d pixels to %d x %d", Width(), Height(), width, height);
        }
        const Ink ink = InkWithin(width, height);
        Image image(ink.Width(), ink.Height());
        ForEachGlyph([&](const typeface::Coverage& glyph, int left, int top) {
            Stamp(image, glyph, left - ink.left, top - ink.top);
        });
        return Texture::FromPart(image, ink.left, ink.top, width, height);
    }

private:
    struct Line {
        std::u32string_view codes;
        int width;
    };

    int TextHeight() const { return int(m_lines.size()) * m_lineHeight; }

    // At least one character, so that a narrow box still gets to the end of the text.
    std::size_t FittingLength(std::u32string_view codes) const {
        std::size_t lastBreak = 0;
        int width = 0;
        for (std::size_t i = 0; i < codes.size() && m_boxWidth > 0; ++i) {
            if (i > 0 && MayBreakBetween(codes[i - 1], codes[i])) lastBreak = i;
            width += typeface::Advance(codes[i], m_cut);
            if (width > m_boxWidth && i > 0) return lastBreak > 0 && codes[i] != ' ' ? lastBreak : i;
        }
        return codes.size();
    }

    void Wrap(std::u32string_view codes) {
        do {
            Line line{codes.substr(0, FittingLength(codes)), 0};
            codes.remove_prefix(line.codes.size());
            if (!codes.empty()) {
                line.codes = line.codes.substr(0, line.codes.find_last_not_of(' ') + 1);
                codes.remove_prefix(std::min(codes.find_first_not_of(' '), codes.size()));
            }
            for (const char32_t code : line.codes) line.width += typeface::Advance(code, m_cut);
            m_lines.push_back(line);
        } while (!codes.empty());
    }

    // From the picture's top-left corner, y downward.
    struct Ink {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        int Width() const { return right - left; }
        int Height() const { return bottom - top; }
    };

    // Calls visit(glyph, left, top) with the top-left corner of each glyph's box in the picture.
    template <class Visit>
    void ForEachGlyph(Visit visit) const {
        const int spare = Height() - TextHeight();
        int top = spare >= 0 ? spare / 2 : std::min(0, (Height() - m_lineHeight) / 2);
        for (const Line& line : m_lines) {
            int pen = m_align == TextAlign::Left ? 0 : (Width() - line.width) / (m_align == TextAlign::Center ? 2 : 1);
            const int baseline = top + typeface::Baseline(m_cut.size, m_lineHeight);
            for (const char32_t code : line.codes) {
                const typeface::Coverage& glyph = typeface::Draw(code, m_cut);
                if (glyph.width > 0 && glyph.height > 0) visit(glyph, pen + glyph.left, baseline - glyph.top);
                pen += typeface::Advance(code, m_cut);
            }
            top += m_lineHeight;
        }
    }

    // What the glyphs cover of a picture of width x height; nothing at its top-left corner when they miss it.
    Ink InkWithin(int width, int height) const {
        std::optional<Ink> ink;
        ForEachGlyph([&](const typeface::Coverage& glyph, int left, int top) {
            const Ink box{std::max(left, 0), std::max(top, 0), std::min(left + glyph.width, width),
                          std::min(top + glyph.height, height)};
            if (box.Width() <= 0 || box.Height() <= 0) return;
            ink = ink ? Ink{std::min(ink->left, box.left), std::min(ink->top, box.top), std::max(ink->right, box.right),
                            std::max(ink->bottom, box.bottom)}
                      : box;
        });
        if (!ink) return {};
        // At least one clear texel around the ink, so that its edges are filtered as they would be among the box's
        // clear pixels, and edges on a multiple of four texels, which a stretch by a quarter or a half puts on whole
        // pixels as it does the box's.
        constexpr int kAlign = 4;
        const auto down = [](int edge) { return (edge - 1) / kAlign * kAlign; };
        const auto up = [](int edge) { return (edge + kAlign) / kAlign * kAlign; };
        return {std::max(down(ink->left), 0), std::max(down(ink->top), 0), std::min(up(ink->right), width),
                std::min(up(ink->bottom), height)};
    }

    static void Stamp(Image& image, const typeface::Coverage& glyph, int left, int top) {
        for (int y = std::max(top, 0); y < std::min(top + glyph.height, image.height); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + glyph.width, image.width); ++x) {
                std::uint8_t& alpha = image.At(x, y).a;
                alpha = std::uint8_t(std::min(255, alpha + glyph.At(x - left, y - top)));
            }
        }
    }

    std::u32string m_codes;
    typeface::Cut m_cut;
    int m_lineHeight;
    TextAlign m_align;
    int m_boxWidth;
    int m_boxHeight;
    std::vector<Line> m_lines;
};

}  // namespace

Ref<Texture> RenderText(std::string_view text, const TextStyle& style) {
    // The copies of an outlined text ask for the same picture one after another, and share it.
    struct LastPicture {
        std::string text;
        TextStyle style;
        Ref<Texture> texture;
        int generation = 0;
        bool displayed = false;
    };
    LastPicture& last = Lasting<LastPicture>();
    const bool displayed = g_renderer.handle != nullptr;
    if (last.texture && last.text == text && last.style == style && last.generation == g_renderer.generation &&
        last.displayed == displayed) {
        return last.texture;
    }
    last = {std::string(text), style, Paragraph(text, style).Render(), g_renderer.generation, displayed};
    return last.texture;
}

Size MeasureText(std::string_view text, const TextStyle& style) {
    const Paragraph paragraph(text, style);
    return {float(paragraph.Width()), float(paragraph.Height())};
}

}  // namespace engine
