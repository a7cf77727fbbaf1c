/*
 * Checks the timed actions, paths, timers and frame animations of controls by running the scene an
 * exact number of frames and reading back position, scale, alpha or pixels. Commands that a
 * control sends land in the notes as its name and numbers, so an empty list proves silence. The
 * frame counts are part of what is tested: one frame more or less can change the outcome.
 */
#include "GUI/Probe.h"
#include "Library/GUI/CTickTimer.h"

namespace {

using namespace support;

class Actions : public ProbeScene {
protected:
    Probe* box = Named("box");
};

using Animations = ProbeScene;

TEST_F(Actions, EachEndsOnItsLastFrameWithItsCommand) {
    struct Case {
        std::function<UINT()> start;
        const char* command;
        std::function<bool()> arrived;
    };
    // The inner lambda is called after `at` has returned, so it copies x and y instead of
    // referring to them.
    const auto at = [&](LONG x, LONG y) { return [this, x, y] { return box->GetStartPos() == POINT{x, y}; }; };
    // The cases run in this order on one box, each from where the last left it: the fade-in needs
    // the fade-out before it. The size case starts at (9, 9): a 100 by 100 box that shrinks to 60
    // by 20 about its centre (59, 59) ends up at (29, 49).
    const Case cases[] = {
        {[&] { return box->AutoMoveTo(31, 47, 10, 5); }, "box 240", at(31, 47)},
        {[&] { return box->AutoSpeedUpMoveTo(900, 500, 10, 5); }, "box 240", at(900, 500)},
        {[&] { return box->AutoSlowDownMoveTo(-7, 3, 10, 5); }, "box 240", at(-7, 3)},
        {[&] { return box->AutoJumpTo(10, {80, 90}, 40, 2, 5); }, "box 240", at(80, 90)},
        {[&] { return box->AutoBezierTo(10, {0, 300}, {300, 0}, {9, 9}, 5); }, "box 240", at(9, 9)},
        {[&] { return box->AutoFaceOut(10, 5); }, "box 241", [&] { return !box->IsVisible(); }},
        {[&] { return box->AutoFaceIn(10, 5); }, "box 241 1", [&] { return box->GetAlpha() == 255; }},
        {[&] { return box->AutoScaleTo(10, 2, 3, 5); }, "box 242", [&] { return box->GetScaleY() == 3; }},
        {[&] { return box->AutoTwiceScaleTo(4, 5, 5, 6, 1, 1, 5); }, "box 242 1",
         [&] { return box->GetScaleY() == 1; }},
        {[&] { return box->AutoRotateTo(10, 90, 5); }, "box 243", [&] { return box->GetRotation() == 90; }},
        {[&] { return box->AutoTintTo(10, kRed, 5); }, "box 244", [&] { return box->GetColor() == kRed; }},
        {[&] { return box->AutoSizeTo(10, {60, 20}, 5); }, "box 245", at(29, 49)},
        {[&] { return box->AutoBlink(10, 2, 5); }, "box 246", [&] { return box->IsVisible() == TRUE; }},
    };
    for (UINT id = 0; const auto& [start, command, arrived] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(start(), id);
        // Each case lasts 15 frames, 10 of action and 5 of delay; the double scaling has 4 + 6 +
        // 5. So 14 frames pass in silence and the next one brings the command.
        Step(14);
        EXPECT_EQ(TakeNotes(), Notes{});
        Step();
        EXPECT_EQ(TakeNotes(), Notes{command});
        EXPECT_TRUE(arrived());
        // Stopping a finished action must fail. The id goes up here, and just when the box is no
        // longer moving, so a failure here also upsets the ids of the cases after it.
        EXPECT_FALSE(box->IsAutoMoving() || box->StopAction(id++));
    }
}

TEST_F(Actions, AStoppedMoveStaysWhereItGotTo) {
    const UINT move = box->AutoMoveTo(100, 0, 10);
    Step(5);
    EXPECT_TRUE(box->IsAutoMoving());
    EXPECT_TRUE(box->StopAction(move));
    EXPECT_FALSE(box->IsAutoMoving());
    // Half of the 10 frames have run, so the box is at 50 of 100. A new size after the stop must
    // neither shift it nor wake the move.
    box->SetSize(20, 20);
    Step(10);
    EXPECT_EQ(box->GetStartPos(), (POINT{50, 0}));
    EXPECT_EQ(notes, Notes{});
}

TEST_F(Actions, RemovingAControlEndsThoseOfItsSubtreeSilently) {
    Probe* part = Named("part", {10, 10}, {}, box);
    part->AutoMoveTo(100, 0, 10);
    part->SetRender(FALSE, TRUE, TRUE);
    Step(5);
    // The box goes back into the scene, so the 40 frames would show a move or a zoom of the part
    // that had outlived the removal.
    owner->AppendChild(box->RemoveSelf(FALSE));
    Step(40);
    EXPECT_FALSE(part->IsAutoMoving());
    EXPECT_EQ(part->GetScaleX(), 1);
    EXPECT_EQ(notes, Notes{});
}

TEST_F(Actions, AControlShownAgainSurvivesTwoFadingHides) {
    EXPECT_FALSE(box->SetRender(TRUE, TRUE));
    // The second hide comes while the first is still fading. The box is then shown at once in one
    // round and with a fade in the other, and 60 frames give a leftover hide time to strike.
    for (const BOOL fade : {FALSE, TRUE}) {
        box->SetRender(FALSE, TRUE);
        Step(5);
        box->SetRender(FALSE, TRUE);
        EXPECT_TRUE(box->SetRender(TRUE, fade));
        Step(60);
        EXPECT_TRUE(box->IsVisible());
        EXPECT_EQ(box->GetAlpha(), 255);
    }
}

TEST_F(Actions, AZoomSwellsAndAlwaysComesBackToTheFirstScale) {
    box->SetScale(2);
    box->SetRender(FALSE);
    box->SetRender(TRUE, TRUE, TRUE);
    EXPECT_EQ(box->GetScaleX(), 1);
    Step(24);
    // The zoom passes its goal before it settles: 2.1 is 5% above the scale of 2.
    EXPECT_FLOAT_EQ(box->GetScaleX(), 2.1F);

    box->SetRender(FALSE, TRUE, TRUE);
    // The hide is cut off after 20 frames, in mid-zoom. The next showing must end at 2, the scale
    // set at first, and not at the one it was interrupted at.
    Step(20);
    box->SetRender(FALSE);
    box->SetRender(TRUE, TRUE, TRUE);
    Step(30);
    EXPECT_EQ(box->GetScaleX(), 2);

    box->SetRender(FALSE, TRUE, TRUE);
    Step(30);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->GetScaleX(), 2);
}

