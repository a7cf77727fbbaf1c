// The focus ring, and the kinds that take the arrow keys over from it.
#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Layout/uiTVTool.h"
#include "Library/DRQ/Panels/uiSitePanel.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Text/uiEditCtrl.h"

namespace {

using namespace support;
using namespace engine::key;

// The ring is drawn in green and the items in red, so a test can find the ring by looking for
// green pixels.
class RemoteControl : public LayoutStage {
protected:
    RemoteControl() {
        Art("TV.TVFocus", {{{8, 8}, kGreen}});
        Art("Art.item", {{{40, 40}, kRed}});
    }

    static std::string Button(const std::string& key, int x, int y) {
        return platform::Format("<GUI Type='Button' Key='%s' Size='40,40' Offset='%d,%d'/>", key.c_str(), x, y);
    }
    // Makes the overlay that BuildForTV takes as its second argument, which keeps the weights
    // apart from the controls.
    static std::string Weights(std::initializer_list<std::pair<const char*, int>> weights) {
        std::string entries;
        for (const auto& [key, weight] : weights) entries += platform::Format("<UUI Key='%s' TV='%d'/>", key, weight);
        return entries;
    }

    // Dereferences the tool without a check, so it suits layouts built for TV; a touch layout has
    // none.
    uiTVTool& Tool() { return *Get<CBinder>("").GetTVTool(); }
    // Gives "none" both when nothing has the focus and when the focused control is not a CBinder
    // and so has no key.
    std::string Focus() {
        const auto* binder = dynamic_cast<CBinder*>(Tool().GetKeyFocusGui());
        return binder ? binder->GetCfg()->GetKey() : "none";
    }
    std::string FocusAfter(int key) {
        Key(key);
        return Focus();
    }
};

TEST_F(RemoteControl, ArrowsWalkTheWeightsAndOkClicks) {
    // In 1103 the hundreds give the row and the last two digits the rank. C starts because its
    // rank, 3, is the highest, although D has the larger number.
    BuildForTV(Button("A", 0, 0) + Button("B", 100, 0) + Button("C", 200, 0) + Button("D", 0, 100),
               Weights({{"A", 1101}, {"B", 1102}, {"C", 1103}, {"D", 1201}}));
    EXPECT_EQ(Focus(), "C");

    // Sideways keys wrap within the row, so left from A gives C, and D, alone in its row, keeps
    // the focus. Up and down wrap over the rows and enter one at its highest rank: from D the
    // focus returns to C, not to A where it came from.
    const std::pair<int, const char*> walk[] = {{kLeft, "B"}, {kLeft, "A"}, {kLeft, "C"}, {kRight, "A"}, {kDown, "D"},
                                                {kLeft, "D"}, {kDown, "C"}, {kUp, "D"},   {kUp, "C"},    {kLeft, "B"}};
    for (const auto& [key, expected] : walk) EXPECT_EQ(FocusAfter(key), expected);
    // The ring art is 8 by 8 but is stretched to the button it surrounds.
    EXPECT_EQ(BoxOf(kGreen), (RECT{100, 0, 140, 40}));

    Key(kOk);
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK), (Reports{{"B", UICMD_BUTTON_CLICK, 1, 0}}));
}

TEST_F(RemoteControl, DialogTakesTheFocusWhileItIsShown) {
    BuildForTV(Button("A", 0, 0) + Button("B", 100, 0) + "<GUI Type='Gui' Key='BOX' Render='0'>" +
                   Button("NO", 0, 200) + Button("YES", 100, 200) + "</GUI>",
               Weights({{"A", 1102}, {"B", 1101}, {"NO", 2101}, {"YES", 2102}}));
    // NO and YES have larger weights but stay out of the walk while BOX is hidden.
    EXPECT_EQ(FocusAfter(kRight), "B");

    Get("BOX").SetRender(TRUE);
    Step();
    EXPECT_EQ(Focus(), "YES");
    // Up stays on YES, so the keys cannot reach the buttons behind the dialog.
    EXPECT_EQ(FocusAfter(kUp), "YES");
    EXPECT_EQ(FocusAfter(kLeft), "NO");

    // The dialog is removed from within the report of its own button's click, so the click has to
    // survive losing its sender.
    host->react = [&](const Report& report) {
        if (report.cmd == UICMD_BUTTON_CLICK) Get("BOX").RemoveSelf(TRUE);
    };
    Key(kEnter);
    Step(2);
    // B had the focus before the dialog opened, but afterwards it goes to the highest rank again,
    // which is A's.
    EXPECT_EQ(Focus(), "A");
}

