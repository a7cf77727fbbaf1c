/*
 * Checks text from its bytes to its pixels: the decoding of UTF-8, system text measured and
 * rendered into a texture, and bitmap labels with their wrapping, tints and glyph pages. The
 * drawing tests put a text on the black canvas, capture the display and look at where the lit
 * pixels lie. InkOf gives their box in whole pixels; LightOf gives a weighted middle, fine enough
 * to show a shift of part of a pixel.
 */
#include "Engine/EngineTest.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/System/Log.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/SystemText.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

using testing::Contains;

class SystemText : public EngineTest {
protected:
    Rect InkOfText(std::string_view text, const TextStyle& style) {
        const Ref<Texture> texture = RenderText(text, style);
        const Rect whole = texture->WholeRegion();
        canvas::Clear();
        // Canvas y grows upwards and picture rows grow downwards. A bottom edge at kHeight minus
        // the text's height puts the text's top-left corner on the picture's, so the ink is
        // measured from the corner of the text box.
        canvas::DrawTexture(*texture.Get(), whole, {0, kHeight - whole.height, whole.width, whole.height});
        return InkOf(display->Capture());
    }
};

TEST(Utf8, DamagedSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a斗é😀"), U"a斗é😀");
    // A sequence that breaks off gives one replacement for all its bytes, and the character that
    // broke it is kept: E6 96 becomes one and z stays. The lone 80, the pair C0 80, FF and the
    // unfinished E6 at the end give one each.
    EXPECT_EQ(DecodeUtf8("\xE6\x96z\x80\xC0\x80\xFF\xE6"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST_F(SystemText, WrapsAtItsBoxAndMeasuresWhatItDraws) {
    const struct {
        const char* text;
        float boxWidth;
        Size size;
    } cases[] = {
        {"斗地主", 0, {60, 25}},  {"", 0, {0, 25}},       {"斗地\n主", 0, {40, 50}},    {"斗地主", 60, {60, 25}},
        {"斗地主", 59, {59, 50}}, {"斗地主", 5, {5, 75}}, {"斗地。主斗", 40, {40, 75}}, {"a bbbb c", 52, {52, 75}},
    };
    for (const auto& [text, boxWidth, size] : cases) {
        const TextStyle style{20, {boxWidth, 0}};
        EXPECT_EQ(MeasureText(text, style), size) << text << " in " << boxWidth;
        EXPECT_EQ(RenderText(text, style)->WholeRegion(), (Rect{0, 0, size.width, size.height})) << text;
    }
}

TEST_F(SystemText, DrawsRealGlyphsAlignedInTheBox) {
    // A character 40 wide in a box of 200 has its middle at 20, 100 or 180. In height the text is
    // centred in the box of 100, so the stroke lies near 50.
    for (const auto& [align, middle] :
         {std::pair{TextAlign::Left, 20}, {TextAlign::Center, 100}, {TextAlign::Right, 180}}) {
        // One level stroke, which a missing glyph's box could not be taken for.
        const Rect ink = InkOfText("一", {40, {200, 100}, align});
        EXPECT_NEAR(ink.x + ink.width / 2, middle, 1.5);
        EXPECT_NEAR(ink.y + ink.height / 2, 50, 2);
        EXPECT_GT(ink.width, 34);
        EXPECT_LT(ink.height, 7);
    }
    // The height of this level stroke is its thickness, so bold must make it higher.
    EXPECT_GT(InkOfText("一", {.fontSize = 80, .bold = true}).height, InkOfText("一", {80}).height);
}

TEST_F(SystemText, KeepsOnlyTheTextsOwnPixelsOfALargeBox) {
    // The box is wider than the largest texture, so the region stops at 8192 and the centred text
    // has its middle at 4096. The held region shows that pixels are kept for the character alone
    // and not for the box.
    const Ref<Texture> texture = RenderText("一", {40, {65536, 4060}, TextAlign::Center});
    EXPECT_EQ(texture->WholeRegion(), (Rect{0, 0, 8192, 4060}));
    const Rect held = texture->HeldRegion();
    EXPECT_LT(held.width, 41);
    EXPECT_LT(held.height, 41);
    EXPECT_NEAR(held.x + held.width / 2, 4096, 2);
    EXPECT_NEAR(held.y + held.height / 2, 2030, 4);

    // The box's clear part still counts, so a mirrored text lands on the box's far side.
    const Ref<Texture> left = RenderText("一\n", {40, {200, 100}, TextAlign::Left});
    for (const auto& [flipX, flipY, middle] :
         {std::tuple{false, false, Vec2{20, 25}}, {true, false, {180, 25}}, {false, true, {20, 75}}}) {
        canvas::Clear();
        canvas::DrawTexture(*left.Get(), left->WholeRegion(), {0, 0, 200, 100}, {.flipX = flipX, .flipY = flipY});
        const Rect ink = InkOf(display->Capture());
        EXPECT_NEAR(ink.x + ink.width / 2, middle.x, 1.5) << flipX;
        EXPECT_NEAR(ink.y + ink.height / 2, middle.y, 2) << flipX;
    }
}

// Where the ink of a picture lies, weighed by how bright it is.
// How much light a picture has, and where its middle is, weighed by the light.
struct Light {
    double total = 0;
    Vec2 middle;
};

Light LightOf(const Image& picture) {
    Light light;
    double x = 0, y = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            // The red channel alone serves as brightness, which is enough for white text on black.
            const double weight = picture.At(column, row).r;
            light.total += weight;
            // Half a pixel is added to weigh each pixel at its centre and not at its corner.
            x += weight * (column + 0.5);
            y += weight * (row + 0.5);
        }
    }
    // A black picture has no weight to divide by, so its middle keeps the default value.
    if (light.total > 0) light.middle = {float(x / light.total), float(y / light.total)};
    return light;
}

// Copies pixel by pixel without clipping, so the box must lie inside the picture. Fractions in the
// box are cut off.
Image Cut(const Image& picture, const Rect& box) {
    Image part(int(box.width), int(box.height));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) part.At(x, y) = picture.At(int(box.x) + x, int(box.y) + y);
    }
    return part;
}

