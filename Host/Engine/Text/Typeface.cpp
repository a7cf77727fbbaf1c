/*
 * Measures and rasterises single characters with SDL_ttf. Advance and Draw go through Find, which
 * caches results by character, size and weight, and FontFor opens a font file when it is first
 * needed. Fonts, folder and cache share one lasting Face, which Close resets. A reference returned
 * by Draw lasts only until Close or until a lookup of a new character empties the full cache, so
 * use it before looking up others.
 */
#include "Engine/Text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "Engine/Backend/Renderer.h"
#include "Engine/Core/Lasting.h"

namespace engine::typeface {
namespace {

constexpr const char* kUsualFolder = "/usr/share/fonts/opentype/noto";
constexpr const char* kRegularFile = "NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "NotoSansCJK-Bold.ttc";
constexpr std::string_view kSimplifiedChinese = "Noto Sans CJK SC";
// Tried first to spare the search; the family name is still checked.
constexpr long kUsualFaceIndex = 2;

// The share of a Chinese character's square that lies above the baseline.
constexpr float kAscent = 0.88f;

// Chat can bring any number of characters, so the cache starts afresh when it has this many.
constexpr std::size_t kMostCachedGlyphs = 4096;

using Font = Owned<TTF_Font, TTF_CloseFont>;

// One font is resized as needed, because each opening of so large a file costs time and memory.
struct Weight {
    Font font;
    // The size last set on the font; 0 makes the first FontFor call set it.
    int size = 0;
    // Set at the first attempt, so that a missing file is not looked for at every character.
    bool tried = false;
};

struct Glyph {
    int advance = 0;
    // Empty until Draw needs it, so measuring text does not rasterise it.
    std::optional<Coverage> coverage;
};

struct Face {
    std::filesystem::path folder = kUsualFolder;
    Weight regular;
    Weight bold;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

// The file is a collection with a face for each region.
Font OpenSimplifiedChinese(const std::filesystem::path& file) {
    const auto open = [&](long index) { return Font(TTF_OpenFontIndex(file.c_str(), 16, index)); };
    const auto isWanted = [](const Font& font) {
        const char* family = font ? TTF_FontFaceFamilyName(font.get()) : nullptr;
        return family && family == kSimplifiedChinese;
    };
    if (Font usual = open(kUsualFaceIndex); isWanted(usual)) return usual;
    // Ends at the first index that does not open, which is past the last face or, for a missing
    // file, 0.
    for (long index = 0; Font font = open(index); ++index) {
        if (isWanted(font)) return font;
    }
    return nullptr;
}

// Null when there is no font at all. A missing bold one is replaced by the regular.
TTF_Font* FontFor(Cut cut) {
    Face& face = Lasting<Face>();
    Weight& weight = cut.bold ? face.bold : face.regular;
    if (!std::exchange(weight.tried, true) && (TTF_WasInit() || TTF_Init() == 0)) {
        weight.font = OpenSimplifiedChinese(face.folder / (cut.bold ? kBoldFile : kRegularFile));
        if (weight.font) TTF_SetFontHinting(weight.font.get(), TTF_HINTING_LIGHT);
    }
    // The regular weight has no further fallback, so this recursion is at most one level deep.
    if (!weight.font) return cut.bold ? FontFor({cut.size, false}) : nullptr;
    const int size = std::clamp(cut.size, 1, kLargestSize);
    // The font is shared by all sizes of its weight, so the result has the requested size only
    // until the next call.
    if (std::exchange(weight.size, size) != size) TTF_SetFontSize(weight.font.get(), size);
    return weight.font.get();
}

bool IsControl(char32_t code) {
    return code < ' ' || code == 0x7F;
}

Glyph& Find(char32_t code, Cut cut) {
    auto& glyphs = Lasting<Face>().glyphs;
    // The code fills the low 32 bits, bold is bit 32 and the size lies above: bold U+4E2D at 28
    // gives 0x3900004E2D, as 28 * 2 + 1 = 0x39.
    const std::uint64_t key = std::uint64_t(cut.size) << 33 | std::uint64_t(cut.bold) << 32 | code;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Invalidates every glyph reference handed out before.
    if (glyphs.size() >= kMostCachedGlyphs) glyphs.clear();
    Glyph& glyph = glyphs[key];
    // Control characters, and all characters when there is no font, are cached with an advance of
    // 0.
    if (TTF_Font* font = IsControl(code) ? nullptr : FontFor(cut)) {
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &glyph.advance);
    }
    return glyph;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes, so the row is found before the cast to 32-bit pixels, whose top byte
    // is alpha.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const Uint32*>(row)[x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // The union with an empty rectangle is the other one, so the first inked pixel starts
            // the box; without ink it stays 0 x 0.
            if (AlphaAt(surface, x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

// A blank or a failed rendering gives empty values, which BitmapFont takes as nothing to store.
Coverage Rasterise(char32_t code, Cut cut) {
    TTF_Font* font = IsControl(code) ? nullptr : FontFor(cut);
    const Surface line(font ? TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}) : nullptr);
    if (!line) return {};
    // The surface is a whole line, widened where the glyph reaches left of the pen or above the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const SDL_Rect ink = InkOf(*line);
    // Converts from the surface to the pen and baseline. With an ascent of 25, ink starting in row
    // 4 has its top at 21; a glyph reaching 2 left of the pen has ink at column 0 and so a left of
    // -2.
    Coverage coverage{ink.x + std::min(left, 0), std::max(TTF_FontAscent(font), top) - ink.y, ink.w, ink.h, {}};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) coverage.values.push_back(AlphaAt(*line, ink.x + x, ink.y + y));
    }
    return coverage;
}

}  // namespace

std::optional<std::filesystem::path> Open(const std::filesystem::path& folder) {
    // Drops the old fonts, their tried marks and the cache, so the new folder is really read. An
    // empty folder leaves the usual one.
    Close();
    if (!folder.empty()) Lasting<Face>().folder = folder;
    if (FontFor({})) return std::nullopt;
    // Copied before Close puts the usual folder back.
    std::filesystem::path missing = Lasting<Face>().folder / kRegularFile;
    Close();
    return missing;
}

void Close() {
    // The fonts must be closed before the library shuts down.
    Lasting<Face>() = {};
    if (TTF_WasInit()) TTF_Quit();
}

bool Has(char32_t code) {
    const Weight& regular = Lasting<Face>().regular;
    // Takes the regular font at its present size, since which characters it has does not depend on
    // size.
    TTF_Font* font = regular.font ? regular.font.get() : FontFor({});
    return font && TTF_GlyphIsProvided32(font, code);
}

int Advance(char32_t code, Cut cut) {
    return Find(code, cut).advance;
}

const Coverage& Draw(char32_t code, Cut cut) {
    Glyph& glyph = Find(code, cut);
    // The reference from Find stays valid here, because Rasterise does not touch the cache.
    if (!glyph.coverage) glyph.coverage = Rasterise(code, cut);
    return *glyph.coverage;
}

// Counted down from the line's top, with the spare height split evenly: size 28 in a line of 32
// gives 2 + 24.64, rounded to 27.
int Baseline(int size, int lineHeight) {
    return int(std::lround(float(lineHeight - size) / 2 + kAscent * float(size)));
}

}  // namespace engine::typeface
