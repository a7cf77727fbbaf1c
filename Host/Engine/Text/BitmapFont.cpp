/*
 * Turns a font's settings and the typeface's glyph coverage into styled glyphs packed in texture
 * pages. Load reads a file into a Style and shares the resulting font through a lasting map.
 * GlyphAt resizes that style, has Decorate paint the layers into an image, and lets Store copy it
 * into the current page. Glyphs are cached by size and character, and a drawn one holds a
 * reference to its page, so earlier pages outlive the switch to a new one.
 */
#include "Engine/Text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Lasting.h"
#include "Engine/Core/SettingsFile.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Text/Typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 512;
constexpr int kWidestEffect = 16;
constexpr int kUsualLeading = 4;

struct LoadedFonts : std::map<std::string, Ref<BitmapFont>, std::less<>> {};

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

// False for an unknown name or a value out of range. The style may already hold the bad value
// then, but Load discards it.
bool ReadSetting(SettingLine& line, BitmapFont::Style& style) {
    const std::string& name = line.Name();
    if (name == "size") return line.Take(style.size) && IsWithin(style.size, 1, typeface::kLargestSize);
    if (name == "line-height") return line.Take(style.lineHeight) && IsWithin(style.lineHeight, 1, kPageSide);
    if (name == "outline") {
        return line.Take(style.outline, style.outlineColor) && IsWithin(style.outline, 0, kWidestEffect);
    }
    if (name == "shadow") {
        return line.Take(style.shadowX, style.shadowY, style.shadowColor) &&
               IsWithin(style.shadowX, -kWidestEffect, kWidestEffect) &&
               IsWithin(style.shadowY, -kWidestEffect, kWidestEffect);
    }
    std::string weight;
    if (name != "weight" || !line.Take(weight)) return false;
    style.bold = weight == "bold";
    return style.bold || weight == "regular";
}

// Effects grow and shrink with the characters, but never vanish.
BitmapFont::Style Resized(BitmapFont::Style style, int size) {
    for (int* length : {&style.outline, &style.shadowX, &style.shadowY}) {
        // Rounds to the nearest pixel: from size 28, an outline of 1 becomes (56 + 14) / 28 = 2 at
        // size 56, while at size 7 the result of 0 is raised to 1.
        const int scaled = std::clamp((std::abs(*length) * size + style.size / 2) / style.size, 1, kWidestEffect);
        // Zero means no effect and stays zero; the sign keeps the shadow's direction.
        if (*length != 0) *length = *length > 0 ? scaled : -scaled;
    }
    // Set last, because the loop divides by the old size.
    style.size = size;
    return style;
}

// The glyph's coverage after thickening it by `radius` all round.
int Thickened(const typeface::Coverage& glyph, int x, int y, int radius) {
    float most = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full strength up to the radius, then a fade over one pixel. With radius 1 a diagonal
            // neighbour reaches 2 - 1.41 = 0.59, so its 255 counts as 149. Radius 0 gives the
            // glyph unchanged.
            const float reach = std::min(1.f, float(radius + 1) - std::sqrt(float(dx * dx + dy * dy)));
            most = std::max(most, reach * float(glyph.At(x + dx, y + dy)));
        }
    }
    return int(most);
}

// Colours are not premultiplied: white at coverage 128 over opaque black has shares of 128 and
// 127, which gives alpha 255 and a grey of 128.
Color Over(Color below, Color above, int coverage) {
    const int aboveShare = above.a * coverage / 255;
    const int belowShare = below.a * (255 - aboveShare) / 255;
    const int alpha = aboveShare + belowShare;
    // Prevents a division by zero and keeps the colour stored in a clear pixel.
    if (alpha == 0) return below;
    const auto mix = [&](int lower, int upper) {
        return std::uint8_t((lower * belowShare + upper * aboveShare) / alpha);
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), std::uint8_t(alpha)};
}

