// What each kind makes of its attributes and its parts.
#include <set>
#include <typeindex>

#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Kinds/Kinds.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Controls/Displays/uiMovingText.h"
#include "Library/GUI/Controls/Lists/uiListBox.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Text/uiBorderFont.h"
#include "Library/GUI/Text/uiEditCtrl.h"

namespace {

using namespace support;

// The pair of frames is enough art for the kinds that refuse to be created without any.
class Kinds : public LayoutStage {
protected:
    Kinds() { Art("Art.pair", {{{20, 20}, kRed}, {{20, 20}, kGreen}}); }
};

TEST_F(Kinds, EveryKindIsBuiltPlacedOverlaidAndRecycled) {
    // Runs over the table of kinds itself, so a kind added there is tested here without a change.
    for (const layout::Kind& kind : layout::Kinds()) {
        SCOPED_TRACE(kind.word);
        // AutoRelease means the control is built when it is first asked for and given up when it
        // is hidden. Each pass of the loop below is therefore a full life.
        Build("<GUI Key='KW_A' AutoRelease='1' Res='Art.pair' Size='60,40' Offset='7,8' Rotation='30' Type='" +
              std::string(kind.word) + "'><GUI Type='Button' Key='KW_CHILD' Size='5,5'/></GUI>");
        for (int life = 0; life < 2; ++life) {
            // typeid of the reference gives the class of the actual object, which must be exactly
            // the one named in the table and not one derived from it.
            EXPECT_EQ(typeid(Get("KW_A")), kind.binderClass);
            // The first life takes 30 from the layout. The overlay applied during it stays with
            // the layout, so the second life starts at 45.
            EXPECT_EQ(Get("KW_A").GetRotation(), life == 0 ? 30 : 45);
            EXPECT_EQ(Get("KW_A").GetStartPos(), (POINT{7, 8}));
            Overlay("<UUI Key='KW_A' Rotation='45' Unknown='1'/>");
            Step();
            Draw();
            // The flag in the record is left at zero, which hides the control and so ends this
            // life.
            EXPECT_EQ(SendEvent(layout::EventFor<event::EventSetRender>("KW_A")), 0);
        }
    }
}

TEST_F(Kinds, OneLayoutBuildsAllThirtyTwoTypeWords) {
    const std::vector<std::string> words = {
        "Gui",       "Button",     "StyleCtrl",    "TextCtrl",     "EditCtrl", "BMText",     "BorderFont",
        "ListBox",   "Number",     "PushButton",   "MovingText",   "PlayCard", "Clock",      "Mah",
        "HandMah",   "CombMah",    "PlayerMah",    "OutMah",       "WallMah",  "ShowingMah", "CombMahList",
        "Buffer",    "MessageBox", "PlayerFace",   "ScrollBar",    "Crop",     "Panel",      "SitePanel",
        "RoomPanel", "ChatPanel",  "EmotionPanel", "AnnouncePanel"};
    std::string controls;
    // The word serves as key and type at once, so each control can be found again by its word.
    for (const std::string& word : words) controls += "<GUI Res='Art.pair' Key='" + word + "' Type='" + word + "'/>";
    Build(controls);
    Step();
    Draw();

    std::set<std::type_index> classes;
    for (const std::string& word : words) classes.emplace(typeid(Get(word)));
    // A set keeps one entry per class, so two words that led to the same class would bring the
    // count below 32.
    EXPECT_EQ(classes.size(), 32U);
}

TEST_F(Kinds, OverlayChangesOnlyTheAttributeItNames) {
    Build("<GUI Type='Button' Key='KW_A' Res='Art.pair' Enable='0' PushColor='0xff102030'/>");
    auto& button = Get<uiButton>("KW_A");
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_EQ(button.GetPushColor(), 0xFF102030);

    // This change comes from code, not from the layout. The overlay doesn't name Enable, so it
    // must not put the layout's 0 back.
    button.SetEnabled(TRUE);
    Overlay("<UUI Key='KW_A' PushScale='0.5' PushColor=''/>");
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_EQ(button.GetPushScale(), 0.5F);
    EXPECT_EQ(button.GetPushColor(), 0xFF102030);
}

TEST_F(Kinds, RadioGroupIsTheLowByte) {
    // 300 keeps its low byte, 300 - 256 = 44, and so joins the group of KW_A. KW_B is built later
    // with its check set, which clears KW_A. 255 is the value for no group.
    Build(R"(<GUI Type='PushButton' Key='KW_A' Res='Art.pair' Radio='44' Check='1'/>
             <GUI Type='PushButton' Key='KW_B' Res='Art.pair' Radio='300' Check='1'/>
             <GUI Type='PushButton' Key='KW_C' Res='Art.pair' Radio='255'/>)");
    EXPECT_EQ(Get<uiPushButton>("KW_A").GetCheck(), 0U);
    EXPECT_EQ(Get<uiPushButton>("KW_B").GetCheck(), 1U);
    EXPECT_EQ(Get<uiPushButton>("KW_C").GetRadio(), uiPushButton::kNoRadioGroup);
}

TEST_F(Kinds, TextsGetTheirSettingsBeforeTheirText) {
    // BMText has a default font size of its own, 24 against 16 for the others.
    for (const auto& [type, fontSize] :
         {std::pair{"TextCtrl", 16}, {"BMText", 24}, {"BorderFont", 16}, {"EditCtrl", 16}}) {
        SCOPED_TRACE(type);
        NewHost(root->GetSize());
        // The limit of two cuts the three characters to two. That works if the limit is set before
        // the text, whichever order the attributes stand in; here Text comes first.
        Build(std::string("<GUI Key='KW_A' Text='斗地主' LineLimit='2' Size='100,40' TextColor='0xffff0000' Type='") +
              type + "'/>");
        auto& text = Get<uiTextBase>("KW_A");
        EXPECT_STREQ(text.GetText(), "斗地");
        EXPECT_EQ(text.GetFontSize(), fontSize);
        EXPECT_EQ(text.GetDimensions(), (SIZE{100, 40}));
        // Looks for a pixel with no green or blue and red above half, so the softened edges of the
        // red letters count as well.
        EXPECT_NE(BoxWhere([](DWORD pixel) { return pixel > 0x800000 && (pixel & 0xFFFF) == 0; }), RECT{});

        Overlay("<UUI Key='KW_A' Text='抢'/>");
        EXPECT_STREQ(text.GetText(), "抢");
    }
}

TEST_F(Kinds, NewFontSizeShowsAtOnceOnlyWhenArranged) {
    Build("<GUI Type='TextCtrl' Key='KW_A' Text='地主' Size='200,80'/>");
    // Width of everything on screen that isn't black, which works as a measure since the text is
    // all there is to see.
    const auto inkWidth = [&] { return BoxWhere([](DWORD pixel) { return pixel != kBlack; }).Width(); };
    const LONG small = inkWidth();

    // The new size is stored without arranging, so the picture stays as it was until the next
    // call.
    Get<CBinder>("KW_A").UpdateSelf("FontSize", "48", FALSE);
    EXPECT_EQ(inkWidth(), small);
    Get<CBinder>("KW_A").UpdateSelf("FontSize", "48", TRUE);
    // 48 is three times the default of 16, so more than double leaves room for the differences
    // between glyphs.
    EXPECT_GT(inkWidth(), 2 * small);
}

TEST_F(Kinds, BorderIsFixedAtCreation) {
    Build("<GUI Type='BorderFont' Key='KW_A' Style='8' DisX='3' Size='50,50'/>", "<UUI Key='KW_A' DisX='2'/>");
    // Style 8 gives the text eight child copies. They are made at creation, which is why a later
    // DisX is refused with a log line and the distance stays 3.
    EXPECT_EQ(Get("KW_A").GetChildTotal(), 8U);
    EXPECT_EQ(Get<uiBorderFont>("KW_A").GetDistanceX(), 3);
    // Must match the logged line letter for letter, its spelling included.
    EXPECT_TRUE(log.Contains("[Update Errer] \"DisX\" this must set on create!"));
}

TEST_F(Kinds, ReturnGoesToTheNextEditWhichAnOverlayMayNameAhead) {
    // KW_A gets its Next from the overlay, and KW_B is declared after it, so the name has to be
    // found whatever the order of declaration.
    Build(R"(<GUI Type='EditCtrl' Key='KW_A' Size='200,30'/>
             <GUI Type='EditCtrl' Key='KW_B' Size='200,30' Offset='0,50' Next='KW_A'/>)",
          "<UUI Key='KW_A' Next='KW_B'/>");
    Tap("KW_A");
    // The focus goes from KW_A to KW_B and back: "a" lands in KW_A, "b" in KW_B and "c" in KW_A
    // again, which gives "ac" and "b".
    for (const char* text : {"a", "b", "c"}) {
        Type(text);
        Key(engine::key::kEnter);
        Step();
    }
    EXPECT_STREQ(Get<uiEditCtrl>("KW_A").GetText(), "ac");
    EXPECT_STREQ(Get<uiEditCtrl>("KW_B").GetText(), "b");
}