TEST_F(Actions, APathIsWalkedOneStepAFrameOrFlushedSilently) {
    box->AppendPathPoint(1, 0);
    // Points are offsets from where the box stands. This one goes in front, so the box walks (0,
    // 2) first and then (1, 0), which ends at (1, 2).
    box->InsertPathPoint(0, 2);
    POINT end;
    EXPECT_EQ(box->CountPathPoint(&end), 2U);
    Step();
    EXPECT_EQ(box->GetStartPos(), (POINT{0, 2}));
    Step(2);
    EXPECT_EQ(box->GetStartPos(), end);

    box->AppendPathPoint(5, 5);
    // The flush adds (5, 5) to (1, 2) at once. The single note is from the walked path; the
    // flushed one sends none.
    box->FlushPathPoint();
    Step();
    EXPECT_EQ(box->GetStartPos(), (POINT{6, 7}));
    EXPECT_EQ(notes, Notes{"box 240"});
}

TEST_F(Actions, ATimerIsUpAfterItsTimeUnlessItIsStoppedOrOneOfTheTwoDies) {
    CTickTimer timer(box);
    timer.StartTickCount(1500);
    // At 60 frames a second, 1500 ms are 90 frames: still running after 89, up after one more.
    Step(89);
    EXPECT_TRUE(timer.IsRunning() && !timer.IsTimeUp());
    Step();
    EXPECT_TRUE(!timer.IsRunning() && timer.IsTimeUp());

    timer.SetTimer(0.1F);
    timer.SetTimer(0.2F);
    timer.StopTickCount();
    // This timer dies at the end of the statement with its 6 frames still to run. The 20 frames
    // below would show a late call from it or from the stopped one.
    std::make_unique<CTickTimer>(box)->SetTimer(0.1F);
    Step(20);
    EXPECT_FALSE(timer.IsRunning() || timer.IsTimeUp());

    timer.SetTimer(0.1F);
    // Now the control dies first. The timer must notice, never come up, and refuse a new start.
    box->RemoveSelf(TRUE);
    Step(20);
    EXPECT_FALSE(timer.IsRunning() || timer.IsTimeUp() || timer.SetTimer(1));
}

