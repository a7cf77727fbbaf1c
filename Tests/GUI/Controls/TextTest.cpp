/*
 * Checks the text controls on a drawn stage: how UTF-8 is counted and cut, where text sits in its
 * box, how it wraps or ends in an ellipsis, and how colour, scale and borders show. The typed
 * tests run the same expectations on the system text control and the bitmap one; the rest cover
 * what is particular to one of them. Layout, font size and ellipsis are set before SetText,
 * because the system text takes up a new shape only with the next text.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Text/Sprites/CBMTextSprite.h"
#include "Library/GUI/Text/Sprites/CTextSprite.h"
#include "Library/GUI/Text/Utf8Text.h"
#include "Library/GUI/Text/uiBMText.h"
#include "Library/GUI/Text/uiBorderFont.h"

namespace controls {
namespace {

// Three bytes a character, 30 bytes in all, so a cut at an arbitrary byte can fall inside a
// character.
constexpr const char* kTenCharacters = "斗地主是三人纸牌游戏";

// The sample has 1 + 3 + 1 bytes: two characters take 4 bytes, and asking for nine gives the whole
// 5. The last character is looked for before the given length, so 5 finds the "b" and 4 the
// three-byte one. Two continuation bytes without a lead byte count as no character.
TEST(Utf8Text, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(utf8CharCount("a斗b"), 3);
    EXPECT_EQ(utf8PrefixBytes("a斗b", 2), 4U);
    EXPECT_EQ(utf8PrefixBytes("a斗b", 9), 5U);
    EXPECT_EQ(utf8FirstCharBytes("斗"), 3U);
    EXPECT_EQ(utf8FirstCharBytes(""), 0U);
    EXPECT_EQ(utf8LastCharBytes("a斗b", 5), 1U);
    EXPECT_EQ(utf8LastCharBytes("a斗b", 4), 3U);
    EXPECT_EQ(utf8LastCharBytes("\x80\x80", 2), 0U);
}

template <class Control>
class EveryText : public ControlStage {};
using TextControls = testing::Types<uiTextCtrl, uiBMText>;
TYPED_TEST_SUITE(EveryText, TextControls);

TYPED_TEST(EveryText, IsCutAndInsertedIntoOnlyBetweenCharacters) {
    auto* text = this->template Add<TypeParam>(SIZE{});
    EXPECT_EQ(text->SetText(std::string(600, 'a').c_str(), 1), 512U);
    std::string threeBytesEach;
    for (int count = 0; count < 40; ++count) threeBytesEach += kTenCharacters;
    // The result is the "a" and 340 characters of three bytes, 1021 bytes; one more would make
    // 1024. The "a" shifts the characters so that they do not fill 1023 bytes evenly.
    EXPECT_EQ(text->Format("a%s", threeBytesEach.c_str()), 341U);

    text->SetLineLimit(4);
    text->SetText("斗主");
    // The position is in bytes: 4 lies inside the second character, which spans 3 to 5, so the
    // text goes in before it. A position beyond the end appends, and the limit of four characters
    // then drops the last one.
    text->InsertText(4, "地", 0);
    EXPECT_EQ(text->InsertText(99, "游戏", 0), 4U);
    EXPECT_STREQ(text->GetText(), "斗地主游");
    EXPECT_EQ(text->SetText(nullptr), 0U);
}

TYPED_TEST(EveryText, SitsInItsBoxByItsLayout) {
    auto* text = this->template Add<TypeParam>(SIZE{300, 40}, {100, 100});
    text->SetFontSize(24);
    // Two characters of 24 pixels are 48 wide in a box from 100 to 400, so their middles lie near
    // 124, 250 and 376. The tolerance allows for the blank margins of the glyphs.
    for (const auto& [layout, middle] :
         {std::pair{TextLayout::Left, 123}, {TextLayout::Center, 250}, {TextLayout::Right, 377}}) {
        text->SetHorzLayout(layout);
        text->SetText("地主");
        const RECT ink = this->InkBox();
        EXPECT_NEAR((ink.left + ink.right) / 2, middle, 3);
        EXPECT_TRUE(ink.top >= 100 && ink.bottom <= 140);
    }
    text->SetAlpha(0);
    EXPECT_EQ(this->InkBox(), RECT{});
}

TYPED_TEST(EveryText, WrapsOrEndsItsOneLineWithAnEllipsis) {
    // Five characters of 24 pixels fit into 130, so ten take two lines. The height of 0 lets the
    // control grow with its text.
    auto* text = this->template Add<TypeParam>(SIZE{130, 0}, {100, 100});
    text->SetFontSize(24);
    text->SetText(kTenCharacters);
    const LONG twoLines = text->GetGuiH();
    EXPECT_GT(this->InkBox().Height(), 40);

    text->SetEndEllipsis(TRUE);
    text->SetText(kTenCharacters);
    // The single line keeps the width of 130 and has half the height of two lines.
    EXPECT_EQ(text->GetSize(), (SIZE{130, twoLines / 2}));
    EXPECT_EQ(text->GetStartPos(), (POINT{100, 100}));
    EXPECT_LE(this->InkBox().right, 230);
    // The bitmap control is read through its sprite's letters and the system one through its text.
    // They also differ in how many characters fit before the dots: five and four.
    if constexpr (std::is_same_v<TypeParam, uiBMText>) {
        std::u16string shown;
        for (const auto& letter : text->GetTextSprite()->Label().Letters()) shown += letter.code;
        EXPECT_EQ(shown, u"斗地主是三...");
    } else {
        EXPECT_STREQ(text->GetText(), "斗地主是...");
    }
}

TYPED_TEST(EveryText, SurvivesDamagedUtf8) {
    auto* text = this->template Add<TypeParam>(SIZE{12, 40});
    text->SetEndEllipsis(TRUE);
    // Continuation bytes alone, a three-byte character cut after two, and a stray byte before a
    // complete character of four bytes. The box is narrower than a few letters, so the ellipsis
    // has to cut these texts too.
    for (const char* damaged : {"\x80\x80\x80\x80\x80\x80", "ab\xE6\x96", "\xFF\xF0\x9F\x83\x8F"}) {
        text->SetText(damaged);
        this->app.Draw();
        EXPECT_EQ(text->GetSize(), (SIZE{12, 40}));
    }
}

using Text = ControlStage;

TEST_F(Text, SystemTextIsRenderedAgainOnlyForANewTextOrShape) {
    auto* text = Add<uiTextCtrl>(SIZE{});
    text->SetText("地主");
    const engine::Ref<engine::Texture> first = text->GetSprite()->CurrentTexture();
    text->SetTextColor(kRed);
    text->SetText("地主");
    text->SetFontSize(32);
    // A new colour, the same text and a font size alone leave the texture as it was. The width is
    // still 32, two characters of 16, until the next SetText makes it 64.
    EXPECT_EQ(text->GetSprite()->CurrentTexture(), first.Get());
    EXPECT_EQ(text->GetGuiW(), 32);
    text->SetText("地主");
    EXPECT_EQ(text->GetGuiW(), 64);

    text->SetEndEllipsis(TRUE);
    // Two characters of 32 fit exactly into 64, and a width of 0 sets no limit. One pixel less
    // gives up a character for the dots, and at 10 the dots remain alone.
    for (const auto& [width, shown] : {std::pair{64, "地主"}, {0, "地主"}, {63, "地..."}, {10, "..."}}) {
        text->SetDimensions({width, 40});
        text->SetText("地主");
        EXPECT_STREQ(text->GetText(), shown) << width;
    }
}

TEST_F(Text, BitmapCharactersTakeTheirOwnColourAndScale) {
    auto* text = Add<uiBMText>(SIZE{0, 40});
    text->SetText("三带一");
    // 84 pixels for three characters make 28 each, so the character at index 1 lies between 28 and
    // 56. An index past the end colours nothing and returns 0.
    EXPECT_EQ(text->GetDimensions(), (SIZE{84, 40}));
    EXPECT_EQ(text->SetCharColor(1, kRed), kRed);
    EXPECT_EQ(text->SetCharColor(99, kRed), 0U);
    const RECT red = BoxOf(kRed);
    EXPECT_TRUE(red.left >= 28 && red.right <= 56);
    const LONG plainHeight = InkBox().Height();
    EXPECT_EQ(text->SetCharScale(1, 2), 2);
    EXPECT_GT(InkBox().Height(), plainHeight + 8);
    // Each whole size has to come back unchanged, so a loss by rounding at a single size would
    // show here.
    for (LONG size = 1; size < 100; ++size) {
        text->SetFontSize(size);
        EXPECT_EQ(text->GetFontSize(), size);
    }
}

TEST_F(Text, AMissingBitmapFontIsLoggedAndShowsNothing) {
    auto* text = new uiBMText;
    std::string font = "Fonts/none.fnt";
    // Create succeeds even though the font file does not exist; the failure shows only in the log
    // and in the empty drawing.
    EXPECT_TRUE(text->Create("", 100, 40, nullptr, font.data()));
    Attach(text)->SetFontSize(20);
    text->SetText("地主");
    EXPECT_EQ(InkBox(), RECT{});
    EXPECT_TRUE(app.log.Contains(font));
}

TEST_F(Text, BorderSurroundsOrShadowsTheFace) {
    struct Case {
        uiBorderFont::BorderStyle style;
        bool surrounds;
    };
    // One control serves all the cases, as one from a pool does.
    auto* text = new uiBorderFont;
    for (const auto& [style, surrounds] :
         {Case{uiBorderFont::kOutline, true}, {uiBorderFont::kThickShadow, false}, {uiBorderFont::kShadow, false}}) {
        text->Create("", 0, 0);
        text->SetBorderStyle(style);
        text->SetDistanceX(4);
        text->SetDistanceY(3);
        Attach(text, {100, 100});
        // The value of a style is also the number of its child controls. As the control is created
        // anew for each style, children left from the previous one would break this count.
        EXPECT_EQ(text->GetChildTotal(), static_cast<UINT>(style));
        text->SetFontSize(80);
        text->SetTextColor(kRed);
        text->SetBorderColor(kBlue);
        text->Format("%s", "田");

        const RECT face = BoxOf(kRed);
        const RECT border = BoxOf(kBlue);
        // The border always reaches 4 to the right of the face and 3 below it. Only the outline
        // also reaches as far to the left and above.
        EXPECT_EQ((POINT{border.right, border.bottom}), (POINT{face.right + 4, face.bottom + 3}));
        EXPECT_EQ(border.left == face.left - 4 && border.top == face.top - 3, surrounds);
        text->ClearText();
        EXPECT_EQ(InkBox(), RECT{});
    }
}

}  // namespace
}  // namespace controls
