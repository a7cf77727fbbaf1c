/*
 * Drives the on-screen layout editor with taps and drags, as a user would, and checks what ends up
 * in the layout file. Open builds a layout with an edit button and taps it, which brings up the
 * toolbar behind g_lpDragTool; Click and Move need that toolbar, so one of the tests' first steps
 * is always to open it. Move picks a control and drags it, a save button writes the file, Saved
 * reads it back, and Reload builds a new host from it. The global tool and the file kFile are the
 * state that these steps share.
 */
#include <gmock/gmock.h>

#include "DRQ/LayoutStage.h"
#include "Engine/System/Files.h"
#include "Library/DRQ/Editor/uiDragTool.h"
#include "Library/DRQ/Layout/uiTVTool.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The toolbar, in the order in which the editor attaches its parts.
enum Part : UINT {
    // The values are child indexes for GetChildByIndex, and the gaps are parts that no test here
    // touches. If the editor attaches a part earlier or later, these numbers must move with it.
    kNext = 3,
    kReChoose,
    kSaveToOverlay,
    kSaveToLayout,
    kSaveToTv,
    kClose,
    kTvSwitch = 10,
    kWeight = 13,
    kSaveWeight
};

class Editor : public LayoutStage {
protected:
    // The toolbar takes its pictures by these names when it opens, so they are registered before
    // any test can tap the edit button.
    Editor() {
        for (const char* key :
             {"Back", "BtnNext", "BtnReChoose", "BtnSaveToUUI", "BtnSaveToGUI", "BtnSaveToTV", "BtnClose", "BtnSave"}) {
            Art((std::string("DragTool.") + key).c_str(), {{{40, 30}}});
        }
        Art("DragTool.PushButton", {{{20, 20}}, {{20, 20}}});
        for (const char* ring : {"DragTool.Circle", "TV.TVFocus"}) Art(ring, {{{4, 4}}});
    }

    // The edit button sits at the lower left, away from the controls under test. A failed ASSERT
    // here leaves this helper but not the test that called it.
    void Open(const std::string& controls) {
        Build(controls + "<GUI Type='Button' Key='KW_BTN_EDIT_MODE' Offset='0,600' Size='40,40'/>");
        Tap("KW_BTN_EDIT_MODE");
        ASSERT_TRUE(g_lpDragTool);
    }

    // Taps the part's place on screen instead of calling its handler, so the part has to be
    // visible and uncovered.
    void Click(Part part) { Tap(Middle(g_lpDragTool->GetChildByIndex(part))); }

    // Choosing anew comes first, so that the next tap picks this control even if another was
    // picked before. The drag then runs from its middle, by screen pixels.
    void Move(const GUI& control, engine::Vec2 by) {
        Click(kReChoose);
        Tap(Middle(&control));
        Drag(Middle(&control), Middle(&control) + by);
    }

    // Reads the file afresh on each call and dereferences the result, so the file must exist.
    std::string Saved() const { return *engine::files::Read(kFile); }

    // Nothing of the old controls is reused: the place of a control after this comes from the
    // saved text alone.
    void Reload() {
        NewHost(root->GetSize());
        Step();
        ASSERT_TRUE(BuildFile(Saved()));
    }

    std::vector<fs::path> Backups() const {
        std::vector<fs::path> backups;
        for (const auto& entry : fs::directory_iterator(assets.Path())) {
            // Compares the start of the name, so whatever follows the day doesn't matter. It
            // relies on the tests' clock standing on that day.
            if (entry.path().filename().string().starts_with("layout_2024-6-1")) backups.push_back(entry);
        }
        return backups;
    }

    static constexpr const char* kBox = "<GUI Type='Gui' Key='BOX' Offset='300,300' Size='51,31'/>";
};