// Shadow, outline and glyph, with `margin` clear pixels around the glyph's box for the first two.
Image Decorate(const typeface::Coverage& glyph, const BitmapFont::Style& style, int margin) {
    // Clear pixels take the outline's colour, so that filtering across the edge does not blend in
    // a foreign one.
    const Color clear = (style.outline > 0 ? style.outlineColor : Color{}).WithAlpha(0);
    Image image(glyph.width + 2 * margin, glyph.height + 2 * margin, clear);
    for (int y = -margin; y < glyph.height + margin; ++y) {
        for (int x = -margin; x < glyph.width + margin; ++x) {
            Color& pixel = image.At(x + margin, y + margin);
            if (style.shadowColor.a > 0) {
                // Thickened by the outline's width, so the shadow is that of the outlined shape.
                pixel = Over(pixel, style.shadowColor,
                             Thickened(glyph, x - style.shadowX, y - style.shadowY, style.outline));
            }
            if (style.outline > 0) pixel = Over(pixel, style.outlineColor, Thickened(glyph, x, y, style.outline));
            pixel = Over(pixel, {}, glyph.At(x, y));
        }
    }
    return image;
}

}  // namespace

// The map owns a reference, so whoever needs the font beyond ForgetAll must hold its own. A file
// that failed is not remembered and is read again at the next call.
BitmapFont* BitmapFont::Load(std::string_view file) {
    LoadedFonts& fonts = Lasting<LoadedFonts>();
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;
    Style style;
    if (!ReadSettingsFile(file, [&](SettingLine& line) { return ReadSetting(line, style); })) return nullptr;
    // Zero means that no line set it. This waits for the whole file, since the size may come after
    // other settings.
    if (style.lineHeight == 0) style.lineHeight = style.size + kUsualLeading;
    return fonts.emplace(file, Ref<BitmapFont>::Adopt(new BitmapFont(style))).first->second;
}

void BitmapFont::ForgetAll() {
    Lasting<LoadedFonts>().clear();
}

std::optional<int> BitmapFont::GlyphWidth(char16_t code) const {
    if (!typeface::Has(code)) return std::nullopt;
    return typeface::Advance(code, {m_style.size, m_style.bold});
}

const BitmapFont::Glyph& BitmapFont::GlyphAt(char16_t code, int size) {
    // Inserted before the checks, so a character without a picture is remembered as a blank. Map
    // entries do not move, so returned references survive later insertions.
    const auto [entry, isNew] = m_glyphs.try_emplace({size, code});
    Glyph& glyph = entry->second;
    if (!isNew || !typeface::Has(code)) return glyph;

    const Style style = Resized(m_style, std::clamp(size, 1, typeface::kLargestSize));
    const typeface::Coverage& coverage = typeface::Draw(code, {style.size, style.bold});
    if (coverage.values.empty()) return glyph;
    // Room for the thickened shadow at its offset: outline 1 and shadow 1 2 need 1 + 2 = 3 pixels
    // on each side.
    const int margin = style.outline + std::max(std::abs(style.shadowX), std::abs(style.shadowY));
    glyph = Store(Decorate(coverage, style, margin));
    // Store leaves the offset at zero, so it is set afterwards. A glyph 26 high with its top at 24
    // ends at -2, and a margin of 3 makes that -5.
    glyph.offset = {float(coverage.left - margin), float(coverage.top - coverage.height - margin)};
    return glyph;
}

BitmapFont::Glyph BitmapFont::Store(const Image& image) {
    // The row must wrap before the page is checked, because the next row may be the one that no
    // longer fits. A width of 32 at x 480 still fits.
    if (m_rowX + image.width > kPageSide) {
        m_rowX = 0;
        m_rowY += std::exchange(m_rowHeight, 0);
    }
    if (!m_page || m_rowY + image.height > kPageSide) {
        m_page = Texture::FromImage(Image(kPageSide, kPageSide));
        m_rowX = m_rowY = m_rowHeight = 0;
    }
    const Rect region{float(m_rowX), float(m_rowY), float(image.width), float(image.height)};
    m_page->Overwrite(m_rowX, m_rowY, image);
    // One texel stays free between neighbours, so that filtering does not reach into the next
    // glyph.
    m_rowX += image.width + 1;
    m_rowHeight = std::max(m_rowHeight, image.height + 1);
    return {m_page, region, {}};
}

}  // namespace engine
