/*
 * Drives taps, slides and drags through a scene and compares the notes that the probes leave with
 * the expected order. The probe a, made afresh for each test, is the usual target, and other
 * controls are added around it. The later tests change the tree or the scene from inside a
 * handler, then make another gesture to show that no stale target is left.
 */
#include <gmock/gmock.h>

#include "GUI/Probe.h"

namespace {

using testing::Contains;
using testing::Not;

class Touches : public ProbeScene {
protected:
    Probe* a = Named("a", {100, 100}, {100, 100});
};

TEST_F(Touches, ATapEndsWithTheClickAfterTheLeave) {
    Tap({110, 130});
    EXPECT_EQ(notes, (Notes{"a cursor down", "a cursor enter", "a enter", "a 33", "a button 1", "a 36 1", "a cursor up",
                            "a button 0", "a 36 0", "a leave", "a 35", "a button 2", "a 36 2"}));
    // The touched point is relative to the control: (110, 130) less a's corner at (100, 100) gives
    // (10, 30).
    EXPECT_EQ(a->touched, (POINT{10, 30}));
}

TEST_F(Touches, SlidingOffCancelsAndSlidingBackStillClicks) {
    Probe* b = Named("b", {100, 100}, {300, 100});
    Press(Middle(a));
    TakeNotes();
    MoveTo(Middle(b));
    // a is cancelled here, but b gets no cursor down, so the release over b below ends without a
    // button 2 for either.
    EXPECT_EQ(TakeNotes(), (Notes{"a cursor leave", "a cursor release", "a button 4", "a 36 4", "a leave", "a 35",
                                  "b enter", "b 33", "b cursor enter"}));
    Release(Middle(b));
    EXPECT_EQ(TakeNotes(), (Notes{"b cursor up", "a cursor up", "b button 0", "b 36 0", "b leave", "b 35"}));

    Press(Middle(a));
    MoveTo(Middle(b));
    Release(Middle(a));
    EXPECT_EQ(notes.back(), "a 36 2");
}

TEST_F(Touches, AReleaseOutsideTheWindowOnlyCancels) {
    Press(Middle(a));
    TakeNotes();
    Release({-5, 150});
    EXPECT_EQ(notes, (Notes{"a cursor up", "a button 4", "a 36 4", "a leave", "a 35"}));
}

TEST_F(Touches, TheLastSiblingThatTakesPartIsHit) {
    Probe* cover = Named("cover", {100, 100}, {100, 100});
    Probe* inner = Named("inner", {300, 100}, {}, cover);
    const auto hitAt = [&](engine::Vec2 at) {
        Tap(at);
        return root->GetHoverFocus();
    };
    EXPECT_EQ(hitAt({150, 150}), inner);
    // (250, 150) lies in inner, which spans x 100 to 400, but outside cover, which ends at 200: a
    // child is hit only within its parent.
    EXPECT_EQ(hitAt({250, 150}), owner);
    cover->SetScale(0.5F);
    EXPECT_EQ(hitAt({110, 110}), a);
    cover->SetCapture(FALSE);
    TakeNotes();
    EXPECT_EQ(hitAt({150, 150}), a);
    EXPECT_THAT(notes, Not(Contains("inner cursor down")));
}

TEST_F(Touches, ADraggedControlFollowsAsFarAsItsParentAllows) {
    struct Track : GUI {
        // The y of 300 is the track's own top edge, so the thumb moves 55 - 5 = 50 across and
        // stays at y 0 in the track, though the pointer drops by 95.
        void OnChildDragTest(GUI*, POINT* pos) override { pos->y = 300; }
    };
    Probe* thumb = Named("thumb", {20, 20}, {}, Add<Track>(SIZE{400, 20}, {0, 300}));
    thumb->SetDragDrop(TRUE);
    Press({5, 305});
    MoveTo({55, 400});
    EXPECT_TRUE(thumb->IsDragging());
    EXPECT_EQ(thumb->GetStartPos(), (POINT{50, 0}));

    EXPECT_FALSE(a->CancelDragging());
    EXPECT_TRUE(thumb->CancelDragging());
    MoveTo({90, 305});
    Release({90, 305});
    EXPECT_EQ(thumb->GetStartPos(), (POINT{50, 0}));
    EXPECT_EQ(std::ranges::count(notes, "thumb drop"), 1);
}

// Whichever notice of a drag the handler picks, nothing may touch a freed control and the next tap must work.
TEST_F(Touches, AHandlerMayTearTheTreeDownAtAnyPointOfATouch) {
    const std::function<void(GUI*)> teardowns[] = {
        [](GUI* panel) { panel->RemoveAllChilds(TRUE); },
        [](GUI* panel) { panel->RemoveSelf(TRUE); },
        [](GUI* panel) { panel->Create("", 1, 1); },
    };
    for (const auto& tearDown : teardowns) {
        // With N notices, moments 1 to N each tear down at a different one. Moment N + 1 sees only
        // N, so nothing is torn down, and N >= N + 1 then ends the loop.
        for (int moment = 1, seen = 1; seen >= moment - 1; ++moment) {
            seen = 0;
            const GuiPtr<Probe> panel = Named("panel", {200, 100}, {400, 400});
            const GuiPtr<Probe> left = Named("left", {100, 100}, {}, panel);
            const GuiPtr<Probe> right = Named("right", {100, 100}, {100, 0}, panel);
            left->SetDragDrop(TRUE);
            panel->onEvent = left->onEvent = right->onEvent = [&] {
                if (++seen == moment) tearDown(panel);
            };
            Drag({450, 450}, {700, 450}, 3);
            EXPECT_EQ(!left && !right, seen >= moment);

            if (panel) panel->RemoveSelf(TRUE);
            Step();
            Tap(Middle(a));
            ASSERT_EQ(notes.back(), "a 36 2") << moment;
        }
    }
}

TEST_F(Touches, AHandlerMayReplaceTheSceneInTheMiddleOfATouch) {
    const GuiPtr<GUI> pressed = a;
    a->onEvent = [] { engine::Director::Get().Replace(engine::Make<engine::Scene>()); };
    Tap(Middle(a));
    Step();
    EXPECT_FALSE(pressed);
    PushScene();
    EXPECT_FALSE(root->GetHoverFocus());
    // Nothing is checked after this: the gesture only has to run through.
    Drag({1, 1}, {500, 500});
}

}  // namespace
