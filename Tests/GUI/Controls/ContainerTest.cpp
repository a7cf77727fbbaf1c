/*
 * Checks how containers place, clip and fade their children. Layout is read back from positions
 * and sizes, clipping from the box around the pixels of one colour, and fading from a child's
 * alpha after each step of the scene. Child positions are relative to the parent, so the expected
 * boxes add up the offsets of the ancestors.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Controls/Containers/VFX.h"
#include "Library/GUI/Controls/Containers/uiBuffer.h"
#include "Library/GUI/Controls/Containers/uiCrop.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

namespace controls {
namespace {

using Container = ControlStage;

TEST_F(Container, BufferStacksShownChildrenButNotItsBackground) {
    auto* buffer = Add<uiBuffer>(SIZE{});
    Add<uiStyleCtrl>(Art("back", {{{300, 300}}}), {}, buffer)->SetSize(300, 300);
    Add(SIZE{40, 20}, {}, buffer);
    GUI* middle = Add(SIZE{50, 30}, {}, buffer);
    GUI* last = Add(SIZE{60, 30}, {}, buffer);
    EXPECT_FALSE(buffer->Arrange());

    buffer->SetDistanceX(10);
    EXPECT_TRUE(buffer->Arrange());
    // The middle child starts at 40 + 10 = 50 and the last at 50 + 50 + 10 = 110; its own 60 makes
    // 170. The height is the first child's 20, though the others are 30 high.
    EXPECT_EQ(last->GetStartPos(), (POINT{110, 0}));
    EXPECT_EQ(buffer->GetSize(), (SIZE{170, 20}));
    // Hiding a child closes its gap without another call to Arrange.
    middle->SetRender(FALSE);
    EXPECT_EQ(last->GetStartPos(), (POINT{50, 0}));
    EXPECT_EQ(buffer->GetSize(), (SIZE{110, 20}));
}

TEST_F(Container, BufferWithoutGapsShowsOneChildAtATime) {
    auto* buffer = Add<uiBuffer>(SIZE{});
    const std::vector pages{Add(SIZE{}, {}, buffer), Add(SIZE{}, {}, buffer), Add(SIZE{}, {}, buffer)};
    for (GUI* shown : {pages[1], pages[0]}) {
        shown->SetRender(TRUE);
        for (const GUI* page : pages) EXPECT_EQ(page->IsRender(), page == shown);
    }
}

TEST_F(Container, InnerCropStaysInsideTheOuterAndGivesItsClipBack) {
    auto* outer = Add<uiCrop>(SIZE{200, 100}, {100, 100});
    auto* inner = Add<uiCrop>(SIZE{200, 40}, {150, -10}, outer);
    Add(Art("red", {{{400, 400}, kRed}}), {-100, -100}, inner);
    Add(Art("green", {{{400, 400}, kGreen}}), {-100, 60}, outer);
    Add(Art("blue", {{{50, 50}, kBlue}}), {500, 500});
    // The inner crop spans x 250 to 450 and y 90 to 130; the outer one, x 100 to 300 and y 100 to
    // 200, cuts that down.
    EXPECT_EQ(BoxOf(kRed), (RECT{250, 100, 300, 130}));
    EXPECT_EQ(BoxOf(kGreen), (RECT{100, 160, 300, 200}));
    EXPECT_EQ(BoxOf(kBlue), (RECT{500, 500, 550, 550}));

    inner->SetStartPos(-220, 0);
    EXPECT_EQ(BoxOf(kRed), RECT{});
    inner->SetStartPos(0, 0);
    // A zero width hides the content; it does not switch the clipping off.
    inner->SetSize(0, 40);
    EXPECT_EQ(BoxOf(kRed), RECT{});
}

TEST_F(Container, CropShrinksWithItsAncestors) {
    GUI* parent = Add(SIZE{100, 80}, {100, 100});
    Add(Art("red", {{{400, 400}, kRed}}), {-100, -100}, Add<uiCrop>(SIZE{100, 80}, {}, parent));
    parent->SetScale(0.5F);
    // Scaling is about the parent's centre, (150, 140), so half of 100 by 80 leaves 25 and 20 on
    // either side.
    EXPECT_EQ(BoxOf(kRed), (RECT{125, 120, 175, 160}));
}

TEST_F(Container, SlowLayerStepsItsSubtreeToTheBounds) {
    auto* layer = new VFX::uiSlowLayer(128);
    layer->Create("", 10, 10);
    const GUI* child = Add(SIZE{}, {}, Attach(layer));
    const auto alphasOfSixUpdates = [&] {
        std::vector<int> alphas;
        while (alphas.size() < 6) {
            app.Step();
            alphas.push_back(child->GetAlpha());
        }
        return alphas;
    };
    EXPECT_EQ(layer->GetAlpha(), 128);
    layer->SlowShow(FALSE);
    // Steps of 30 from 128; 248 + 30 would be 278 and is held at 255.
    EXPECT_EQ(alphasOfSixUpdates(), (std::vector{158, 188, 218, 248, 255, 255}));

    layer->SetAlphaSlowRange(200, 90);
    layer->SlowShow(TRUE);
    layer->SlowHide(FALSE);
    // The fade starts from the upper bound 200, not from the 255 reached above: 200 - 30 = 170. It
    // then stops at 90, where a full step would give 80.
    EXPECT_EQ(alphasOfSixUpdates(), (std::vector{170, 140, 110, 90, 90, 90}));
}

}  // namespace
}  // namespace controls
