/*
 * Builds a list whose rows are dressed from templates, then inserts, opens, selects and deletes
 * rows while checking order, placement and commands. Rows are found on the screen by their art:
 * red for the top one, green for those between, blue for the bottom, yellow for a delete button.
 * The later tests let the owner change or remove the list from inside a command, where the list
 * must not rely on the row it began with.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Controls/Lists/LayoutTemplate.h"
#include "Library/GUI/Controls/Lists/uiListBox.h"

namespace controls {
namespace {

constexpr DWORD kYellow = 0xFFFF00;

// A button that also carries its placement, which the list can ask for through the second base.
struct TemplateButton : uiButton, ILayoutTemplate {
    TemplatePlacement GetTemplatePlacement() const override { return placement; }
    TemplatePlacement placement;
};

class ListBox : public ControlStage {
protected:
    ListBox() {
        list->SetResTop(Art("top", {{{300, 40}, kRed}}));
        list->SetResCenter(Art("centre", {{{300, 40}, kGreen}}));
        list->SetResBottom(Art("bottom", {{{300, 40}, kBlue}}));
        list->SetDistanceY(10);
        list->SetLPHoverButton(Template(Art("hover", {{{100, 20}}}), HOR_ALIGN::LEFT_LEFT));
        list->SetLPOpenButton(Template(Art("open", {{{20, 20}}}), HOR_ALIGN::CENTER_CENTER));
        list->SetLPDeleteButton(Template(Art("delete", {{{60, 20}, kYellow}}), HOR_ALIGN::RIGHT_RIGHT));
        list->SetLPText(Add<uiBMText>(SIZE{10, 10}));
        // An index past the end or -1 appends and 0 goes in front, so b, c, a ends up as abc.
        for (const auto& [text, index] : {std::pair{"b", 7}, {"c", -1}, {"a", 0}}) list->InsertItem(text, index);
    }

    uiButton* Template(const char* art, HOR_ALIGN align) {
        auto* button = Add<TemplateButton>(art);
        button->placement = {.horAlign = align, .offset = {0, 10}};
        return button;
    }
    void Open(UINT row) {
        Tap(list->GetItem(row)->GetOpenButton());
        // Gives the slot time to open fully; taps and boxes after this count on its final place.
        app.Step(12);
    }
    std::string Texts() const {
        std::string texts;
        for (UINT row = 0; const char* text = list->GetItemText(row); ++row) texts += text;
        return texts;
    }

    uiListBox* list = Add<uiListBox>(SIZE{});
};

TEST_F(ListBox, DressesAndPlacesItsRowsAfterEveryChange) {
    EXPECT_EQ(Texts(), "abc");
    // The height counts three rows of 40 but not the two gaps of 10, although the last row ends at
    // 140.
    EXPECT_EQ(list->GetSize(), (SIZE{300, 120}));
    EXPECT_EQ(BoxOf(kRed), (RECT{0, 0, 300, 40}));
    EXPECT_EQ(BoxOf(kGreen), (RECT{0, 50, 300, 90}));
    EXPECT_EQ(BoxOf(kBlue), (RECT{0, 100, 300, 140}));

    EXPECT_FALSE(list->DeleteItem(3));
    EXPECT_TRUE(list->DeleteItem(0));
    // With two rows left there is a top and a bottom and nothing between.
    EXPECT_EQ(BoxOf(kGreen), RECT{});
    EXPECT_EQ(BoxOf(kBlue), (RECT{0, 50, 300, 90}));

    list->SetResCenter("");
    // The index is returned even though no row is added, since a middle row has no art now.
    EXPECT_EQ(list->InsertItem("x", 1), 1);
    EXPECT_EQ(Texts(), "bc");
    list->DeleteAllItems();
    EXPECT_EQ(list->GetSize(), (SIZE{300, 0}));
}

TEST_F(ListBox, OneRowOpensAtATimeAndItsDeleteButtonRemovesIt) {
    // The line that the closed slot has collapsed onto.
    app.Tap({270, 20});
    EXPECT_EQ(BoxOf(kYellow), RECT{});
    Open(0);
    // Right-aligned in a row of 300, the button of 60 starts at 240; its offset puts it 10 below
    // the row's top.
    EXPECT_EQ(BoxOf(kYellow), (RECT{240, 10, 300, 30}));
    Open(1);
    // Had row 0 stayed open, the yellow box would start at 10 and enclose both buttons.
    EXPECT_EQ(BoxOf(kYellow), (RECT{240, 60, 300, 80}));

    // This deletes b, so c moves up into its place and the next tap selects index 1 again.
    app.Tap({280, 70});
    app.Tap({50, 70});
    EXPECT_EQ(TakeCommands(), (Commands{{UICMD_LIST_DELETE, 1}, {UICMD_LIST_SELECT, 1}}));
    EXPECT_EQ(Texts(), "ac");

    list->InsertItem("d", 0);
    EXPECT_EQ(Texts(), "dac");
    EXPECT_EQ(BoxOf(kYellow), RECT{});
    EXPECT_EQ(list->GetItem(0)->GetOpenButton()->GetRotation(), 0);
    Open(0);
    EXPECT_EQ(BoxOf(kYellow), (RECT{240, 10, 300, 30}));
}

TEST_F(ListBox, SurvivesAnOwnerThatRefillsOrRemovesIt) {
    // The tapped row is destroyed while its own tap is still being handled.
    owner->react = [&](const Heard&) {
        list->DeleteAllItems();
        list->InsertItem("x", -1);
    };
    app.Tap({50, 70});
    EXPECT_EQ(Texts(), "x");

    const GuiPtr<GUI> watched = list;
    owner->react = [&](const Heard&) { list->RemoveSelf(TRUE); };
    Open(0);
    app.Tap({280, 20});
    EXPECT_FALSE(watched);
}

TEST_F(ListBox, ADeleteButtonRemovesItsOwnRowWhateverTheOwnerDidMeanwhile) {
    // The owner reacts before the row is removed, and row b is the one meant, not index 1. After a
    // refill b is gone and nothing else may go. After an insert in front b is at index 2 and is
    // still found. If the owner has deleted it already, c must stay.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] {
             list->DeleteAllItems();
             for (const char* text : {"x", "y", "z"}) list->InsertItem(text, -1);
         },
         "xyz"},
        {[&] { list->InsertItem("d", 0); }, "dac"},
        {[&] { list->DeleteItem(1); }, "ac"},
    };
    for (const auto& [react, texts] : cases) {
        list->DeleteAllItems();
        for (const char* text : {"a", "b", "c"}) list->InsertItem(text, -1);
        Open(1);
        owner->react = [&](const Heard& heard) {
            if (heard.code == UICMD_LIST_DELETE) react();
        };
        app.Tap({280, 70});
        // The reaction refers to variables of this pass, so it must not outlive it.
        owner->react = nullptr;
        EXPECT_EQ(Texts(), texts);
    }
}

TEST_F(ListBox, TemplatesThatDiedAreForgotten) {
    // The owner holds the templates as well as the list, so this removes them together.
    owner->RemoveAllChilds(TRUE);
    app.Step();
    list = Add<uiListBox>(SIZE{});
    // The art registered by the constructor is still there after the controls have gone. No
    // template is set on the new list, so its row has no children.
    list->SetResCenter("Art.centre");
    list->InsertItem("a", 0);
    ASSERT_NE(list->GetItem(0), nullptr);
    EXPECT_EQ(list->GetItem(0)->GetChildTotal(), 0U);
}

}  // namespace
}  // namespace controls
