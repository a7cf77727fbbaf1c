// Building a layout, hearing from it, its controls that exist on demand, and the pools behind it.
#include <algorithm>
#include <cstring>

#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Pools/CBinderRecycMng.h"
#include "Library/DRQ/Pools/CCfgRecycMng.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"

namespace {

using namespace support;
using layout::EventFor;

class LayoutLife : public LayoutStage {
protected:
    // EventFor leaves the flag at zero, so this asks for the control to be hidden. The result is
    // 0, or -1 if no such control is built.
    int Hide(const std::string& key) { return SendEvent(EventFor<event::EventSetRender>(key)); }

    // Joins the pool and leaves it again. Leaving returns how many users remain, so the count is
    // read without changing it.
    static int NodePoolUsers() {
        InitGuiCfg();
        return DoneGuiCfg();
    }
};

TEST(ClientInterface, CountsItsReferences) {
    EXPECT_EQ(CreateClientInterfaceEx(nullptr), kNoResultPointer);
    void* made = nullptr;
    ASSERT_EQ(CreateClientInterfaceEx(&made), 0);
    auto* view = static_cast<IGameView*>(made);

    // A failed Create doesn't release the view; the reference from its making is still held, which
    // is why AddRef gives 2.
    EXPECT_FALSE(view->Create(nullptr));
    EXPECT_EQ(view->AddRef(), 2);
    EXPECT_EQ(view->Release(), 1);
    // This gives up the last reference, and the pointer must not be used afterwards.
    EXPECT_EQ(view->Release(), 0);
}

TEST_F(LayoutLife, BadFileFailsTheLayoutWithALineThatNamesTheFault) {
    std::string tooDeep = "<Root>\n<GUI Key='KW_ROOT'>\n";
    // The 300 elements are never closed, but the depth limit of 256 has to be reported first. They
    // all stand on the third line of the text, which is the line named in the message.
    for (int level = 0; level < 300; ++level) tooDeep += "<GUI>";
    const std::pair<std::string, const char*> cases[] = {
        {"<Root><GUI Key='KW_ROOT'></Root>", "[layout.xml] Load XML Failed"},
        {"", "[layout.xml] Load XML Failed"},
        {tooDeep, "[layout.xml] Refused: its elements nest more than 256 deep from line 3"},
        {"<!-- no element -->", "[layout.xml] RootNode is Null"},
        {"<Root><GUI/><GUI Key='KW_OTHER'/></Root>", "[layout.xml, KW_ROOT] Can't Find the Key"},
        {FileOf("<GUI Type='Gui' Key='KW_BOX'><GUI/></GUI>"), "[KW_BOX,Gui,,] Child Node With Error Type"},
        {FileOf("<GUI Type='Gui'/><GUI Type='GUI'/>"), "Error Type = \"GUI\""},
        {FileOf("<GUI Type='Gui'><GUI Type='Button' Key='KW_B' Res='No.art'/></GUI>"), "[KW_B,Button,,No.art] Create"},
        {FileOf("<GUI Type='PushButton' Key='KW_P'/>"), "[KW_P,PushButton,,] CreateSelf Failed"},
        {"<Root><GUI Key='KW_ROOT' Res='No.root'/></Root>", "[KW_ROOT,,,No.root], Create Self Failed"},
    };
    for (const auto& [file, line] : cases) {
        // Cleared for each file, so that a line from an earlier case can't satisfy this one.
        log.Clear();
        EXPECT_FALSE(BuildFile(file)) << file;
        EXPECT_TRUE(log.Contains(line)) << line;
        // A failure deep inside a layout must take down the controls that were already built, not
        // just stop.
        EXPECT_EQ(host->GetChildTotal(), 0U) << file;
        EXPECT_EQ(host->GetCfgGui(View(), ""), nullptr);
        Step();
    }
    EXPECT_FALSE(host->CreateCfgGui(View(), "absent.xml", kLayout));
    EXPECT_FALSE(host->UpdateCfgGui(View(), kFile, kLayout, kScreenClass));
    // The one user left is the view itself, so none of the failed builds kept its hold on the
    // pool.
    EXPECT_EQ(NodePoolUsers(), 1);
}

TEST_F(LayoutLife, BadHostEventsAreRefused) {
    Build("<GUI Type='Gui' Key='KW_A'/>");
    GUI* control = &Get("KW_A");

    // As long as a whole record but without a terminator in any of its strings, so a handler that
    // read them unchecked would run past the end.
    const std::string unterminated(sizeof(event::EventUpdateCfgGui), 'x');
    for (const UINT id : {8, 9, 10, 15, 17, 361}) {
        EXPECT_EQ(host->Invoke(View(), id, nullptr, 1000), -1) << id;
        EXPECT_EQ(host->Invoke(View(), id, "", 1), -1) << id;
        EXPECT_EQ(host->Invoke(View(), id, unterminated.data(), unterminated.size()), -1) << id;
    }
    EXPECT_EQ(host->Invoke(View(), event::EVENT_LOADRES, nullptr, 1000), -1);
    const char blank[64] = {};
    for (const UINT id : {1, 2, 11, 13, 304, 9999}) EXPECT_EQ(host->Invoke(View(), id, blank, sizeof blank), -1) << id;

    auto create = EventFor<event::EventCreateCfgGui>(kLayout);
    platform::CopyText(create.file, kFile);
    // The record itself is well formed; the null second argument is what gets it refused.
    EXPECT_EQ(layout::SendEvent(*View(), nullptr, create), -1);
    // The same pointer as before shows that none of the refused events rebuilt the layout.
    EXPECT_EQ(&Get("KW_A"), control);
}

TEST_F(LayoutLife, TapReachesTheHostOnceWithTheControlsKey) {
    Build("<GUI Type='Gui' Key='KW_BOX'><GUI Type='Button' Key='KW_OK' Size='50,50'/></GUI>");
    Tap("KW_OK");
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK), (Reports{{"KW_OK", UICMD_BUTTON_CLICK, 1, 0}}));

    // A control that the host added itself has no key.
    host->reports.clear();
    Tap(Middle(Add<uiButton>(SIZE{50, 50}, {200, 200}, &Get("KW_BOX"))));
    EXPECT_EQ(host->reports, Reports{});
}

