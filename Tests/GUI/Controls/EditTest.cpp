/*
 * Types into edit controls through the simulated keyboard and compares three things: the stored
 * content, the string on display and the commands sent to the owner. The content and the display
 * differ on purpose, since a placeholder, a mask or the tail of a long text may be shown in its
 * place. Focus decides which edit receives the keys, so the tests tap or call SetFocus before
 * typing.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Text/Sprites/CEditSprite.h"
#include "Library/GUI/Text/uiEditCtrl.h"

namespace controls {
namespace {

class Edit : public ControlStage {
protected:
    // The sender's address travels in the first parameter, which tells two edits with the same
    // code apart.
    static Heard From(const GUI* sender, UINT code) { return {code, reinterpret_cast<WPARAM>(sender)}; }
    // The base class is named to get the string on display; GetText gives the content instead.
    std::string Shown() const { return edit->GetEditSprite()->CTextSprite::getString(); }

    uiEditCtrl* edit = Add<uiEditCtrl>(SIZE{100, 30}, {100, 100});
};

TEST_F(Edit, ReturnHandsTheKeyboardToTheNextEditWhileThereIsOne) {
    auto* next = Add<uiEditCtrl>(SIZE{100, 30}, {100, 200});
    edit->SetNextEditCtrl(next);
    Tap(edit);
    app.Type("ab");
    app.Key(engine::key::kEnter);
    app.Step(2);
    // The first edit sends its last command before the next one sends its first.
    EXPECT_EQ(TakeCommands(), (Commands{From(edit, 529), From(edit, 531), From(edit, 532), From(edit, 530),
                                        From(next, 529), From(next, 531)}));
    // Text after a line break is dropped. The break also ends the input, and as no edit follows
    // this one, the e reaches neither.
    app.Type("c\nd");
    app.Type("e");
    EXPECT_STREQ(edit->GetText(), "ab");
    EXPECT_STREQ(next->GetText(), "c");

    next->RemoveSelf(TRUE);
    edit->SetFocus();
    app.Step();
    // Discards what taking the focus has sent, so that the key press is judged alone.
    TakeCommands();
    app.Key(engine::key::kEnter);
    app.Step(2);
    EXPECT_EQ(TakeCommands(), Commands{From(edit, 532)});
    EXPECT_FALSE(engine::keyboard::IsOpen());
}

TEST_F(Edit, ShowsPlaceholderMaskOrTailButInsertsIntoTheContent) {
    edit->SetHolderText("密码");
    EXPECT_EQ(Shown(), "密码");
    edit->InsertText(0, "斗", 0);
    Tap(edit);
    app.Type("地主是三人纸牌");
    EXPECT_EQ(Shown(), "主是三人纸牌");
    // The position counts bytes of the content, not of the visible tail: 3 is just after the first
    // character, which takes three bytes in UTF-8.
    edit->InsertText(3, "-", 0);
    app.Key(engine::key::kBackspace);
    EXPECT_STREQ(edit->GetText(), "斗-地主是三人纸");

    edit->SetEncryption(TRUE);
    edit->SetPasswordChar("*");
    edit->SetText("é\nrest");
    edit->InsertText(0, "a", 0);
    // The mask is repeated for each byte: one for a and two for é.
    EXPECT_EQ(Shown(), "***");
    EXPECT_STREQ(edit->GetText(), "aé");
    // Two presses empty the text, the third finds nothing to delete.
    for (int press = 0; press < 3; ++press) app.Key(engine::key::kBackspace);
    EXPECT_EQ(Shown(), "密码");
    EXPECT_STREQ(edit->GetText(), "");
}

TEST_F(Edit, AnEnormousMaskShowsItsTailLikeAnyOther) {
    edit->SetEncryption(TRUE);
    edit->SetPasswordChar(std::string(20, '*').c_str());
    edit->SetText("secret");
    const std::string tail = Shown();

    edit->SetPasswordChar(std::string(20'000, '*').c_str());
    // Six bytes under a mask of 20,000 characters make 120,000, of which the same tail is shown as
    // of 120.
    edit->SetText("secret");
    EXPECT_EQ(Shown(), tail);
}

TEST_F(Edit, CaretBlinksAfterTheTextOnlyWithTheFocus) {
    edit->SetCaretColor(kRed);
    edit->SetFontSize(20);
    edit->SetDimensions({100, 30});
    edit->SetHolderTextColor(kBlue);
    edit->SetHolderText("国国");
    EXPECT_NE(BoxOf(kBlue), RECT{});
    edit->SetText("国国");
    EXPECT_EQ(BoxOf(kBlue), RECT{});
    EXPECT_EQ(BoxOf(kRed), RECT{});

    edit->SetFocus();
    const RECT caret = BoxOf(kRed);
    EXPECT_EQ((SIZE{caret.Width(), caret.Height()}), (SIZE{3, 20}));
    // Two characters at font size 20 take about 40 pixels from the left edge at 100.
    EXPECT_NEAR(caret.left, 141, 1);
    EXPECT_EQ(caret.top, 104);
    const engine::Vec2 onCaret{static_cast<float>(caret.left + 1), 115};
    app.Step(28);
    EXPECT_EQ(PixelAt(onCaret), kBlack);
    app.Step(20);
    EXPECT_EQ(PixelAt(onCaret), kRed);
}

// TRUE from a handler refuses the step or, for onDraw, replaces the drawing.
struct Refuser final : CEditDelegate {
    BOOL onAttachWithIME(CEditSprite*) override { return refuses; }
    BOOL onDetachWithIME(CEditSprite*) override { return refuses; }
    BOOL onInsertText(CEditSprite*, const char*, int) override { return refuses; }
    BOOL onDeleteBackward(CEditSprite*, const char*, int) override { return refuses; }
    BOOL onDraw(CEditSprite*) override { return refuses; }

    BOOL refuses = TRUE;
};

TEST_F(Edit, ADelegateMayRefuseEveryStep) {
    Refuser delegate;
    edit->GetEditSprite()->setDelegate(&delegate);
    Tap(edit);
    EXPECT_EQ(TakeCommands(), Commands{});

    delegate.refuses = FALSE;
    Tap(edit);
    app.Type("a");
    delegate.refuses = TRUE;
    app.Type("bc");
    app.Key(engine::key::kBackspace);
    EXPECT_STREQ(edit->GetText(), "a");
    EXPECT_FALSE(edit->DetachWithIME());
    EXPECT_EQ(InkBox(), RECT{});
    // The delegate lives on this stack frame and the edit outlives it, so it must be taken out
    // first.
    edit->GetEditSprite()->setDelegate(nullptr);
}

}  // namespace
}  // namespace controls