TEST_F(Animations, ThreeFramesPlayTwiceThenTheControlHidesAndSaysSo) {
    GUI* light = Add(Art("Ani.light", {{{8, 8}, kRed}, {{8, 8}, kGreen}, {{8, 8}, kBlue}}), {}, owner);
    light->SetCaption("light");
    light->ReStartAni(2);
    // The pixel is read before each step, so the first frame has to show as soon as the animation
    // starts. The sixth step ends the second pass and brings the command.
    for (const DWORD color : {kRed, kGreen, kBlue, kRed, kGreen, kBlue}) {
        EXPECT_EQ(PixelAt({4, 4}), color);
        EXPECT_EQ(notes, Notes{});
        Step();
    }
    EXPECT_EQ(notes, Notes{"light 224"});
    EXPECT_EQ(PixelAt({4, 4}), kBlack);
    EXPECT_EQ(light->GetAniFrameFocus(), 0);
    EXPECT_FALSE(light->IsAniPlaying());
}

TEST_F(Animations, AFrameWaitsMovesTheControlAndSoundsOnEveryPass) {
    assets.Write("step.wav", "");
    LoadIndex("<g name='Ani'><effect resname='step' filename='step.wav'/></g>");
    GUI* walker = Add(Art("Ani.walk", {{{8, 8}, kRed, "waittime='3' offset='2,0' effect='Ani.step'"}, {{8, 8}}}));
    EXPECT_EQ(walker->GetStartPosX(), 0);

    walker->PlayAni(-1, 1, TRUE);
    // With a wait of 3 the first frame is still there after four steps and gives way on the fifth.
    Step(4);
    EXPECT_EQ(walker->GetAniFrameFocus(), 0);
    Step();
    EXPECT_EQ(walker->GetAniFrameFocus(), 1);
    walker->PauseAni(TRUE);
    Step(9);
    EXPECT_TRUE(sounds.empty());

    walker->PauseAni(FALSE);
    Step();
    // The first frame's offset of 2 has counted twice, once for each pass, so it adds up instead
    // of starting again from 0.
    EXPECT_EQ(walker->GetStartPosX(), 4);
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_EQ(sounds[0].file, "step.wav");
}

TEST_F(Animations, ASideOfZeroIsTheAnimationsAndFramesOutsideItAreIgnored) {
    auto* control = new GUI;
    ASSERT_TRUE(control->FromAnimateEx("", Art("Ani.two", {{{8, 6}, kRed}, {{4, 4}, kGreen}}), 1, 0, 120, 0));
    Attach(control);
    // The two frames are 0 and 1, so -1 and 2 both miss and the green frame 1 stays.
    for (const LONG frame : {-1, 2}) control->GoAniFrame(frame);
    // The width of 120 was asked for; the height of 0 becomes 6, the first frame's, even while the
    // 4 by 4 frame shows. GetAniW() still gives that frame's own width.
    EXPECT_EQ(BoxOf(kGreen), (RECT{0, 0, 120, 6}));
    EXPECT_EQ(control->GetAniW(), 4);
    control->PlayAni(0);
    EXPECT_EQ(BoxOf(kRed), (RECT{0, 0, 120, 6}));
}

}  // namespace
