/*
 * Checks how scrolling controls answer a finger: where dragged or thrown content settles, how a
 * row of items pages, reports taps and gives way to a sign lying over it, and how a scroll bar
 * turns presses and drags into commands. The fixtures put the controls on a stage, the tests feed
 * presses, moves and releases through `app`, and then compare positions, coloured boxes and
 * collected commands. Speed depends on frames, so gestures are spelled out move by move, and the
 * content gets some 65 frames to come to rest before it is read.
 */
#include <algorithm>

#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Controls/Containers/uiCrop.h"
#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"

namespace controls {
namespace {

// The viewport is 480 wide, which is also the width of a page. Content starts at 0 and moves to
// negative positions, so a panel 600 wide can go no further than 480 - 600 = -120.
class Panel : public ControlStage {
protected:
    // Drags sideways by `step` in each of three frames, then waits until the panel rests.
    void Swipe(float step, bool restFirst = false, engine::Vec2 finger = {240, 280}) {
        app.Press(finger);
        for (int move = 0; move < 3; ++move) app.MoveTo(finger = finger + engine::Vec2{step, 0});
        // A frame without movement before the release takes the speed away but not the distance: a
        // step of -12 then ends at -36 instead of being thrown on.
        if (restFirst) app.Step();
        app.Release(finger);
        app.Step(65);
    }

    // Two items in a column and two columns on a page.
    uiBrowse* AddBrowse(UINT items) {
        // CreateButtons, Arrange and CreateSign run in this order, and the first failure stops the
        // rest. The items end at y 220 and the signs lie from 250 to 260, so a swipe at the
        // default y of 280 touches neither.
        auto* browse = Add<uiBrowse>(SIZE{}, {}, viewport);
        browse->SetScrollSizeStyle(uiPanel::kScrollPaged);
        browse->SetOwner(owner);
        browse->EnableScrollVer(FALSE);
        // The distance runs from top to top: with items 100 high, 120 leaves a gap of 20.
        browse->SetDistanceY(120);
        // The first frame, red, is the item at rest and the second, green, the pressed one, so a
        // test can see a press by its colour.
        browse->SetLPPanelBtn(Add<uiButton>(Art("item", {{{150, 100}, kRed}, {{150, 100}, kGreen}}), {}, browse));
        // Blue is the frame of the current page's sign, so the box of blue pixels tells which page
        // the row shows.
        browse->SetLPPanelSign(Add(Art("sign", {{{10, 10}, kWhite}, {{10, 10}, kBlue}}), {0, 250}, browse));
        EXPECT_TRUE(browse->CreateButtons(items) && browse->Arrange() && browse->CreateSign());
        return browse;
    }