TEST_F(Kinds, OverlayLeavesTheFadeOfMovingLinesAlone) {
    Build("<GUI Type='MovingText' Key='KW_A' FadeInFrame='20'/>", "<UUI Key='KW_A' FadeOutFrame='50'/>");
    EXPECT_EQ(Get<uiMovingText>("KW_A").GetMoveFadeInFrame(), 20);
    // The overlay asks for 50 and the value stays at 100.
    EXPECT_EQ(Get<uiMovingText>("KW_A").GetMoveFadeOutFrame(), 100);
}

TEST_F(Kinds, BufferPacksItsShownChildren) {
    Build(R"(<GUI Type='Buffer' Key='KW_ROW' DisX='4' UnfixPos='1'>
                 <GUI Type='Gui' Key='KW_A' Size='10,8' UnfixPos='1'/> <GUI Type='Gui' Key='KW_B' Size='20,12' UnfixPos='1'/>
                 <GUI Type='Gui' Key='KW_C' Size='30,6' UnfixPos='1'/></GUI>)");
    // With gaps of 4, KW_A takes 0 to 10, KW_B 14 to 34 and KW_C 38 to 68, so the width is 68. The
    // height is KW_A's 8, although KW_B is 12 tall.
    EXPECT_EQ(Get("KW_ROW").GetSize(), (SIZE{68, 8}));
    EXPECT_EQ(Get("KW_C").GetStartPosX(), 38);

    // Hiding a child repacks the row at once, with no call to arrange it: KW_C moves to 10 + 4 =
    // 14.
    Get("KW_B").SetRender(FALSE);
    EXPECT_EQ(Get("KW_C").GetStartPosX(), 14);
}

