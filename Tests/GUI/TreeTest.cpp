/*
 * Checks how controls are linked, ordered, drawn, updated and freed by running small trees in a
 * scene and reading captions, pixels, update counts and tracking pointers. A removal with TRUE
 * takes a control out of the list at once but leaves the object alive until the step finishes, so
 * several tests compare the state within a step and after it. The last tests look at key focus,
 * the picture cache and the making of a root control.
 */
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Engine/Graphics/Texture.h"
#include "GUI/Probe.h"
#include "Library/GUI/Scene/BaseWnd.h"

namespace {

using namespace support;
using Tree = ProbeScene;
using Lifetime = ProbeScene;
using Scenes = ProbeScene;

// Joins the captions in list order, so a test can compare the whole order as one string. A null
// argument to GetNextChild gives the first child.
std::string Captions(const GUI* parent) {
    std::string captions;
    for (GUI* child = parent->GetNextChild(nullptr); child; child = parent->GetNextChild(child)) {
        captions += child->GetCaption();
    }
    return captions;
}

struct Branch : GUI {
    GUI_DECLARE_CLASS(Branch);
};
struct Leaf : Branch {
    GUI_DECLARE_CLASS(Leaf);
};
GUI_DEFINE_CLASS(Branch, GUI);
GUI_DEFINE_CLASS(Leaf, Branch);

// TestKindOf looks at the class and one level above it, so Leaf is a Branch but not a GUI, which
// is two levels up. TestClassInfo takes only the exact class.
TEST(ClassRecords, AKindIsTheClassOrItsDirectBase) {
    const Leaf leaf;
    EXPECT_TRUE(leaf.TestKindOf(&Leaf::classLeaf));
    EXPECT_TRUE(leaf.TestKindOf(Branch::GetThisClassInfo()));
    EXPECT_FALSE(leaf.TestKindOf(&GUI::classGUI));
    EXPECT_FALSE(leaf.TestClassInfo(&Branch::classBranch));
    EXPECT_FALSE(leaf.TestKindOf(nullptr));
}

TEST(Controls, UsingOneThatWasNeverCreatedAbortsAndNamesTheOperation) {
    GUI control;
    EXPECT_EQ(control.SendChildCommand(1), 1);
    EXPECT_DEATH(control.SetSize(1, 1), "GUI::SetSize.*m_lpBaseSprite");
}

TEST_F(Tree, ChildrenAreOrderedAndRemovedByCaption) {
    for (const char* caption : {"x", "x", "a", "x", "b", "c"}) Named(caption);
    // The list is x, x, a, x, b, c. With FALSE one x goes, with TRUE the two that remain, which
    // leaves a, b, c.
    EXPECT_EQ(owner->RemoveChildByCaption("x", FALSE, TRUE), 1U);
    EXPECT_EQ(owner->RemoveChildByCaption("x", TRUE, TRUE), 2U);
    GUI* a = owner->GetChildByCaption("a");
    GUI* c = owner->GetPrevChild(nullptr);

    a->BringToTop();
    EXPECT_EQ(Captions(owner), "bca");
    a->BringToPre(c);
    EXPECT_EQ(Captions(owner), "bac");
    c->BringToBottom();
    // From bac, c has just gone first to give cba, and the reversal makes it abc.
    owner->ReverseChilds();
    EXPECT_EQ(Captions(owner), "abc");
    EXPECT_FALSE(owner->GetPrevChild(a));
    // root is above a but is not its parent, so the call returns a yet leaves it in the tree, as
    // the search and the count of 3 below show.
    EXPECT_EQ(root->RemoveChild(a, TRUE), a);
    EXPECT_TRUE(root->FindChild(a, TRUE) && a->TestAncestorOf(root));
    // owner is above a, so appending it here would close a loop in the tree, and the call refuses.
    EXPECT_FALSE(a->AppendChild(owner));
    EXPECT_EQ(owner->RemoveAllChilds(TRUE), 3U);
}

TEST_F(Tree, AnAppendedChildDrawsOnTopEvenAfterRemovals) {
    Art("Tree.red", {{{10, 10}, kRed}});
    for (int i = 0; i < 3; ++i) Add("Tree.red", {}, owner);
    // Only the third red is left. A draw order taken from the number of children could now put
    // green under it.
    for (int i = 0; i < 2; ++i) owner->GetChildByIndex(0)->RemoveSelf(TRUE);
    Add(Art("Tree.green", {{{10, 10}, kGreen}}), {}, owner);
    EXPECT_EQ(PixelAt({5, 5}), kGreen);
}

TEST_F(Tree, AChildInsertedBeforeAnotherDrawsAfterItUntilTheListIsReordered) {
    GUI* red = Add(Art("Tree.red", {{{10, 10}, kRed}}), {}, owner);
    auto* green = new GUI;
    green->FromAnimate("", Art("Tree.green", {{{10, 10}, kGreen}}));
    // root is no child of owner, so it cannot mark the place, and green stays unattached and free
    // for the next call.
    EXPECT_FALSE(owner->InsertChild(green, 0, 0, root));
    ASSERT_TRUE(owner->InsertChild(green, 0, 0, red));
    EXPECT_EQ(owner->GetChildByIndex(0), green);
    EXPECT_EQ(PixelAt({5, 5}), kGreen);
    red->BringToTop();
    EXPECT_EQ(PixelAt({5, 5}), kRed);
}

TEST_F(Tree, HiddenControlsUpdateAndOpacityIsNotInherited) {
    Probe* parent = Named("parent");
    Probe* child = Add<Probe>(Art("Tree.red", {{{10, 10}, kRed}}), {}, parent);
    parent->SetAlpha(0);
    EXPECT_EQ(PixelAt({5, 5}), kRed);
    parent->SetVisible(FALSE);
    Step(2);
    EXPECT_EQ(PixelAt({5, 5}), kBlack);
    // Two updates for Step(2): a hidden parent stops the drawing, not the updates, and PixelAt
    // adds no update of its own.
    EXPECT_EQ(child->updates, 2);
}

TEST_F(Lifetime, AControlMayRemoveItsAncestorInItsOwnUpdate) {
    const GuiPtr<Probe> panel = Named("panel");
    const GuiPtr<Probe> inner = Named("inner", {1, 1}, {}, panel);
    Probe* next = Named("next");
    inner->onUpdate = [&] { panel->RemoveSelf(TRUE); };
    // next comes after panel in the same walk, so the removed controls must still exist here. They
    // die before Step returns.
    next->onUpdate = [&] { EXPECT_TRUE(panel && inner); };
    Step();
    EXPECT_EQ(next->updates, 1);
    EXPECT_FALSE(panel || inner);
}

TEST_F(Lifetime, AControlThatLeavesAsAnotherArrivesCostsItsNeighbourNoUpdate) {
    Probe* leaving = Named("leaving");
    Probe* neighbour = Named("neighbour");
    Probe* last = Named("last");
    // One goes and one comes, so the number of children stays at three, and a walk that watched
    // only that number and its index would skip neighbour.
    leaving->onUpdate = [&] {
        leaving->RemoveSelf(TRUE);
        Named("newcomer");
    };
    Step();
    EXPECT_EQ(neighbour->updates, 1);
    EXPECT_EQ(last->updates, 1);
    EXPECT_EQ(Captions(owner), "neighbourlastnewcomer");
}

// The children a, b, c and d, where one of them changes the list in its update. Each child counts its updates by
// caption, so that one that died can still be counted.
class Reordering : public ProbeScene {
protected:
    Probe* Child(const char* caption) { return static_cast<Probe*>(owner->GetChildByCaption(caption)); }
    Probe* Newcomer() {
        auto* probe = new Probe;
        probe->Create("n", 10, 10);
        probe->SetCaption("n");
        Count(probe);
        return probe;
    }
    void Count(Probe* probe) {
        probe->onUpdate = [this, caption = std::string(probe->GetCaption())] {
            ++updates[caption];
            // change is emptied before the call, so a second update of the same child cannot run
            // it again.
            if (caption == during && change) std::exchange(change, nullptr)();
        };
    }
    // One digit for each caption, 0 for one that was not updated: 11010 means that a, b and d had
    // one update and c and n none.
    std::string Counts() {
        std::string counts;
        for (const char* caption : {"a", "b", "c", "d", "n"}) counts += std::to_string(updates[caption]);
        return counts;
    }