// A text's picture holds only its ink, yet it must land where a whole picture of the same pixels would, with the
// same ink, however it is stretched or turned. Upright, each pixel shows what it would; the software renderer puts a
// turned quad's corners on whole pixels, so there the text may be off by a fraction of a pixel.
TEST_F(SystemText, AKeptTextDrawsAsAWholePictureOfItsPixelsWouldUnderAnyTransform) {
    // The box is centred in the 200x100 display, with 34 rows free above and below. It therefore
    // covers the same rows counted from the top or the bottom, and Cut can take it as it was
    // drawn.
    const Rect box{68, 34, 64, 32};
    const Ref<Texture> kept = RenderText("斗地主", {12, {box.width, box.height}, TextAlign::Center});
    // Had the texture kept all of its box, both sides of the comparison would be drawn alike and
    // the test would show nothing.
    ASSERT_FALSE(kept->HoldsAll());
    canvas::Clear();
    canvas::DrawTexture(*kept.Get(), kept->WholeRegion(), box);
    // The reference is the same text drawn once without a transform, captured, and made into a
    // texture that holds the empty pixels around the ink too.
    const Ref<Texture> whole = Texture::FromImage(Cut(display->Capture(), box));

    const Vec2 middle{kWidth / 2, kHeight / 2};
    // An offset of part of a pixel keeps the edges off whole pixels, where a rounding mistake in
    // placing the smaller picture would hide.
    const Vec2 off{0.3f, 0.2f};
    const struct {
        const char* what;
        Transform transform;
        Paint paint;
        float mostShift;
        double mostLightChange;
    } cases[] = {
        {"x1.5", Transform::Placing(middle, middle + off, {1.5f, 1.5f}), {}, 0.05f, 0.01},
        {"x0.5", Transform::Placing(middle, middle + off, {0.5f, 0.5f}), {}, 0.05f, 0.01},
        {"x1.5 mirrored", Transform::Placing(middle, middle + off, {1.5f, 1.5f}), {.flipX = true}, 0.05f, 0.01},
        {"30 degrees", Transform::Placing(middle, middle, {1, 1}, 30), {}, 0.35f, 0.04},
        {"30 degrees x1.5", Transform::Placing(middle, middle, {1.5f, 1.5f}, 30), {}, 0.35f, 0.04},
    };
    // Draws either texture in the same way, so a difference in the light can come only from what
    // the texture holds.
    const auto drawn = [&](const Texture& texture, const Transform& transform, const Paint& paint) {
        canvas::Clear();
        canvas::PushTransform(transform);
        canvas::DrawTexture(texture, texture.WholeRegion(), box, paint);
        return LightOf(display->Capture());
    };
    for (const auto& [what, transform, paint, mostShift, mostLightChange] : cases) {
        const Light expected = drawn(*whole.Get(), transform, paint);
        const Light actual = drawn(*kept.Get(), transform, paint);
        EXPECT_NEAR(actual.middle.x, expected.middle.x, mostShift) << what;
        EXPECT_NEAR(actual.middle.y, expected.middle.y, mostShift) << what;
        // The tolerance is a share of the expected light, so 0.01 allows one percent.
        EXPECT_NEAR(actual.total, expected.total, expected.total * mostLightChange) << what;
    }
}