TEST_F(Editor, DraggedControlStandsInTheSamePlaceAfterAReloadForEachAlignment) {
    // Horizontal runs 0 to 8 while vertical runs 8 to 0, so nine rounds try each value on both
    // axes, for example 0 with 8 and 4 with 4.
    for (int alignment = 0; alignment < 9; ++alignment) {
        Open(
            platform::Format("<GUI Type='Gui' Key='REF' Offset='400,250' Size='201,141'/>"
                             "<GUI Type='Gui' Key='BOX' Ref='REF' HorAlign='%d' VerAlign='%d' Size='51,31'/>",
                             alignment, 8 - alignment));
        const POINT before = Get("BOX").GetWorldPos();
        Move(Get("BOX"), {30, -20});
        const POINT dropped{before.x + 30, before.y - 20};
        ASSERT_EQ(Get("BOX").GetWorldPos(), dropped);

        // Odd alignments are saved to the overlay and even ones to the layout, so both ways of
        // saving have to turn the dropped place back into a matching offset.
        Click(alignment % 2 ? kSaveToOverlay : kSaveToLayout);
        Reload();
        EXPECT_EQ(Get("BOX").GetWorldPos(), dropped) << "alignment " << alignment;
    }
}

TEST_F(Editor, WritesOnlyWhatHasAKeyAndNeverWithoutABackup) {
    Open(std::string("<GUI Type='Gui' Offset='500,300' Size='50,30'/>") + kBox);
    const std::string original = Saved();
    // Child 0 is the control without a key. Nothing in the file could be matched to it, so the
    // save changes nothing and makes no backup.
    Move(*Get("").GetChildByIndex(0), {10, 10});
    Click(kSaveToLayout);
    EXPECT_EQ(Saved(), original);
    EXPECT_THAT(Backups(), testing::IsEmpty());

    Move(Get("BOX"), {10, 10});
    // Called directly, since a tap on the toolbar would not give the result.
    EXPECT_TRUE(g_lpDragTool->SaveXMLToGUI());
    ASSERT_EQ(Backups().size(), 1u);
    const fs::path backup = Backups().front();
    EXPECT_EQ(engine::files::Read(backup.string()), original);

    // A folder in the backup's place makes it fail.
    assets.Write(kFile, original);
    fs::remove(backup);
    // The second save must want the same backup name as the first for this to block it. With no
    // backup possible, the layout file has to stay as it was.
    fs::create_directory(backup);
    EXPECT_FALSE(g_lpDragTool->SaveXMLToGUI());
    EXPECT_EQ(Saved(), original);
}

TEST_F(Editor, ControlThatSharesItsKeyIsNotSavedOntoTheOther) {
    Open(std::string(kBox) + "<GUI Type='Gui' Key='BOX' Offset='500,300' Size='50,30'/>");
    // Child 1 is the second BOX. Were its move saved under the shared key, the first entry's
    // 300,300 would turn into 510,310.
    Move(*Get("").GetChildByIndex(1), {10, 10});
    EXPECT_FALSE(g_lpDragTool->SaveXMLToGUI());
    EXPECT_THAT(Saved(), HasSubstr("300,300"));
}

TEST_F(Editor, SavesIntoItsOwnLayoutWhenAnotherWasBuiltLater) {
    Build(std::string(kBox) + "<GUI Type='Button' Key='KW_BTN_EDIT_MODE' Size='40,40'/>");
    // A second view builds its layout from another file after the first. An editor that wrote to
    // whichever layout was built last would miss the file checked below.
    const layout::ViewPtr other = layout::CreateView();
    other->Create(Add({1, 1}, {900, 600}));
    assets.Write("other.xml", "<Root><GUI Key='OTHER'/></Root>");
    ASSERT_TRUE(host->CreateCfgGui(other.get(), "other.xml", "OTHER"));

    Tap("KW_BTN_EDIT_MODE");
    Move(Get("BOX"), {7, 0});
    Click(kSaveToLayout);
    // 300 plus the 7 pixels dragged gives 307; the vertical offset is unchanged.
    EXPECT_THAT(Saved(), HasSubstr("307,300"));
    // Neither the tap on the edit button nor those on the toolbar may reach the host as clicks.
    EXPECT_THAT(TakeReports(UICMD_BUTTON_CLICK), testing::IsEmpty());
}

