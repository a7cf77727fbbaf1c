/*
 * Checks the order in which nodes and scenes are entered, updated, given input, left and freed.
 * Witness layers write a line into a shared diary for each call they get; Frame steps the director
 * once and hands the diary over emptied, so each expectation covers only what happened since the
 * last one. Scene requests wait for the frame boundary, so tests make a request first and then
 * read the frame that carries it out.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;
using Diary = std::vector<std::string>;

// Writes down all that happens to it.
struct Witness : Layer {
    // The diary is held by reference and written to even from the destructor, so it must outlive
    // the witness.
    Witness(std::string name, Diary& diary) : name(std::move(name)), diary(diary) {
        EnableUpdates();
        EnableTouches(true);
        EnableKeys(true);
    }
    ~Witness() override { Note("dies"); }

    void Note(const std::string& what) { diary.push_back(name + " " + what); }
    void Update(float) override { Note("update"); }
    void OnEnter() override { Layer::OnEnter(), Note("enter"); }
    void OnExit() override { Layer::OnExit(), Note("exit"); }
    // The callback runs after the note and still within the scene switch, which lets a test make a
    // new request at that moment.
    void OnTransitionFinished() override {
        Layer::OnTransitionFinished(), Note("shown");
        if (whenShown) whenShown();
    }
    void OnTouchBegan(const Touch&) override { Note("began"); }
    void OnTouchMoved(const Touch& touch) override { Note("moved from " + std::to_string(int(touch.previous.x))); }
    void OnTouchEnded(const Touch&) override { Note("ended"); }
    void OnTouchCancelled(const Touch&) override { Note("cancelled"); }
    void OnKeyDown(int key, int) override { Note("key " + std::to_string(key)); }
    void OnChar(int code, int) override { Note("char " + std::to_string(code)); }
    void OnBackKey() override { Note("back"); }

    std::string name;
    Diary& diary;
    std::function<void()> whenShown;
};

class Scenes : public EngineTest {
protected:
    // Dying witnesses write into the diary, a member of this class. Resetting the director here
    // frees its scenes while the diary still exists; in the base destructor it would be too late.
    ~Scenes() override { director.Reset(); }

    Scene* SceneOf(const char* name, std::function<void()> whenShown = {}) {
        auto* made = Make<Scene>();
        auto* witness = Make<Witness>(name, diary);
        witness->whenShown = std::move(whenShown);
        made->AttachNode(witness);
        return made;
    }

    Diary Frame() {
        Step();
        // Takes the lines written since the last call, including those from before this step, and
        // leaves the diary empty.
        return std::exchange(diary, {});
    }

    Diary diary;
};

using Nodes = Scenes;

// The deleted node dies at once, with an action still running on it, and the loose one only when
// the frame clears the pool. Had the pool not forgotten the deleted node, it would release freed
// memory there. The kept one outlives the frame and dies as soon as its last Ref lets go.
TEST_F(Nodes, ThePoolFreesWhatNobodyKeptAndForgetsWhatWasDeleted) {
    Make<Witness>("loose", diary);
    Ref<Witness> kept = Make<Witness>("kept", diary);
    Witness* deleted = Make<Witness>("deleted", diary);
    deleted->Run(actions::Delay(1));
    delete deleted;
    EXPECT_THAT(Frame(), ElementsAre("deleted dies", "loose dies"));
    kept = nullptr;
    EXPECT_THAT(diary, ElementsAre("kept dies"));
}

// Children are sorted by z, and SetZ puts a node behind those of the same z, even if its own z
// does not change. So c moves from the front to the end, and then a goes behind it, which gives b,
// c, a.
TEST_F(Nodes, EqualZKeepsTheOrderItWasGivenIn) {
    Node *a = Make<Node>(), *b = Make<Node>(), *c = Make<Node>();
    scene->AttachNode(a, 1);
    scene->AttachNode(b, 1);
    scene->AttachNode(c, -1);
    EXPECT_THAT(scene->Children(), ElementsAre(c, a, b));
    c->SetZ(1);
    a->SetZ(1);
    EXPECT_THAT(scene->Children(), ElementsAre(b, c, a));
}

// The point (0, 3) in the child is (20, 8) in the parent, or (10, 3) from the anchor at (10, 5).
// Scaling makes it (20, 3), the clockwise quarter turn (3, -20), and the position (103, 30). The
// bounds are 20x10 scaled to 40x10 and turned to 10x40 around (100, 50), so they start at (95,
// 30).
TEST_F(Nodes, ConversionsFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = Add();
    parent->SetContentSize({20, 10});
    parent->SetAnchor({0.5f, 0.5f});
    parent->SetPosition({100, 50});
    parent->SetScale({2, 1});
    parent->SetRotation(90);
    Node* child = Make<Node>();
    child->SetPosition({20, 5});
    parent->AttachNode(child);

    EXPECT_THAT(child->LocalToWorld({0, 3}), IsNear(103, 30));
    EXPECT_THAT(child->WorldToLocal({103, 30}), IsNear(0, 3));
    const Rect bounds = parent->Bounds();
    EXPECT_THAT(bounds, IsNear(95, 30));
    EXPECT_THAT((Vec2{bounds.width, bounds.height}), IsNear(10, 40));
}

TEST_F(Nodes, UpdatesComeByPriorityAndNotAfterDetaching) {
    Witness* late = Add<Witness>("late", diary);
    // A lower priority number is updated first, although this witness was attached second.
    Add<Witness>("early", diary)->EnableUpdates(-10);
    // Attaching to a running scene writes lines of its own, which are dropped here.
    diary.clear();
    EXPECT_THAT(Frame(), ElementsAre("early update", "late update"));
    scene->DetachNode(late);
    EXPECT_THAT(Frame(), ElementsAre("late exit", "late dies", "early update"));
}

// A pushed scene makes the one below exit without dying, so that one enters again after the pop. A
// replaced or popped scene dies. After End the waiting scene is freed without ever being entered,
// and no update follows.
TEST_F(Scenes, SwitchAtTheFrameBoundaryAndEnterAgainAfterAPop) {
    director.Replace(SceneOf("table"));
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(Frame(), ElementsAre("table enter", "table shown", "table update"));
    director.Push(SceneOf("help"));
    EXPECT_THAT(Frame(), ElementsAre("table exit", "help enter", "help shown", "help update"));
    director.Pop();
    EXPECT_THAT(Frame(), ElementsAre("help exit", "help dies", "table enter", "table shown", "table update"));
    director.End();
    director.Replace(SceneOf("menu"));
    EXPECT_THAT(Frame(), ElementsAre("table exit", "table dies", "menu dies"));
    EXPECT_TRUE(director.HasEnded());
}

// The request comes from inside the switch to the first scene. That scene still gets its update in
// this frame, and the change follows in the next one.
TEST_F(Scenes, ARequestMadeDuringASwitchIsKept) {
    director.Replace(SceneOf("start", [&] { director.Replace(SceneOf("menu")); }));
    EXPECT_THAT(Frame(), ElementsAre("start enter", "start shown", "start update"));
    EXPECT_THAT(Frame(), ElementsAre("start exit", "start dies", "menu enter", "menu shown", "menu update"));
}

TEST_F(Scenes, OnlyTheRunningOneGetsTimeAndInput) {
    // Two scenes hold an action that would write a line if it got any time. One is never shown;
    // the other is covered by a second push before the frame comes, so it is not even entered.
    const Ref<Scene> prebuilt = SceneOf("prebuilt");
    Scene* covered = SceneOf("covered");
    for (Scene* idle : {prebuilt.Get(), covered}) idle->Run(actions::Call([&] { diary.push_back("action"); }));
    director.Push(covered);
    director.Push(SceneOf("top"));
    EXPECT_THAT(Frame(), ElementsAre("top enter", "top shown", "top update"));

    // The press and release of the back key give one back call and no key line. The character 地
    // arrives as its code point, U+5730, which is 22320. The pause takes away the update line that
    // the frame would have added.
    director.Dispatch({.kind = Kind::KeyDown, .key = key::kLeft});
    director.Dispatch({.kind = Kind::KeyDown, .key = key::kBack});
    director.Dispatch({.kind = Kind::KeyUp, .key = key::kBack});
    director.Dispatch({.kind = Kind::Text, .text = "地"});
    director.Pause();
    EXPECT_THAT(Frame(), ElementsAre("top key 21", "top back", "top char 22320"));

    director.Resume();
    director.Pop();
    // The pop uncovers one of the two scenes, so its action runs once, while the prebuilt scene
    // still gets no time.
    EXPECT_THAT(Frame(), testing::Contains("action").Times(1));
}

TEST_F(Scenes, ATouchDoesNotCarryOverIntoTheNextScene) {
    director.Replace(SceneOf("old"));
    Frame();
    // Each move reports where the touch was before it: 5, then 7. The switch cancels the touch
    // before the old scene exits, and the release that comes later reaches neither scene, since
    // the new one never saw the touch begin.
    director.Dispatch({Kind::TouchBegan, {5, 5}});
    director.Dispatch({Kind::TouchMoved, {7, 5}});
    director.Dispatch({Kind::TouchMoved, {9, 5}});
    director.Push(SceneOf("new"));
    Step();
    director.Dispatch({Kind::TouchEnded, {9, 5}});
    EXPECT_THAT(diary, ElementsAre("old began", "old moved from 5", "old moved from 7", "old cancelled", "old exit",
                                   "new enter", "new shown", "new update"));
}

}  // namespace
}  // namespace engine