TEST_F(LayoutLife, NestedReportLeavesTheOuterRecordAlone) {
    struct Shell : LayoutHost {
        int OnEventChildCommand(IClientUnknown*, const char* data, UINT) override {
            // Sends a second report from inside the first and before data is read. The exchange
            // clears inner, so the nested call doesn't send again.
            if (GUI* sender = std::exchange(inner, nullptr)) sender->SendChildCommand(2);
            keys.emplace_back(data);
            return 0;
        }
        GUI* inner = nullptr;
        std::vector<std::string> keys;
    } shell;
    assets.Write(kFile, FileOf("<GUI Type='Gui' Key='KW_OUTER'/><GUI Type='Gui' Key='KW_INNER'/>"));
    ASSERT_TRUE(shell.CreateCfgGui(View(), kFile, kLayout));

    shell.inner = &Get("KW_INNER");
    Get("KW_OUTER").SendChildCommand(1);
    // The nested call finishes first, so KW_INNER leads. If both reports shared one buffer, the
    // outer one would read KW_INNER too.
    EXPECT_EQ(shell.keys, (std::vector<std::string>{"KW_INNER", "KW_OUTER"}));
    // The shell dies at the end of this body, before the fixture does, so the view is let go while
    // the shell still exists.
    host->view.reset();
}

TEST_F(LayoutLife, OnDemandControlIsBuiltWhenAskedForAndEndsWhenHidden) {
    Build(R"(<GUI Type='Gui' Key='KW_FIRST'/>
             <GUI Type='Gui' Key='KW_BOX' AutoRelease='1' Size='60,60' Offset='5,5'>
                 <GUI Type='Button' Key='KW_OK' Size='10,10'/> <GUI Type='Gui' Key='KW_MORE' AutoRelease='1'/>
             </GUI>)");
    // KW_BOX hasn't been asked for yet, so KW_FIRST is the root's one child.
    EXPECT_EQ(Get("").GetChildTotal(), 1U);
    // Hiding doesn't count as asking: the control isn't built for it, and the event is refused.
    EXPECT_EQ(Hide("KW_BOX"), -1);

    // The second round must find the same as the first, although its controls follow ones that
    // were given up.
    for (int round = 0; round < 2; ++round) {
        GUI& box = Get("KW_BOX");
        EXPECT_EQ(&Get("KW_BOX"), &box);
        EXPECT_EQ(Get("").GetNextChild(&box), &Get("KW_FIRST"));
        EXPECT_EQ(box.GetStartPos(), (POINT{5, 5}));
        // KW_MORE is itself built on demand, by this very line. That is why the box has two
        // children in the next check.
        EXPECT_EQ(Get("KW_MORE").GetParent(), &box);
        EXPECT_EQ(box.GetChildTotal(), 2U);
        EXPECT_TRUE(box.IsRender() && Get<uiButton>("KW_OK").IsEnabled());

        // Leaves a changed state behind. The check above then shows in round two that the rebuilt
        // button doesn't inherit it.
        Get<uiButton>("KW_OK").SetEnabled(FALSE);
        EXPECT_EQ(Hide("KW_BOX"), 0);
        Step();
        EXPECT_EQ(Get("").GetChildTotal(), 1U);
        // KW_OK isn't on demand itself, but it went with its box, and asking for it doesn't bring
        // the box back.
        EXPECT_EQ(host->GetCfgGui(View(), "KW_OK"), nullptr);
        EXPECT_EQ(host->GetCfgGui(View(), "KW_MORE"), nullptr);
    }
}