    // An initializer creates it, so it exists before the members and constructors of derived
    // fixtures, which add rows to it.
    GUI* viewport = Add<uiCrop>(SIZE{480, 300});
};

TEST_F(Panel, SettlesByItsStyleAndTheWayItWasReleased) {
    struct Case {
        const char* name;
        UINT style;
        LONG width, from;
        float step;
        bool restFirst;
        LONG settlesAt;
        // The last case drags 3 * 90 = 270 to the left. From 240 the finger would end at -30,
        // outside the viewport; from 290 it ends at 20.
        float finger = 240;
    };
    constexpr UINT kClamped = uiPanel::kScrollClamped;
    constexpr UINT kPaged = uiPanel::kScrollPaged;
    // Three moves of the step come first, then the style decides. A fling adds ten steps: -12
    // gives -36 - 120 = -156. Paged content goes to a multiple of 480: -300 is 180 from -480 but
    // 300 from 0, so it goes on to -480. A moving release turns one page from where the swipe
    // began: 70 a step drags -960 to -750, which is still nearer to -960, yet it settles at -480.
    const Case cases[] = {
        {"a fling goes on ten steps", kClamped, 2000, 0, -12, false, -36 - 120},
        {"ten pixels a step is no fling", kClamped, 2000, 0, -10, false, -30},
        {"a resting finger throws nothing", kClamped, 2000, 0, -12, true, -36},
        {"back to the start", kClamped, 2000, 0, 5, false, 0},
        {"stopped by the end", kClamped, 600, 0, -30, false, -120},
        {"narrow content rests on the right", kClamped, 400, 0, 1, false, 80},
        {"free content stays out", uiPanel::kScrollFree, 2000, 0, 5, false, 15},
        {"the nearer page, ahead", kPaged, 1440, -300, 0, false, -480},
        {"the nearer page, behind", kPaged, 1440, -200, 0, false, 0},
        {"a tie goes back", kPaged, 1440, -240, 0, false, 0},
        {"a nudge turns the page", kPaged, 1440, 0, -2, false, -480},
        {"a fling turns only one", kPaged, 1440, -960, 70, false, -480},
        {"no page past the end", kPaged, 1440, -960, -14, false, -960},
        {"the nearer page, far on", kPaged, 480 * 120, -480 * 105 - 300, 0, false, -480 * 106},
        {"a fling turns a page far on", kPaged, 480 * 120, -480 * 105, -14, false, -480 * 106},
        {"no page past a far end", kPaged, 480 * 110, -480 * 109, -14, false, -480 * 109},
        {"the last page of a row that ends inside it", kPaged, 1000, -700, -90, false, -960, 290},
    };
    for (const Case& c : cases) {
        auto* panel = Add<uiPanel>(SIZE{c.width, 300}, {c.from, 0}, viewport);
        panel->SetScrollSizeStyle(c.style);
        Swipe(c.step, c.restFirst, {c.finger, 280});
        EXPECT_EQ(panel->GetStartPos(), (POINT{c.settlesAt, 0})) << c.name;
        // Without this the next case's finger would meet two panels in the same viewport.
        panel->RemoveSelf(TRUE);
    }
}

// Where the layout is scaled to fit the window, a fling is judged and thrown in the layout's units, so that the same
// gesture leaves the content at the same place whatever the window's size.
TEST_F(Panel, AFlingIsMeasuredInTheLayoutsUnitsAtAnyScale) {
    struct Case {
        float scale;
        float windowPixelsAStep;
        LONG settlesAt;
    };
    // At scale 2, 24 window pixels are 12 units, and at 0.5 so are 6: both are flings and end at
    // -156. 20 and 5 pixels are both 10 units, which is no fling, and leave the content at -30.
    const Case cases[] = {{2, -24, -36 - 120}, {2, -20, -30}, {0.5F, -6, -36 - 120}, {0.5F, -5, -30}};
    for (const Case& c : cases) {
        owner->SetScale(c.scale);
        auto* panel = Add<uiPanel>(SIZE{2000, 300}, {}, viewport);
        panel->SetScrollSizeStyle(uiPanel::kScrollClamped);
        // A finger on the part of the viewport that lies inside the window.
        RECT shown;
        // Scaling can push the viewport's corner out of the window, hence the 0 as the least
        // coordinate below. Starting 100 pixels further in leaves room for the longest swipe, 3 *
        // 24 = 72.
        viewport->GetWorldRectInScale(shown);
        Swipe(c.windowPixelsAStep, false,
              {std::max<LONG>(shown.left, 0) + 100.0F, std::max<LONG>(shown.top, 0) + 100.0F});
        EXPECT_EQ(panel->GetStartPos(), (POINT{c.settlesAt, 0})) << c.scale << " " << c.windowPixelsAStep;
        panel->RemoveSelf(TRUE);
    }
}

// The drag of 50 in one move would throw the panel ten steps further, to -550. The second press
// comes after five frames, in mid-flight, and is held while 60 more frames pass.
TEST_F(Panel, ATouchCatchesAFlingAndALockedAxisStaysPut) {
    auto* panel = Add<uiPanel>(SIZE{2480, 900}, {}, viewport);
    panel->EnableScrollVer(FALSE);
    app.Press({400, 200});
    app.MoveTo({350, 150});
    app.Release({350, 150});
    app.Step(5);
    app.Press({200, 200});
    const POINT caught = panel->GetStartPos();
    app.Step(60);
    EXPECT_EQ(panel->GetStartPos(), caught);
    EXPECT_LT(caught.x, -50);
    EXPECT_GT(caught.x, -550);
    // The finger also went up by 50, and the panel is taller than the viewport, so only the locked
    // axis keeps y at 0.
    EXPECT_EQ(caught.y, 0);
    // The scroll position is a fraction of the way that can be scrolled: 2480 - 480 = 2000.
    EXPECT_FLOAT_EQ(panel->GetScrollPosX(), static_cast<float>(-caught.x) / 2000);
}

TEST_F(Panel, BrowseFillsColumnsAndPagesAndLightsTheCurrentSign) {
    uiBrowse* browse = AddBrowse(9);
    std::vector<POINT> places;
    // Items fill a column from top to bottom, then the next column, then the next page. Item 2
    // starts the second column at 230, item 4 the second page at 480 + 30, and item 8 the third at
    // 960 + 30; nine items thus need 3 * 480 = 1440.
    for (const UINT index : {0, 1, 2, 4, 8}) places.push_back(browse->GetButton(index)->GetStartPos());
    EXPECT_EQ(places, (std::vector<POINT>{{30, 0}, {30, 120}, {230, 0}, {510, 0}, {990, 0}}));
    EXPECT_EQ(browse->GetSize(), (SIZE{1440, 300}));
    EXPECT_EQ(browse->GetColCount(), 2U);
    EXPECT_EQ(browse->GetButton(9), nullptr);
    EXPECT_EQ(BoxOf(kBlue), (RECT{195, 250, 205, 260}));
    // The swipe turns to the second page, and the blue sign moves by 40. Three signs at that
    // distance reach from 195 to 285, centred on 240, the middle of the viewport.
    Swipe(-20);
    EXPECT_EQ(BoxOf(kBlue), (RECT{235, 250, 245, 260}));
}

// A row can be far wider than a row of signs could mark; it signs only its first pages.
TEST_F(Panel, BrowseSignsNoMoreThanItsFirstPages) {
    uiBrowse* browse = AddBrowse(1);
    // The signs are made again after the width has changed. A sign left over from the first call
    // would show up as one child too many below.
    ASSERT_TRUE(browse->SetSize(480 * 100000, 300) && browse->CreateSign());
    // The 1 is the row itself; the signs are its siblings, not its children.
    EXPECT_EQ(viewport->GetChildTotal(), 1 + static_cast<UINT>(uiBrowse::kMostSigns));
}

TEST_F(Panel, BrowseReportsATapOnAnItemButNotAScrollAcrossIt) {
    uiBrowse* browse = AddBrowse(9);
    const engine::Vec2 item = Middle(browse->GetButton(3));
    app.Press(item);
    EXPECT_EQ(PixelAt(item), kGreen);
    app.Release(item);
    // Taking the commands here empties the list, so what the loop finds comes from its own drags.
    EXPECT_EQ(TakeCommands(), (Commands{{UICMD_BUTTON_CLICK, kMouseClick, 3}}));

    // Quickly, slowly, and off the item along the locked axis.
    for (const auto& [way, moves] : {std::pair{engine::Vec2{40, 0}, 2}, {{40, 0}, 20}, {{0, 100}, 4}}) {
        // The row has to be back at its first page before each drag, or item 3 would no longer lie
        // under the finger.
        app.Step(65);
        app.Drag(item, item + way, moves);
        EXPECT_EQ(BoxOf(kGreen), RECT{});
        EXPECT_EQ(TakeCommands(), Commands{});
    }
}

TEST_F(Panel, BrowseCreatedAgainStartsWithoutItems) {
    uiBrowse* browse = AddBrowse(3);
    // Creating the row again undoes what AddBrowse set up: the items are gone, and CreateButton
    // fails even once the row is attached again.
    ASSERT_TRUE(browse->Create("", 10, 10));
    EXPECT_EQ(browse->GetButtonCount(), 0U);
    EXPECT_FALSE(Attach(browse)->CreateButton());
}

// A sign over the first item, as the store has on its window's edges: it takes touches from the row under it without
// taking any itself.
class CoveredBrowse : public Panel {
protected:
    CoveredBrowse() {
        // With pages, even a nudge turns the page and would carry item 0 away. Clamped, a drag of
        // a few pixels leaves it under the points that the cases touch.
        browse->SetScrollSizeStyle(uiPanel::kScrollClamped);
        // The sign lets touches through to the row, and AddCover is what makes the row ignore taps
        // there. Both calls are needed for a sign that blocks the item without taking the touch.
        sign->SetCapture(FALSE);
        browse->AddCover(sign);
    }

