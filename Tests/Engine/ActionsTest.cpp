/*
 * Runs actions on nodes frame by frame, 60 to the second, and checks the node or a call count
 * after a known number of steps. Time and order are what matter here: on which frame a sequence
 * moves on, where a curve stands halfway, and what still runs when a callback stops its own
 * sequence or starts another action.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/EngineTest.h"

namespace engine::actions {
namespace {

using Actions = EngineTest;

TEST_F(Actions, ASequenceEndsOnItsExactFrame) {
    // The delay takes 7 frames and the move the rest, so the call is due on step 7 + frames,
    // however the fractions round. At 0 frames the delay, the move and the call all end in step 7.
    for (int frames = 0; frames <= 120; ++frames) {
        bool done = false;
        Add()->Run(Sequence({Delay(7 / 60.f), MoveTo(float(frames) / 60, {9, 9}), Call([&] { done = true; })}));
        Step(6 + frames);
        ASSERT_FALSE(done) << frames;
        Step();
        ASSERT_TRUE(done) << frames;
    }
}

TEST_F(Actions, MovesFollowTheirCurvesAndLandExactly) {
    // At half time the eased moves are 1/32 of 64 from one end, at 2 or 62. The second of three
    // jumps is at its top, and the curve's height is 3/8 of 40 twice, which is 30.
    const struct {
        // Keeps the action alive, so that it can still be asked whether it runs after it has
        // ended.
        Ref<Action> move;
        Vec2 halfway;
    } cases[] = {
        {MoveTo(1, {64, 0}), {32, 0}},
        {SpeedUp(MoveTo(1, {64, 0})), {2, 0}},
        {SlowDown(MoveTo(1, {64, 0})), {62, 0}},
        {JumpTo(1, {64, 0}, 30, 3), {32, 30}},
        {BezierTo(1, {0, 40}, {64, 40}, {64, 0}), {32, 30}},
    };
    for (const auto& [move, halfway] : cases) {
        Node* node = Add();
        node->Run(move);
        Step(30);
        EXPECT_THAT(node->Position(), IsNear(halfway.x, halfway.y));
        Step(30);
        EXPECT_EQ(node->Position(), (Vec2{64, 0}));
        EXPECT_FALSE(move->IsRunning());
    }
}

TEST_F(Actions, ZeroDurationsFinishInOneUpdate) {
    Node* node = Add();
    // The null entry is passed over and does not end the sequence.
    node->Run(Sequence({Delay(0), ScaleTo(0, {2, 3}), nullptr, TintTo(0, kRed), Blink(0, 3), FadeOut(0)}));
    Step();
    EXPECT_EQ(node->Scale(), (Vec2{2, 3}));
    EXPECT_EQ(node->Tint(), kRed);
    EXPECT_TRUE(node->IsShown());
    EXPECT_EQ(node->Opacity(), 0);
}

TEST_F(Actions, AFadeRunsItsFullRangeButNotBeforeItsTurn) {
    Node* node = Add();
    node->setOpacity(10);
    node->Run(Sequence({Delay(1), FadeOut(1)}));
    Step(59);
    EXPECT_EQ(node->Opacity(), 10);
    // 72 frames less the delay's 60 leave 12 of fading, a fifth of the way from 255 to 204. The
    // fade starts from full opacity, not from the 10 set before.
    Step(13);
    EXPECT_EQ(node->Opacity(), 204);
}

TEST_F(Actions, ARotationGoesTheShorterWay) {
    // From 350 to 10 is 20 onwards, hence 370. A start beyond a full turn is first brought within
    // one: -725 becomes -5, then goes 20 up to 15. An exact half turn goes upwards.
    for (const auto [from, to, end] : {std::array{350.f, 10.f, 370.f}, {0, 270, -90}, {-725, 15, 15}, {0, 180, 180}}) {
        Node* node = Add();
        node->SetRotation(from);
        node->Run(RotateTo(0.1f, to));
        Step(6);
        EXPECT_FLOAT_EQ(node->Rotation(), end) << from << " to " << to;
    }
}

TEST_F(Actions, ABlinkHidesThatOftenAndEndsShown) {
    Node* node = Add();
    node->Run(Blink(1, 3));
    int hidings = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const bool before = node->IsShown();
        Step();
        hidings += before && !node->IsShown();
    }
    EXPECT_EQ(hidings, 3);
    EXPECT_TRUE(node->IsShown());
}

TEST_F(Actions, ACallbackMayTakeAwayItsSequenceOrItsNode) {
    const std::function<void(Node*, Action*)> interruptions[] = {
        [](Node*, Action* sequence) { sequence->Stop(); },
        [](Node* node, Action*) { node->StopActions(); },
        [&](Node* node, Action*) { scene->DetachNode(node->ParentNode()); },
        [](Node* node, Action*) {
            node->ParentNode()->DetachNode(node);
            delete node;
        },
    };
    for (const auto& interrupt : interruptions) {
        Node* node = Make<Node>();
        Add()->AttachNode(node);
        Step();
        int calls = 0;
        Ref<Action> sequence;
        // The interruption comes from a nested sequence, so neither the next call inside it nor
        // the one after it outside may follow. The lambda captures the outer sequence by
        // reference, because that is assigned later.
        Action* inner = Sequence({Call([&] { ++calls, interrupt(node, sequence); }), Call([&] { ++calls; })});
        sequence = node->Run(Sequence({inner, Call([&] { ++calls; })}));
        Step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(sequence->IsRunning());
    }
}

TEST_F(Actions, OneStartedByACallbackWaitsForTheNextUpdate) {
    int calls = 0;
    // Were the new action run in the same update, this would never end.
    std::function<void()> again = [&] { ++calls, scene->Run(Call(again)); };
    scene->Run(Call(again));
    Step(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine::actions