TEST_F(Editor, NextStepsOutwardAndCloseGivesTheScreenBack) {
    Open(std::string("<GUI Type='Gui' Key='PANEL'>") + kBox + "</GUI>");
    Tap(Middle(&Get("BOX")));
    // The tap picks the innermost control. Each pass checks the choice and then steps outward,
    // from BOX to PANEL and, past the outermost, back to BOX.
    for (const char* key : {"BOX", "PANEL", "BOX"}) {
        EXPECT_EQ(g_lpDragTool->GetFocusGUI(), &Get(key));
        Click(kNext);
    }
    // The third click left PANEL chosen. Once it is gone, the tool must drop its pointer to it.
    Get("PANEL").RemoveSelf(TRUE);
    Step();
    EXPECT_EQ(g_lpDragTool->GetFocusGUI(), nullptr);

    Click(kClose);
    EXPECT_TRUE(Get("KW_BTN_EDIT_MODE").IsVisible());
    NewHost(root->GetSize());
    Step();
    EXPECT_FALSE(g_lpDragTool);
}

TEST_F(Editor, WeightGoesIntoTheTvOverlayAndTakesEffect) {
    Open(kBox);
    Tap(Middle(&Get("BOX")));
    static_cast<uiEditCtrl*>(g_lpDragTool->GetChildByIndex(kWeight))->SetText("1105");
    Click(kSaveWeight);
    // The weight belongs to the TV overlay, so an ordinary save must leave it out of the file.
    Click(kSaveToLayout);
    EXPECT_THAT(Saved(), Not(HasSubstr("1105")));

    Click(kTvSwitch);
    Click(kSaveToTv);
    EXPECT_THAT(Saved(), HasSubstr("TVMode=\"1\""));
    // The navigator exists and has chosen BOX without a reload, so the TV save applies the weight
    // to the running layout too.
    EXPECT_EQ(Get<CBinder>("").GetTVTool()->GetKeyFocusGui(), &Get("BOX"));
}

TEST_F(Editor, TheRemoteDrivesTheScreenAgainOnceTheEditorCloses) {
    BuildForTV(
        "<GUI Type='Button' Key='A' Size='40,40'/>"
        "<GUI Type='Button' Key='B' Offset='100,0' Size='40,40'/>"
        "<GUI Type='Button' Key='KW_BTN_EDIT_MODE' Offset='0,600' Size='40,40'/>",
        "<UUI Key='A' TV='1101'/><UUI Key='B' TV='1102'/>");
    // Held by reference across opening and closing, so the editor must leave this same navigator
    // in place.
    const uiTVTool& navigator = *Get<CBinder>("").GetTVTool();
    // B has the higher weight, 1102 against 1101, and gets the focus first.
    ASSERT_EQ(navigator.GetKeyFocusGui(), &Get("B"));
    Tap("KW_BTN_EDIT_MODE");
    // While the editor is open the key must not move the focus. After closing, the same key goes
    // from B at 100 to A at 0.
    Key(engine::key::kLeft);
    EXPECT_EQ(navigator.GetKeyFocusGui(), &Get("B"));

    Click(kClose);
    Key(engine::key::kLeft);
    EXPECT_EQ(navigator.GetKeyFocusGui(), &Get("A"));
}

TEST_F(Editor, SwitchingTvModeOnGivesTheLayoutANavigatorEvenWhenTheFileIsGone) {
    Open(kBox);
    ASSERT_EQ(Get<CBinder>("").GetTVTool(), nullptr);
    Click(kTvSwitch);
    // With the file removed, the save has nothing to write into, yet the layout still has to get
    // its navigator.
    fs::remove(assets.Path() / kFile);
    Click(kSaveToTv);
    EXPECT_NE(Get<CBinder>("").GetTVTool(), nullptr);
}

}  // namespace