    // Declared before the sign, so the row is added first and the sign lies over it.
    uiBrowse* browse = AddBrowse(9);
    // Over item 0, which lies from (30, 0) to (180, 100).
    GUI* sign = Add(SIZE{20, 40}, {60, 30}, viewport);
    const Commands tapped{{UICMD_BUTTON_CLICK, kMouseClick, 0}};
};

// The sign is hit as a control would be, on its right and bottom edges too; the pixel beside it is the item's.
TEST_F(CoveredBrowse, ASignTakesEveryPixelOfItselfAndNoMore) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        bool onSign;
    };
    // The sign spans 60 to 80 across and 30 to 70 down, with both ends counted as hits, so 80 and
    // 70 are on it while 81 and 71 belong to the item.
    const Case cases[] = {
        {"left column", {60, 50}, true},  {"right column", {80, 50}, true}, {"top row", {70, 30}, true},
        {"bottom row", {70, 70}, true},   {"centre", {70, 50}, true},       {"left of it", {59, 50}, false},
        {"right of it", {81, 50}, false}, {"above it", {70, 29}, false},    {"below it", {70, 71}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign->TestPointIn(static_cast<LONG>(c.at.x), static_cast<LONG>(c.at.y)), c.onSign) << c.name;
        app.Tap(c.at);
        EXPECT_EQ(TakeCommands(), c.onSign ? Commands{} : tapped) << c.name;
    }
    sign->SetRender(FALSE);
    app.Tap({70, 50});
    EXPECT_EQ(TakeCommands(), tapped) << "a hidden sign";
}