    std::map<std::string, int> updates;
    std::string during;
    std::function<void()> change;
};

// A child that joins during the walk has its first update in the same frame, wherever it joins, as one appended does.
TEST_F(Reordering, EachChildInTheListIsUpdatedOnceAFrameWhateverItsSiblingsDo) {
    struct Case {
        const char* what;
        const char* during;
        std::function<void()> change;
        // The updates of a, b, c, d and n, in that order.
        const char* counts;
    };
    const Case cases[] = {
        {"a brings b to the top and leaves", "a",
         [&] {
             Child("b")->BringToTop();
             Child("a")->RemoveSelf(TRUE);
         },
         "11110"},
        {"a takes b out, appends it again and leaves", "a",
         [&] {
             owner->AppendChild(owner->RemoveChild(Child("b"), FALSE));
             Child("a")->RemoveSelf(TRUE);
         },
         "11110"},
        {"a removes c", "a", [&] { Child("c")->RemoveSelf(TRUE); }, "11010"},
        {"b removes itself and c", "b",
         [&] {
             Child("c")->RemoveSelf(TRUE);
             Child("b")->RemoveSelf(TRUE);
         },
         "11010"},
        {"b deletes c", "b", [&] { delete Child("c"); }, "11010"},
        {"b clears the parent", "b", [&] { owner->RemoveAllChilds(TRUE); }, "11000"},
        {"b inserts a newcomer before a", "b", [&] { owner->InsertChild(Newcomer(), 0, 0, Child("a"), TRUE); },
         "11111"},
        {"b inserts a newcomer before d", "b", [&] { owner->InsertChild(Newcomer(), 0, 0, Child("d"), TRUE); },
         "11111"},
        {"c brings a to the top", "c", [&] { Child("a")->BringToTop(); }, "11110"},
        {"c brings d to the bottom", "c", [&] { Child("d")->BringToBottom(); }, "11110"},
        {"b reverses the list", "b", [&] { owner->ReverseChilds(); }, "11110"},
        {"b moves a into d", "b", [&] { Child("d")->AppendChild(Child("a")); }, "11110"},
    };
    for (const Case& each : cases) {
        owner->RemoveAllChilds(TRUE);
        Step();
        for (const char* caption : {"a", "b", "c", "d"}) Count(Named(caption));
        updates.clear();
        during = each.during;
        change = each.change;
        Step();
        EXPECT_EQ(Counts(), each.counts) << each.what;
    }
}

TEST_F(Lifetime, AKeptControlLivesUntilItIsAttachedAgainOrDeleted) {
    const GuiPtr<Probe> kept = Named("kept");
    const GuiPtr<Probe> deleted = Named("deleted");
    const GuiPtr<Probe> part = Named("part", {1, 1}, {}, deleted);
    // FALSE takes the children out without deleting them, so from here the test has to see to
    // them: one is deleted by hand, the other goes back into a tree.
    owner->RemoveAllChilds(FALSE);
    Step(2);
    ASSERT_TRUE(kept && deleted);
    EXPECT_FALSE(kept->GetOwner() || kept->SetStartPos(1, 1));

    delete deleted.Get();
    EXPECT_FALSE(deleted || part);
    root->AppendChild(kept);
    EXPECT_EQ(kept->GetOwner(), root);
    kept->RemoveSelf(TRUE);
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(Lifetime, AFreshControlDiesOnceWhetherItIsDeletedOrForgotten) {
    const GuiPtr<GUI> deleted = new GUI, forgotten = new GUI;
    deleted->Create("", 1, 1);
    forgotten->Create("", 1, 1);
    const GuiPtr<GUI> part = Add(SIZE{1, 1}, {}, deleted);
    delete deleted.Get();
    // The part outlives its deleted parent for a while and dies in the next step, along with the
    // control that was never attached.
    EXPECT_FALSE(part->GetParent());
    Step();
    EXPECT_FALSE(forgotten || part);
}

TEST_F(Lifetime, CreatingAControlAgainDropsItsPartsEvenFromTheirOwnCommand) {
    struct Row : Probe {
        void ForgetParts() override { ++forgotten; }
        int forgotten = 0;
    };
    const GuiPtr<Row> row = Add<Row>(SIZE{100, 100});
    const GuiPtr<Probe> part = Named("part", {50, 50}, {}, row);
    const auto alive = std::make_shared<int>();
    part->onUpdate = [alive] {};
    row->onEvent = [&] {
        // Create raises forgotten to 1 through ForgetParts, so this guard lets the handler act
        // only once, right after the enter of part is noted.
        if (notes.empty() || notes.back() != "part enter" || row->forgotten > 0) return;
        row->Create("", 100, 100);
        EXPECT_FALSE(part);
        root->AppendChild(row);
    };
    Tap({10, 10});

    ASSERT_TRUE(row);
    EXPECT_EQ(row->forgotten, 1);
    EXPECT_EQ(row->GetChildTotal(), 0U);
    EXPECT_EQ(root->GetChildTotal(), 2U);
    // The onUpdate of part held the second reference, so a count of 1 proves that part itself was
    // destroyed, not just that the pointer was emptied.
    EXPECT_EQ(alive.use_count(), 1);
}

TEST_F(Lifetime, EveryCopyOfAPointerForgetsItsControl) {
    GUI* control = Named("control");
    std::vector<GuiPtr<GUI>> pointers;
    for (int i = 0; i < 9; ++i) pointers.emplace_back(i % 2 ? control : owner);
    // Taking out one owner and one control keeps the pattern: 7 pointers are left, with control at
    // the odd indexes. The later ones shift to new slots and must still be emptied there.
    pointers.erase(pointers.begin() + 2, pointers.begin() + 4);
    control->RemoveSelf(TRUE);
    Step();
    for (std::size_t i = 0; i < pointers.size(); ++i) EXPECT_EQ(pointers[i], i % 2 ? nullptr : owner) << i;
}

TEST_F(Scenes, KeysReachTheFocusControlUntilItDies) {
    Probe* field = Named("field");
    Key(engine::key::kUp);
    EXPECT_TRUE(field->SetKeyFocus());
    Key(engine::key::kDown);
    field->RemoveSelf(TRUE);
    Step();
    Key(engine::key::kLeft);
    EXPECT_EQ(notes, Notes{"field key 20"});
}

TEST_F(Scenes, EachEntryDropsThePicturesThatNothingShows) {
    GUI* picture = Add(Art("Scenes.red", {{{10, 10}, kRed}}));
    PushScene();
    const std::size_t cached = engine::textures::CachedCount();
    picture->DetachAnimate();
    Step(2);
    // Detaching alone drops nothing, even after two steps. The picture leaves the cache only once
    // Pop has brought back the scene below.
    EXPECT_EQ(engine::textures::CachedCount(), cached);
    engine::Director::Get().Pop();
    Step(2);
    EXPECT_EQ(engine::textures::CachedCount(), cached - 1);
}

TEST_F(Scenes, AWindowGetsARootThatCoversThePictureAndASceneWithoutOneIsNotMade) {
    struct Window : BaseWnd {
        // rect has no value until Create calls this, so it is read only after a Create that
        // succeeded.
        BOOL OnFrameworkInit(GUI* gui) override { return gui->GetWorldRect(rect).right > 0; }
        RECT rect;
    } window;
    EXPECT_FALSE(window.Create(nullptr));
    EXPECT_TRUE(window.Create(static_cast<engine::Node*>(engine::Director::Get().RunningScene())));
    EXPECT_EQ(window.rect, (RECT{0, 0, 960, 640}));

    struct Rootless : CBaseScene {
        GUI* CreateRootGui() override { return nullptr; }
    };
    EXPECT_FALSE(engine::MakeLayer<Rootless>());
}

}  // namespace
