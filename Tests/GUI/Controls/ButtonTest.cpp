/*
 * Drives picture buttons and check or radio buttons with simulated touches, then compares the
 * pixel at their middle and the commands their owner heard. Commands pile up in the owner until
 * TakeCommands empties the list, so one check can cover several gestures before it.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"

namespace controls {
namespace {

class Button : public ControlStage {
protected:
    // In frame order: red at rest, green while held or checked, blue for a disabled uiButton.
    const char* threeStates = Art("states", {{{80, 40}, kRed}, {{80, 40}, kGreen}, {{80, 40}, kBlue}});
};

TEST_F(Button, ShowsItsStateByFrameAndClicksOnlyWhenReleasedOnItself) {
    auto* button = Add<uiButton>(threeStates, {100, 100});
    const engine::Vec2 on = Middle(button);
    app.Press(on);
    EXPECT_EQ(PixelAt(on), kGreen);
    app.Release(on);
    EXPECT_EQ(PixelAt(on), kRed);
    EXPECT_EQ(TakeCommands(), (Commands{{UICMD_BUTTON_CLICK, 1}}));

    // Neither a press that ends elsewhere nor one that began elsewhere is a click. The empty list
    // further down proves it for these drags as well as for the disabled tap.
    app.Drag(on, {400, 400});
    app.Drag({400, 400}, on);
    EXPECT_EQ(PixelAt(on), kRed);

    button->SetEnabled(FALSE);
    app.Tap(on);
    EXPECT_EQ(PixelAt(on), kBlue);
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(Button, WithOnePictureIsTintedAndShrunkWhileHeld) {
    auto* button = Add<uiButton>(Art("plain", {{{80, 40}}}), {100, 100});
    button->SetPushColor(kBlue);
    app.Press(Middle(button));
    app.Step(4);
    EXPECT_EQ(PixelAt(Middle(button)), kBlue);
    EXPECT_FLOAT_EQ(button->GetScaleX(), 0.95F);

    app.Release(Middle(button));
    app.Step(4);
    EXPECT_EQ(BoxOf(kWhite), (RECT{100, 100, 180, 140}));
    button->SetEnabled(FALSE);
    EXPECT_EQ(PixelAt(Middle(button)), 0xC0C0C0U);
}

TEST_F(Button, MayBeDisabledOrRemovedByItsOwnClick) {
    const GuiPtr<uiButton> button = Add<uiButton>(threeStates);
    owner->react = [&](const Heard&) { button->SetEnabled(FALSE); };
    Tap(button);
    EXPECT_EQ(PixelAt(Middle(button)), kBlue);

    button->SetEnabled(TRUE);
    // The button goes away while its own click is being handled, after which the GuiPtr must be
    // empty.
    owner->react = [&](const Heard&) { button->RemoveSelf(TRUE); };
    Tap(button);
    EXPECT_FALSE(button);
}

TEST_F(Button, CheckTogglesAndRadioUnchecksOnlyItsGroup) {
    std::vector<uiPushButton*> buttons;
    for (const UINT group : {uiPushButton::kNoRadioGroup, 1U, 1U, 2U}) {
        buttons.push_back(Add<uiPushButton>(threeStates, {0, 50 * static_cast<LONG>(buttons.size())}));
        buttons.back()->SetRadio(group);
    }
    // Button 0 toggles to 1, 0, 1. The four radio taps each send 1, even the second tap on button
    // 2, which is already checked.
    for (const int index : {0, 0, 0, 1, 3, 2, 2}) Tap(buttons[index]);
    const Heard radio{UICMD_RADIO_CLICK, 1};
    EXPECT_EQ(
        TakeCommands(),
        (Commands{{UICMD_CHECK_CLICK, 1}, {UICMD_CHECK_CLICK, 0}, {UICMD_CHECK_CLICK, 1}, radio, radio, radio, radio}));

    EXPECT_EQ(buttons[0]->SetCheck(2, TRUE), 1U);
    // A checked radio button is not cleared this way: it answers 1 and is still green below.
    EXPECT_EQ(buttons[2]->SetCheck(0, TRUE), 1U);
    buttons[1]->SetEnabled(FALSE);
    Tap(buttons[1]);
    std::vector<DWORD> looks;
    for (const GUI* button : buttons) looks.push_back(PixelAt(Middle(button)));
    EXPECT_EQ(looks, (std::vector{kGreen, kRed, kGreen, kGreen}));
    EXPECT_EQ(TakeCommands(), Commands{});
}

}  // namespace
}  // namespace controls