TEST_F(RemoteControl, WithoutARankOnlyTheHostSetsTheFocus) {
    // Both weights end in 00, so no control qualifies as the start and the arrow keys have nothing
    // to move from.
    BuildForTV(Button("A", 0, 0) + Button("B", 0, 100), Weights({{"A", 1100}, {"B", 1200}}));
    EXPECT_EQ(FocusAfter(kDown), "none");

    EXPECT_EQ(SendEvent(layout::EventFor<event::EventSetTVKeyFocus>("A")), 0);
    EXPECT_EQ(FocusAfter(kDown), "B");

    // An unknown key is no error: the event still returns 0, but the focus is dropped and the ring
    // disappears.
    EXPECT_EQ(SendEvent(layout::EventFor<event::EventSetTVKeyFocus>("NOBODY")), 0);
    EXPECT_EQ(Focus(), "none");
    EXPECT_EQ(BoxOf(kGreen), RECT{});
}

TEST_F(RemoteControl, WeightMayStandInTheLayoutItself) {
    // The overlay's weight of 0 takes B out of the ring. Otherwise its 1109 would beat A's 1101
    // and B would start.
    BuildForTV(R"(<GUI Type='Button' Key='A' Size='9,9' TV='1101'/> <GUI Type='Button' Key='B' Size='9,9' TV='1109'/>
                  <GUI Type='Button' Key='LATE' Size='9,9' TV='2101' AutoRelease='1' Render='0'/>)",
               Weights({{"B", 0}}));
    EXPECT_EQ(Focus(), "A");

    // The first digit makes a higher layer: once shown, LATE takes the focus from A although both
    // end in 101.
    Get("LATE").SetRender(TRUE);
    Step();
    EXPECT_EQ(Focus(), "LATE");
}

TEST_F(RemoteControl, TouchLayoutHasNoRingAndIgnoresTheTvOverlay) {
    ASSERT_TRUE(
        BuildFile("<Root>" + LayoutOf(Button("A", 0, 0)) + OverlayOf("TV", "<UUI Key='A' Render='0'/>") + "</Root>"));
    // The update reports success, yet the TV overlay would have hidden A, so its being visible
    // proves that the overlay was skipped.
    EXPECT_TRUE(host->UpdateCfgGui(View(), kFile, kLayout, "TV"));
    EXPECT_EQ(Get<CBinder>("").GetTVTool(), nullptr);
    EXPECT_TRUE(Get("A").IsRender());
}

TEST_F(RemoteControl, EditKeepsSidewaysKeysAndStartsTypingOnOk) {
    BuildForTV("<GUI Type='EditCtrl' Key='EDIT' Size='200,40'/>" + Button("BESIDE", 300, 0) + Button("BELOW", 0, 100),
               Weights({{"EDIT", 1102}, {"BESIDE", 1101}, {"BELOW", 1201}}));
    // BESIDE is in the same row, so a plain button would have passed the focus on; up and down
    // still leave the edit.
    EXPECT_EQ(FocusAfter(kRight), "EDIT");
    EXPECT_EQ(FocusAfter(kDown), "BELOW");
    EXPECT_EQ(FocusAfter(kUp), "EDIT");

    // Typed text reaches the edit after OK; having the ring on it is not the same as typing in it.
    Key(kOk);
    Type("名字");
    EXPECT_STREQ(Get<uiEditCtrl>("EDIT").GetText(), "名字");
}