TEST_F(SystemText, ATextBeyondTheLargestTextureIsCutAndSaidSoOnce) {
    std::vector<std::string> lines;
    ObserveLog([&](LogPriority, std::string_view line) { lines.emplace_back(line); });
    std::string text;
    // At font size 400 a line is about 500 high, in step with 25 at size 20, so 20 lines need some
    // 10000 and pass the limit of 8192.
    for (int line = 0; line < 20; ++line) text += "一\n";
    const Ref<Texture> texture = RenderText(text, {400});
    // The observer refers to the local vector, so it is taken off before the vector goes.
    ObserveLog({});
    EXPECT_EQ(texture->WholeRegion().height, 8192);
    EXPECT_LE(texture->HeldRegion().y + texture->HeldRegion().height, 8192);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Cut"); }), 1);
}

// Puts the ellipsis in place of the last character, so the word it is given must not be empty.
// Returning true accepts the changed word.
struct EndingLabel : BitmapLabel {
    bool updateEndEllipsis(std::vector<char16_t>& word) override {
        word.back() = u'…';
        return true;
    }
};

class BitmapText : public EngineTest {
protected:
    BitmapText() { WriteAsset("font.fnt", "size 20  # pixels\n\nline-height 24\nweight bold\noutline 2 0000FFFF\n"); }

    template <class Label = BitmapLabel>
    Label* AddLabel() {
        Label* label = Add<Label>();
        EXPECT_TRUE(label->LoadFont("font.fnt"));
        // Anchored by its top-left corner, the label starts 10 pixels from the left and top edges
        // of the picture.
        label->SetAnchor({0, 1});
        label->SetPosition({10, kHeight - 10});
        return label;
    }

    // Joins the letters and puts a bar wherever the pen's height changes. The comparison starts
    // from 0, so the first line must lie at 0 or the result would begin with a bar.
    static std::u16string LinesOf(const BitmapLabel& label) {
        std::u16string lines;
        float top = 0;
        for (const BitmapLabel::Letter& letter : label.Letters()) {
            if (std::exchange(top, letter.pen.y) != letter.pen.y) lines += u'|';
            lines += letter.code;
        }
        return lines;
    }
};