TEST_F(LayoutLife, OnDemandButtonMayBeReplacedFromItsOwnClick) {
    Build(R"(<GUI Type='Button' Key='KW_A' AutoRelease='1' Size='50,50'/>
             <GUI Type='Button' Key='KW_B' AutoRelease='1' Size='50,50'/>)");
    // Gives up the button that is reporting and builds the other one while the click is still
    // being handled, so the clicked control must survive until its own call returns.
    host->react = [&](const Report& report) {
        if (report.cmd != UICMD_BUTTON_CLICK) return;
        Hide(report.key);
        Get(report.key == "KW_A" ? "KW_B" : "KW_A");
    };
    Tap("KW_A");
    // A place instead of a key, since asking by key would build the control. The tap hits KW_B
    // because both buttons occupy the same square.
    Tap({25, 25});
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK),
              (Reports{{"KW_A", UICMD_BUTTON_CLICK, 1, 0}, {"KW_B", UICMD_BUTTON_CLICK, 1, 0}}));
}

TEST_F(LayoutLife, FailedOnDemandControlLeavesNothingBehind) {
    Build("<GUI Type='Gui' Key='KW_BOX' AutoRelease='1'><GUI Type='Gui' Res='No.art'/></GUI>");
    // The second attempt has to fail in the same way, which it wouldn't if the first had left a
    // half-built box to be found.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(host->GetCfgGui(View(), "KW_BOX"), nullptr);
    EXPECT_EQ(Get("").GetChildTotal(), 0U);
}

TEST_F(LayoutLife, ControlsOutliveTheirViewAndKeepTheirNodesUntilTheyDie) {
    Build("<GUI Type='Buffer' Key='KW_ROW' DisX='2'><GUI Type='Button' Key='KW_OK' Size='50,50'/></GUI>");
    GUI& button = Get("KW_OK");
    GUI& layoutRoot = Get("");

    host->view.reset();
    // The view has gone, so the user that remains is the layout's controls, which still need their
    // nodes.
    EXPECT_EQ(NodePoolUsers(), 1);
    Tap(Middle(&button));
    button.SetRender(FALSE);
    // Without the view neither the tap nor the hiding has a way to the host.
    EXPECT_EQ(host->reports, Reports{});
    EXPECT_EQ(dynamic_cast<CBinder&>(button).GetCfg()->GetKey(), "KW_OK");

    layoutRoot.RemoveSelf(TRUE);
    // Removed controls die in later frames, not inside RemoveSelf, so the pool is looked at after
    // the steps.
    Step(2);
    EXPECT_EQ(NodePoolUsers(), 0);
}

TEST_F(LayoutLife, ViewForgetsALayoutThatHasDied) {
    Build(R"(<GUI Type='Gui' Key='KW_BOX'><GUI Type='Gui' Key='KW_LATE' AutoRelease='1'/></GUI>
             <GUI Type='Buffer' Key='KW_MOVED'><GUI Type='Button' Size='50,50'/></GUI>)");
    Get("KW_BOX").RemoveSelf(TRUE);
    Step(2);
    // The parent of this on-demand control has died, so there is nowhere to build it, and the
    // answer is null.
    EXPECT_EQ(host->GetCfgGui(View(), "KW_LATE"), nullptr);
    EXPECT_TRUE(host->ArrangeCfgGui(View(), ""));

    // FALSE takes the control out without destroying it. Attach gives it a new parent, so it
    // outlives the layout that is removed next.
    GUI* moved = Attach(Get("KW_MOVED").RemoveSelf(FALSE));
    Get("").RemoveSelf(TRUE);
    Step(2);
    EXPECT_EQ(host->GetCfgGui(View(), ""), nullptr);
    EXPECT_FALSE(host->UpdateCfgGui(View(), kFile, kLayout, kScreenClass));
    // The nodes go with the layout, so the control's pointer to its node must be cleared and not
    // left dangling.
    EXPECT_EQ(dynamic_cast<CBinder&>(*moved).GetCfg(), nullptr);

    // What was moved out has lost its nodes, and with them its keys and anchors.
    dynamic_cast<CBinder&>(*moved).Arrange();
    Tap(Middle(moved->GetChildByIndex(0)));
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK), Reports{});
}

TEST_F(LayoutLife, PoolLendsItsNodesAgainAsNewAndAsTheKindThatMadeThem) {
    // The words are case-sensitive: "Gui" is a kind, "GUI" is not.
    for (const char* word : {"GUI", "PlayCards", ""}) {
        EXPECT_EQ(CreateGUICfg(word), nullptr);
        EXPECT_EQ(CreateGuiBinder(word), nullptr);
    }
    CCfg* first = CreateGUICfg("Gui");
    CCfg* second = CreateGUICfg("Gui");
    // The changed type must not decide where the node goes back to. It returns to the kind that
    // made it, so asking for a Button below doesn't yield it.
    first->SetType("Button");
    first->SetCaption("old");
    EXPECT_TRUE(ReleaseGUICfg(first));
    EXPECT_TRUE(ReleaseGUICfg(second));
    // A node that is already back is refused; otherwise it could be lent out twice.
    EXPECT_FALSE(ReleaseGUICfg(first));

    EXPECT_NE(CreateGUICfg("Button"), first);
    // Nodes come back in the order in which they were released, first before second, and with
    // their old caption wiped.
    EXPECT_EQ(CreateGUICfg("Gui"), first);
    EXPECT_EQ(CreateGUICfg("Gui"), second);
    EXPECT_EQ(first->GetCaption(), "");
}

}  // namespace