TEST_F(RemoteControl, SidewaysKeysDragTheThumbOfAScrollBar) {
    BuildForTV(R"(<GUI Type='ScrollBar' Key='BAR' Size='240,40'>
                      <GUI Type='Button' Key='KW_SCROLL_BTN_MOVE' Res='Art.item' UnfixPos='1'/></GUI>)" +
                   Button("BELOW", 0, 100),
               Weights({{"BAR", 1102}, {"BELOW", 1201}}));
    Key(kRight);
    // One key press acts as a complete drag, so the host gets the change and then the release,
    // both with position 10.
    EXPECT_EQ(TakeReports(UICMD_HSCROLL), (Reports{{"BAR", UICMD_HSCROLL, 10, uiScrollBar::kPositionChanged},
                                                   {"BAR", UICMD_HSCROLL, 10, uiScrollBar::kThumbReleased}}));
    // The ring surrounds the thumb and not the whole bar. The thumb has 240 - 40 = 200 pixels to
    // travel and has moved a tenth of them.
    EXPECT_EQ(BoxOf(kGreen), (RECT{20, 0, 60, 40}));
    EXPECT_EQ(FocusAfter(kDown), "BELOW");
}

class RemoteSitePanel : public RemoteControl {
protected:
    // Its columns hold four items.
    void BuildPanel(UINT items) {
        // Items start at 10 and follow every 50, so the fourth ends at 200 and still fits the 220;
        // a fifth would end at 250.
        BuildForTV(Button("ABOVE", 0, 0) + R"(<GUI Type='Crop' Size='900,220' Offset='0,100'>
            <GUI Type='SitePanel' Key='SITES' DisX='50' DisY='50' StartXHor='0' StartYVer='10'>
                <GUI Type='Button' Key='KW_PANEL_BTN' Res='Art.item' Size='40,40'/></GUI></GUI>)" +
                       Button("BELOW", 0, 500),
                   Weights({{"ABOVE", 1109}, {"SITES", 1201}, {"BELOW", 1301}}));
        Get<uiSitePanel>("SITES").SetRoomCount(items);
        // ABOVE has the highest rank and starts, so one press down must reach the panel before a
        // test goes on.
        ASSERT_EQ(FocusAfter(kDown), "SITES");
    }

    // The item that OK clicks after these keys.
    UINT ItemAfter(std::initializer_list<int> keys) {
        for (const int key : keys) Key(key);
        Key(kOk);
        const Reports clicks = TakeReports(UICMD_BUTTON_CLICK);
        EXPECT_EQ(clicks.size(), 1U);
        EXPECT_EQ(Tool().GetCircleFocusGui(), Get<uiSitePanel>("SITES").GetButton(clicks.at(0).l));
        return clicks.at(0).l;
    }
};

TEST_F(RemoteSitePanel, SidewaysKeysWrapAndTheEndsOfAColumnLeave) {
    BuildPanel(10);
    // The count is that of items in a column, not of columns: ten items stand as 0 to 3, 4 to 7
    // and 8 to 9.
    ASSERT_EQ(Get<uiSitePanel>("SITES").GetColCount(), 4U);
    // From item 0, down gives 1, and two steps right of four items each give 5 and 9. One more
    // gives 13, which wraps by the ten items to 3. Left from 3 gives -1, which wraps to 9, and up
    // from there gives 8, the top of its column.
    EXPECT_EQ(ItemAfter({kDown, kRight, kRight}), 9U);
    EXPECT_EQ(ItemAfter({kRight}), 3U);
    EXPECT_EQ(ItemAfter({kLeft, kUp}), 8U);
    EXPECT_EQ(FocusAfter(kUp), "ABOVE");

    // The first down comes back into the panel at item 0, not at the 8 it left from. Item 9 is the
    // last of a short column, so down leaves there too.
    EXPECT_EQ(ItemAfter({kDown, kDown, kRight, kRight}), 9U);
    EXPECT_EQ(FocusAfter(kDown), "BELOW");
}

TEST_F(RemoteSitePanel, SingleOrEmptiedColumnDoesNotTrapTheFocus) {
    BuildPanel(3);
    // With a single column, right does nothing: the keys go 0, 1, 1, 2.
    EXPECT_EQ(ItemAfter({kDown, kRight, kDown}), 2U);
    EXPECT_EQ(FocusAfter(kDown), "BELOW");

    // Coming from below also enters at item 0; had it entered at 2, down would have left the panel
    // again.
    EXPECT_EQ(ItemAfter({kUp, kDown}), 1U);
    // The panel still holds the focus when its items vanish, and the keys must still lead out of
    // it.
    Get<uiSitePanel>("SITES").ClearSiteUI();
    Step(2);
    EXPECT_EQ(FocusAfter(kUp), "ABOVE");
}

}  // namespace