// A tap wobbles within its slack, and the row slides with it: whether it was on the sign is decided where it went down.
TEST_F(CoveredBrowse, ATapIsJudgedWhereItWentDown) {
    struct Case {
        const char* name;
        engine::Vec2 from, to;
        bool taps;
    };
    // Each drag is 3 pixels long, short enough to remain a tap. The sign ends at 80 and 70, so 81
    // and 71 start beside it and 80 starts on it.
    const Case cases[] = {
        {"from beside the sign onto it", {81, 50}, {78, 50}, true},
        {"from below the sign onto it, across the locked axis", {70, 71}, {70, 68}, true},
        {"from the sign's edge off it", {80, 50}, {83, 50}, false},
    };
    for (const Case& c : cases) {
        app.Drag(c.from, c.to, 1);
        EXPECT_EQ(TakeCommands(), c.taps ? tapped : Commands{}) << c.name;
        app.Step(65);
    }
}

// Runs each test for a vertical and a horizontal bar. Along and OnBar turn a length on the bar
// into coordinates for the current direction, so the tests state their numbers once.
class ScrollBar : public ControlStage, public testing::WithParamInterface<bool> {
protected:
    ScrollBar() {
        bar->SetVertical(GetParam());
        bar->SetLPLast(previous);
        bar->SetLPMove(thumb);
        bar->SetLPNext(next);
        // Page and line are given as 0, and the bar then moves by 10 and by 1, as the first test
        // shows.
        bar->SetScrollRange(100, 0, 0);
    }

    static POINT Along(LONG length, LONG across = 0) {
        return GetParam() ? POINT{across, length} : POINT{length, across};
    }
    static engine::Vec2 OnBar(float length) { return GetParam() ? engine::Vec2{10, length} : engine::Vec2{length, 10}; }
    static Heard Scrolled(WPARAM position, LPARAM cause) {
        return {GetParam() ? UICMD_VSCROLL : UICMD_HSCROLL, position, cause};
    }

    // The thumb has 200 pixels to travel.
    const char* art = Art("square", {{{20, 20}}, {{20, 20}}});
    // Its length of 260 holds the two arrows and the thumb, 20 each, which leaves the thumb 200
    // pixels of travel from 20 to 220.
    uiScrollBar* bar = Add<uiScrollBar>(SIZE{Along(260, 20).x, Along(260, 20).y});
    uiButton* previous = Add<uiButton>(art, {}, bar);
    uiButton* thumb = Add<uiButton>(art, {}, bar);
    uiButton* next = Add<uiButton>(art, Along(240), bar);
};
INSTANTIATE_TEST_SUITE_P(BothDirections, ScrollBar, testing::Bool());

TEST_P(ScrollBar, StepsByLinesAndPagesWithinItsRange) {
    bar->SetScrollPos(99);
    Tap(next);
    Tap(next);
    Tap(previous);
    app.Tap(OnBar(60));
    // The second tap on the next button is still reported although the position stays at its limit
    // of 100. The tap at 60 is on the track before the thumb and goes back a page, from 99 to 89.
    // The causes are 3 for next, 1 for previous and 0 for the track.
    EXPECT_EQ(TakeCommands(), (Commands{Scrolled(100, 3), Scrolled(100, 3), Scrolled(99, 1), Scrolled(89, 0)}));
    // 89 of 100 positions on 200 pixels make 178, counted from the end of the first arrow at 20.
    EXPECT_EQ(thumb->GetStartPos(), Along(20 + 178));

    // A smaller range pulls the position, the page and the line down to itself. With a range of 0
    // there is nothing to scroll and the bar hides.
    bar->SetScrollRange(5, 10, 10);
    EXPECT_EQ((std::vector{bar->GetScrollPos(), bar->GetScrollPage(), bar->GetScrollLine()}), (std::vector{5, 5, 5}));
    bar->SetScrollRange(0, 1, 1);
    EXPECT_EQ(bar->GetScrollPos(), 0);
    EXPECT_FALSE(bar->IsRender());
}

TEST_P(ScrollBar, FollowsTheThumbAlongItsTrackOnly) {
    // The thumb lies from 20 to 40 and is caught in its middle. Moving from 30 to 88 is 58 of 200
    // pixels, position 29. A finger far off the bar still drives the thumb, but no further than
    // 100; the release is reported with cause 2.
    app.Press(OnBar(30));
    app.MoveTo(OnBar(88));
    app.MoveTo({600, 600});
    app.Release({600, 600});
    EXPECT_EQ(TakeCommands(), (Commands{Scrolled(29, 0), Scrolled(100, 0), Scrolled(100, 2)}));
    EXPECT_EQ(thumb->GetStartPos(), Along(220));
}

}  // namespace
}  // namespace controls