TEST_F(Kinds, ListRowsComeFromItsTemplatesWhileTheyLive) {
    // The children with KW_LIST_ITEM keys are patterns for the rows. A row's text takes its place,
    // 3,4, from the text pattern.
    Build(R"(<GUI Type='ListBox' Key='KW_LIST' ResCenter='Art.pair' DisY='20' Size='100,100'>
                 <GUI Type='Button' Key='KW_LIST_ITEM_HOVER' Res='Art.pair' Size='20,20'/>
                 <GUI Type='Gui' Key='KW_LIST_ITEM_OPEN' Size='1,1' Offset='90,0'/>
                 <GUI Type='BMText' Key='KW_LIST_ITEM_TEXT' Size='10,10' Offset='3,4' Capture='0'/></GUI>)");
    auto& list = Get<uiListBox>("KW_LIST");
    list.InsertItem("一", -1);
    list.InsertItem("二", -1);
    EXPECT_EQ(list.GetTextCtrl(1)->GetStartPos(), (POINT{3, 4}));
    // A pattern for the open button exists, but these rows have none.
    EXPECT_EQ(list.GetItem(1)->GetOpenButton(), nullptr);

    Tap(Middle(list.GetItem(1)));
    EXPECT_EQ(TakeReports(UICMD_LIST_SELECT), (Reports{{"KW_LIST", UICMD_LIST_SELECT, 1, 0}}));

    NewHost(root->GetSize());
    Step(2);
    // The pattern is held in a static member shared by all lists. It must be empty once the list
    // is gone, or the next list would reach a dead control.
    EXPECT_EQ(uiItem::ms_lpText.Get(), nullptr);
}

TEST_F(Kinds, MessageBoxClosesByItsButtonOrItsCountdown) {
    Build(R"(<GUI Type='MessageBox' Key='KW_ASK' Size='200,100' ReverseCenter='1'>
                 <GUI Type='Button' Key='KW_MESSAGE_BOX_OK' Size='40,40'/></GUI>
             <GUI Type='MessageBox' Key='KW_TELL' Size='10,10' Offset='0,300' OutTime='2'>
                 <GUI Type='TextCtrl' Key='KW_MESSAGE_BOX_OUTTEXT'/></GUI>)");
    Tap("KW_MESSAGE_BOX_OK");
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK).size(), 1U);
    // 380 + 100 and 270 + 50 give 480,320, the middle of the screen.
    EXPECT_EQ(Get("KW_ASK").GetStartPos(), (POINT{380, 270}));

    // Four seconds is well past the countdown of two.
    Step(4 * kFramesASecond);
    EXPECT_FALSE(Get("KW_ASK").IsRender() || Get("KW_TELL").IsRender());
    // KW_ASK was closed by its button, so it must not report a timeout as well.
    EXPECT_EQ(TakeReports(UICMD_MSGBOX_TIMEOUT), (Reports{{"KW_TELL", UICMD_MSGBOX_TIMEOUT, 0, 0}}));
}

TEST_F(Kinds, ScrollBarStepsAreTheLowByteAndAnOverlayResetsItsRange) {
    Build(R"(<GUI Type='ScrollBar' Key='KW_BAR' Size='300,20' ScrollLine='300'>
                 <GUI Type='Button' Key='KW_SCROLL_BTN_NEXT' Size='20,20' HorAlign='RR'/></GUI>)");
    Tap("KW_SCROLL_BTN_NEXT");
    auto& bar = Get<uiScrollBar>("KW_BAR");
    // A single tap moves by the line step, and 300 keeps its low byte, 300 - 256 = 44.
    EXPECT_EQ(bar.GetScrollPos(), 44);

    bar.SetScrollRange(50, 5, 5);
    // The overlay names the page alone, yet the range of 50 set from code goes back to 100. Code
    // that sets a range has to set it again after an overlay.
    Overlay("<UUI Key='KW_BAR' ScrollPage='7'/>");
    EXPECT_EQ(std::pair(bar.GetScrollRange(), bar.GetScrollPage()), std::pair(100, 7));
}

}  // namespace
