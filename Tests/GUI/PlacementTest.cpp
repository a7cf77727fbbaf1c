/*
 * Checks where controls lie and what is drawn of them: nested positions, stretching and tiling,
 * alignment to another control, hooks that change a move or a size, scaling and clipping. Most
 * tests set a position or size and compare the reported rectangle with the box of the pixels drawn
 * in one colour, so that the arithmetic and the picture have to agree.
 */
#include "GUI/Probe.h"

namespace {

using namespace support;
using Placement = ProbeScene;

TEST_F(Placement, NestedControlsOfOddSizeLieExactlyOnTheirPixels) {
    GUI* parent = root;
    // Three levels at (10, 20) put the innermost parent at (30, 60), and the block at (1, 2) in it
    // at (31, 62).
    for (int depth = 0; depth < 3; ++depth) parent = Add(SIZE{51, 33}, {10, 20}, parent);
    GUI* block = Add(Art("Placement.odd", {{{5, 7}, kRed}}), {1, 2}, parent);
    RECT rect;
    EXPECT_EQ(block->GetWorldRect(rect), (RECT{31, 62, 36, 69}));
    EXPECT_EQ(BoxOf(kRed), rect);
    // A point on the right or bottom edge still counts as inside, although the drawn pixels end
    // before it.
    EXPECT_TRUE(block->TestPointIn(36, 69));
    EXPECT_FALSE(block->TestPointIn(37, 69));

    // A width of 0 keeps the 51 it had. The block stays in place, so the parent grows from its top
    // left corner.
    parent->SetSize(0, 200);
    EXPECT_EQ(parent->GetStartRect(rect), (RECT{10, 20, 61, 220}));
    EXPECT_EQ(block->GetWorldPos(), (POINT{31, 62}));
    block->SetWorldPos(-3, 100);
    EXPECT_EQ(block->GetStartPos(), (POINT{-33, 40}));
}

TEST_F(Placement, APictureIsStretchedOrTiledOverALargerControl) {
    GUI* control = Add(Art("Placement.pair", {{{10, 10}, kRed}, {{10, 10}, kGreen}}), {5, 5});
    control->SetSize(60, 30);
    EXPECT_EQ(BoxOf(kRed), (RECT{5, 5, 65, 35}));

    EXPECT_TRUE(control->SetFilling(TRUE));
    EXPECT_FALSE(control->SetFilling(TRUE));
    Step();
    control->SetSize(80, 0);
    // Eight tiles of 10 make a row, red first. Red therefore ends at 75 and green at 85, and green
    // starts at 15 because each row begins with red. The height of 0 again keeps 30.
    EXPECT_EQ(BoxOf(kGreen), (RECT{15, 5, 85, 35}));
    EXPECT_EQ(BoxOf(kRed), (RECT{5, 5, 75, 35}));
}

TEST_F(Placement, TheNineAlignmentsRoundTowardZero) {
    GUI* reference = Add(SIZE{3, 3}, {100, 200});
    GUI* control = Add(SIZE{6, 6}, {}, Add(SIZE{9, 9}, {30, 40}));
    // What each alignment adds for sizes 3 and 6. Centre on centre is (3 - 6) / 2 = -1, and the
    // near edge on the centre is 3 / 2 = 1. The vertical value runs backwards, so the two axes are
    // checked with different alignments.
    const LONG shifts[] = {0, -3, -6, 1, -1, -5, 3, 0, -3};
    for (int value = 0; value < 9; ++value) {
        EXPECT_TRUE(control->SetReference(reference, HOR_ALIGN(value), VER_ALIGN(8 - value), {4, 0}));
        EXPECT_EQ(control->GetWorldPos(), (POINT{104 + shifts[value], 200 + shifts[8 - value]})) << value;
    }
    EXPECT_FALSE(control->SetReference(reference, HOR_ALIGN(9), VER_ALIGN::TOP_TOP));
    control->SetCenter(reference, 0, 10);
    // SetCenter rounds differently from the centred alignment: 3 / 2 - 6 / 2 = -2, not -1, which
    // gives 98, and 208 with the 10 added.
    EXPECT_EQ(control->GetWorldPos(), (POINT{98, 208}));
}

TEST_F(Placement, HooksMayReplaceAPositionAndASize) {
    struct Rail : GUI {
        BOOL OnMoving(LONG&, LONG& y) override {
            y = 7;
            return TRUE;
        }
        BOOL OnSizing(LONG&, LONG&) override { return TRUE; }
    };
    GUI* rail = Add<Rail>(SIZE{20, 20}, {}, Add(SIZE{99, 99}, {10, 10}));
    rail->SetWorldPos(50, 50);
    rail->SetSize(0, 50);
    RECT rect;
    // The hook gets its position within the parent, so x is 50 - 10 = 40, while y becomes its own
    // 7. As OnSizing returns TRUE, the size is taken as given, and the width of 0 does not keep
    // the old one.
    EXPECT_EQ(rail->GetStartRect(rect), (RECT{40, 7, 40, 57}));
}

TEST_F(Placement, TheScaledRectangleIsWhatIsDrawn) {
    GUI* parent = Add(SIZE{400, 400});
    GUI* block = Add(Art("Placement.wide", {{{100, 40}, kRed}}), {}, parent);
    block->SetScale(0.5F);
    RECT rect;
    // Scaling works around the centre: 100 by 40 at one half keeps the middle at (50, 20) and
    // reaches 25 and 10 to each side.
    EXPECT_EQ(block->GetWorldRectInScale(rect), (RECT{25, 10, 75, 30}));
    EXPECT_EQ(BoxOf(kRed), rect);

    parent->SetScale(0.5F);
    // The rectangle is meant as seen in the window, so the scales of both the block and its parent
    // have to be allowed for.
    block->SetWorldRectInScale(200, 100, 260, 120);
    EXPECT_EQ(block->GetWorldRectInScale(rect), (RECT{200, 100, 260, 120}));
    EXPECT_EQ(BoxOf(kRed), rect);
}

TEST_F(Placement, RenderHooksGetTheWorldRectangleAndMayClipOrSkipTheChildren) {
    struct Window : GUI {
        BOOL OnRender(LONG x, LONG y, LONG w, LONG h) override { return SetClipBound(x, y, w, h) && open; }
        bool open = true;
    };
    auto* window = Add<Window>(SIZE{31, 20}, {5, 6}, Add(SIZE{99, 99}, {10, 10}));
    Add(Art("Placement.large", {{{90, 90}, kRed}}), {-9, -9}, window);
    // The picture is larger than the window on every side, so the box is the clip itself: 10 + 5
    // and 10 + 6, then 31 by 20.
    EXPECT_EQ(BoxOf(kRed), (RECT{15, 16, 46, 36}));
    window->open = false;
    EXPECT_EQ(BoxOf(kRed), RECT{});
}

}  // namespace