TEST_F(BitmapText, BreaksBetweenWordsOrAnywhereAtItsScaledWidth) {
    BitmapLabel* label = AddLabel();
    label->SetText("你 好好好\n斗地主斗地");
    // The second line is the wider one, five characters of 20, and two lines of 24 make 48.
    EXPECT_EQ(label->ContentSize(), (Size{100, 48}));
    // Three characters fit into 70. The first line breaks at its space, which is dropped, and the
    // second has no space and is broken where it is full.
    label->SetWrapWidth(70);
    EXPECT_EQ(LinesOf(*label), u"你|好好好|斗地主|斗地");
    label->SetBreakAnywhere(true);
    label->SetScale({0.7f, 0.7f});
    // The wrap width counts after scaling: 56 / 0.7 = 80 before it, so four characters now fit on
    // a line.
    label->SetWrapWidth(56);
    EXPECT_EQ(LinesOf(*label), u"你 好好|好|斗地主斗|地");
}

TEST_F(BitmapText, TheEllipsisHookEndsTheTextAtTheFirstOverflow) {
    auto* label = AddLabel<EndingLabel>();
    label->SetBreakAnywhere(true);
    label->SetText("你 好好好好\n斗地主");
    label->SetWrapWidth(70);
    // 你 好好 fits into 70 and the next character does not. The hook then turns the last fitting
    // character into the ellipsis, and all that follows is dropped, the second paragraph included.
    EXPECT_EQ(LinesOf(*label), u"你 好…");
}

TEST_F(BitmapText, DrawsOutlinedLettersEachInItsTint) {
    BitmapLabel* label = AddLabel();
    label->SetText("国国");
    label->SetScale({2, 2});
    // Only the second letter turns red, so white must still be found in the first one and blue in
    // the outline. The index after the last letter gives null.
    label->LetterAt(1)->tint = kRed;
    EXPECT_EQ(label->LetterAt(2), nullptr);
    const Image picture = Picture();
    EXPECT_THAT(picture.pixels, testing::AllOf(Contains(kWhite), Contains(kBlue), Contains(kRed)));
    const Rect ink = InkOf(picture);
    // Two characters of 20 at double scale span 80, with ink slightly narrower. The line is 48
    // high, so its middle lies 24 below the margin of 10.
    EXPECT_NEAR(ink.width, 78, 4);
    EXPECT_NEAR(ink.y + ink.height / 2, 10 + 24, 2);
}

TEST_F(BitmapText, GlyphsOverflowOntoNewPagesWithoutOverlapping) {
    BitmapFont* font = BitmapFont::Load("font.fnt");
    std::vector<BitmapFont::Glyph> glyphs;
    for (char16_t code = u'一'; code < u'一' + 600; ++code) {
        const BitmapFont::Glyph glyph = font->GlyphAt(code, 20);
        ASSERT_TRUE(glyph.page->WholeRegion().Contains(
            {glyph.region.x + glyph.region.width, glyph.region.y + glyph.region.height}));
        // Each new glyph is compared with all earlier ones, but only those on the same page can
        // collide. The list keeps a reference to each page.
        for (const auto& other : glyphs) ASSERT_FALSE(other.page == glyph.page && other.region.Meets(glyph.region));
        glyphs.push_back(glyph);
    }
    // Proves that 600 glyphs needed more than one page; otherwise the overflow would not have been
    // tried at all.
    EXPECT_NE(glyphs.front().page.Get(), glyphs.back().page.Get());
}

TEST_F(BitmapText, AMissingOrMalformedFontFileIsRefused) {
    EXPECT_FALSE(Add<BitmapLabel>()->LoadFont("missing.fnt"));
    // In order: a size of zero, a value too many, an unknown weight, a colour of six digits where
    // eight are needed, and an unknown key.
    for (const char* content : {"size 0", "size 20 30", "weight heavy", "outline 1 FF0000", "colour FFFFFFFF"}) {
        WriteAsset("bad.fnt", content);
        EXPECT_EQ(BitmapFont::Load("bad.fnt"), nullptr) << content;
    }
}

}  // namespace
}  // namespace engine
