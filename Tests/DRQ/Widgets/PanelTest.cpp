#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Panels/uiAnnouncePanel.h"
#include "Library/DRQ/Panels/uiChatPanel.h"
#include "Library/DRQ/Panels/uiEmotionPanel.h"
#include "Library/DRQ/Panels/uiRoomPanel.h"
#include "Library/DRQ/Panels/uiSitePanel.h"

namespace {

class Panels : public LayoutStage {
protected:
    static constexpr const char* kItem = "<GUI Type='Button' Key='KW_PANEL_BTN' Res='List.Item'/>";

    Panels() {
        Art("List.Item", {{{100, 40}, support::kBlue}});
        Art("List.Icons", std::vector<support::Block>(9, {{20, 20}, support::kRed}));
    }

    // In a viewport of 300 by 200 at the screen's corner unless `view` says otherwise, with the first item at (10, 10).
    template <class Panel>
    Panel& BuildPanel(const std::string& attributes, const std::string& templates,
                      const std::string& view = "Size='300,200'") {
        Build("<GUI Type='Gui' Key='VIEW' " + view + "><GUI Key='PANEL' StartXHor='10' StartYVer='10' " + attributes +
              ">" + templates + "</GUI></GUI>");
        return Get<Panel>("PANEL");
    }

    // The index that the host hears; -1 unless it hears exactly one.
    int TapItem(engine::Vec2 at) {
        Tap(at);
        const support::Reports clicks = TakeReports(UICMD_BUTTON_CLICK);
        return clicks.size() == 1 && clicks[0].key == "PANEL" ? static_cast<int>(clicks[0].l) : -1;
    }
    int TapItem(const GUI* part) { return TapItem(Middle(part)); }
};

TEST_F(Panels, SiteItemsAreMadeOnceAndAgainAfterClearing) {
    auto& panel =
        BuildPanel<uiSitePanel>("Type='SitePanel' SizeStyle='2' DisX='150' DisY='100'", std::string(kItem) + R"(
        <GUI Type='Gui' Key='KW_PANEL_SIGN' Res='List.Icons'/>
        <GUI Type='BMText' Key='KW_SITE_NAME_TEXT' HorAlign='RIGHT_RIGHT' Capture='0'/>
        <GUI Type='Gui' Key='KW_SITE_MAX_LOGO' Res='List.Icons' Offset='5,6'/>)");
    panel.SetRoomCount(5);
    panel.SetRoomCount(2);
    ASSERT_EQ(panel.GetButtonCount(), 5U);
    EXPECT_EQ(TapItem(panel.GetButton(3)), 3);
    EXPECT_EQ(panel.GetMaxLogo(4)->GetStartPos(), (POINT{5, 6}));
    EXPECT_FALSE(panel.GetMaxLogo(4)->IsRender());
    EXPECT_EQ(panel.GetTextInfo(0), nullptr);
    uiBMText* name = panel.GetTextName(1);
    name->SetText("abc");
    panel.ArrangeButton(1);
    EXPECT_EQ(name->GetStartPosX() + name->GetGuiW(), 100);

    const GuiPtr<GUI> oldItem = panel.GetButton(0);
    panel.ClearSiteUI();
    Step(2);
    EXPECT_FALSE(oldItem);
    EXPECT_EQ(panel.GetChildTotal(), 4U);
    EXPECT_EQ(Get("VIEW").GetChildTotal(), 1U);
    panel.SetRoomCount(1);
    EXPECT_EQ(panel.GetTextName(0)->GetParent(), panel.GetButton(0));
    EXPECT_EQ(panel.GetTextName(1), nullptr);
}

// A game may list a hundred thousand rooms. Only the items of the page in view and of those beside it are made, and
// those that the view leaves are dropped; an item is made as it comes near, so that a tap on its pixels picks it.
TEST_F(Panels, SiteMakesOnlyTheItemsNearItsView) {
    constexpr UINT kRooms = 100'000;
    constexpr UINT kTemplates = 2;
    constexpr UINT kItemsOfThreePages = 3 * 4;
    // Four items to a page: two columns, at 10 and 160 on each page of 300.
    auto& panel = BuildPanel<uiSitePanel>("Type='SitePanel' DragDrop='1' SizeStyle='2' DisX='150' DisY='100'",
                                          std::string(kItem) + "<GUI Type='BMText' Key='KW_SITE_NAME_TEXT'/>");
    panel.SetRoomCount(kRooms);
    ASSERT_EQ(panel.GetButtonCount(), kRooms);
    EXPECT_LE(panel.GetChildTotal(), kTemplates + kItemsOfThreePages);
    EXPECT_EQ(TapItem({60, 130}), 1);

    Drag({250, 100}, {50, 100});
    Step(65);
    ASSERT_EQ(panel.GetStartPosX(), -300);
    EXPECT_EQ(TapItem({210, 30}), 6);

    // Once the tap has let the row settle, as far as a long drag could take it. An item that a caller reaches far from
    // the view is made with its parts.
    Step(65);
    panel.SetStartPos(-300 * 3'000, 0);
    Step();
    EXPECT_LE(panel.GetChildTotal(), kTemplates + kItemsOfThreePages);
    EXPECT_EQ(TapItem({210, 130}), 12'003);
    ASSERT_NE(panel.GetButton(kRooms - 1), nullptr);
    EXPECT_EQ(panel.GetTextName(kRooms - 1)->GetParent(), panel.GetButton(kRooms - 1));
    EXPECT_EQ(panel.GetColCount(), 2U);
}

// Far longer than a control can be: 3,125 pages of 900 pixels, with four items in each of eight columns. Hurried
// swipes, each catching the row before it rests, take it to its end; there it rests on its last page however often it
// is swiped on, and a tap picks the last room. The same way back.
TEST_F(Panels, SiteSwipesToItsLastRoomAndBack) {
    constexpr UINT kRooms = 100'000;
    constexpr int kMostSwipes = 2 * 3'125;
    auto& panel = BuildPanel<uiSitePanel>("Type='SitePanel' DragDrop='1' SizeStyle='2' DisX='100' DisY='40'", kItem,
                                          "Size='900,200'");
    panel.SetRoomCount(kRooms);
    // Hurried most of the way, then resting after each, until the row rests at the end, and once more.
    const auto swipeTo = [&](float end, engine::Vec2 from, engine::Vec2 to) {
        for (int swipe = 0; swipe < kMostSwipes && std::abs(panel.GetScrollPosX() - end) > 0.01F; ++swipe)
            Drag(from, to);
        for (int swipe = 0; swipe < kMostSwipes && panel.GetScrollPosX() != end; ++swipe) {
            Drag(from, to);
            Step(65);
        }
        Drag(from, to);
        Step(65);
    };

    swipeTo(1, {850, 100}, {50, 100});
    EXPECT_EQ(panel.GetScrollPosX(), 1);
    EXPECT_EQ(TapItem({760, 150}), static_cast<int>(kRooms - 1));
    EXPECT_LE(panel.GetChildTotal(), 1 + 3 * 32U);

    swipeTo(0, {50, 100}, {850, 100});
    EXPECT_EQ(panel.GetScrollPosX(), 0);
    EXPECT_EQ(TapItem({60, 30}), 0);
}

// A finger may pull the row across the whole screen, further than a page, past its last room.
TEST_F(Panels, SiteComesBackToItsLastPageFromFarPastIt) {
    auto& panel = BuildPanel<uiSitePanel>("Type='SitePanel' DragDrop='1' SizeStyle='2' DisX='150' DisY='100'", kItem,
                                          "Size='300,200' Offset='600,0'");
    panel.SetRoomCount(12);
    panel.SetStartPos(-600, 0);
    Step();
    Drag({890, 100}, {0, 100}, 40);
    Step(65);
    EXPECT_EQ(panel.GetStartPosX(), -600);
    EXPECT_EQ(TapItem({770, 130}), 11);
}

TEST_F(Panels, RoomSeatsSitOnTheirTablesAndBorrowTheTemplatesOfSeatZero) {
    auto& panel = BuildPanel<uiRoomPanel>("Type='RoomPanel' DisX='200' DisY='100'", R"(
        <GUI Type='Gui' Key='KW_ROOM_TABLE' Res='List.Item'/>
        <GUI Type='Button' Key='KW_TABLE_BTN_0' Res='List.Icons'/>
        <GUI Type='Button' Key='KW_TABLE_BTN_1' Res='List.Icons' Offset='40,0'/>
        <GUI Type='BMText' Key='KW_PLAYER_NAME_TEXT_0'/>
        <GUI Type='Gui' Key='KW_PLAYER_FACE_1' Res='List.Icons'/>)");
    panel.SetTableCount(3, 2);
    EXPECT_EQ(panel.GetButton(4)->GetWorldPos(), (POINT{50, 110}));
    EXPECT_EQ(panel.GetButton(5)->GetWorldPos(), (POINT{10, 110}));
    EXPECT_EQ(panel.GetTextCtrl(2, 1)->GetParent(), panel.GetButton(5));
    EXPECT_EQ(panel.GetSize(), (SIZE{310, 200}));

    // Only seat 1 can have a face, and the seats without one shift no index.
    EXPECT_EQ(panel.GetFace(0, 1), nullptr);
    EXPECT_EQ(TapItem(panel.GetFace(1, 1)), 4);
}

// The panel is filled before the overlay arranges the layout, so it keeps its height only with UnfixPos.
TEST_F(Panels, EmotionsFillRowsAndPagesWithOneFrameEach) {
    auto& panel = BuildPanel<uiEmotionPanel>(
        "Type='EmotionPanel' UnfixPos='1' SizeStyle='2' DisX='120' DisY='80'",
        std::string(kItem) + "<GUI Type='Gui' Key='KW_CHAT_EMOTION' Res='List.Icons' Capture='0'/>");
    ASSERT_EQ(panel.GetButtonCount(), 9U);
    EXPECT_EQ(panel.GetButton(3)->GetStartPos(), (POINT{130, 90}));
    EXPECT_EQ(panel.GetButton(4)->GetStartPos(), (POINT{10, 210}));
    EXPECT_EQ(panel.GetSize(), (SIZE{300, 600}));
    EXPECT_EQ(panel.GetEmotionLogo(8)->GetAniFrameFocus(), 8);
    EXPECT_EQ(TapItem(panel.GetEmotionLogo(3)), 3);
}

TEST_F(Panels, FullChatReusesItsOldestLine) {
    auto& panel = BuildPanel<uiChatPanel>("Type='ChatPanel' DisX='300' DisY='60' ResHor='List.Icons'",
                                          std::string(kItem) + "<GUI Type='BMText' Key='KW_CHAT_TEXT' Capture='0'/>");
    EXPECT_TRUE(panel.SetChatMaxCount(4));
    EXPECT_FALSE(panel.SetChatMaxCount(2));
    for (const char* text : {"a", "b", "c", "d"}) ASSERT_TRUE(panel.InsertChat(text));
    const UINT controls = panel.GetChildTotal();
    EXPECT_EQ(controls, 2U + 4U + 3U);
    EXPECT_EQ(panel.GetSize(), (SIZE{300, 230}));

    for (const char* text : {"e", "f"}) ASSERT_TRUE(panel.InsertChat(text));
    EXPECT_EQ(panel.GetChildTotal(), controls);
    for (UINT index = 0; index < 4; ++index) {
        EXPECT_EQ(panel.GetTextChat(index)->GetText(), std::string(1, "cdef"[index]));
        EXPECT_EQ(panel.GetTextChat(index)->GetWorldPosY(), LONG(10 + 60 * index));
    }
    EXPECT_EQ(TapItem(panel.GetButton(2)), 2);
}

TEST_F(Panels, FullChatTakesATextEvenIntoASlotWhoseLineWasNeverMade) {
    // An emotion template without art makes no line, yet its items are made.
    auto& panel = BuildPanel<uiChatPanel>("Type='ChatPanel' DisX='300' DisY='60'",
                                          std::string(kItem) + "<GUI Type='Gui' Key='KW_CHAT_EMOTION'/>");
    panel.SetChatMaxCount(2);
    for (const char* text : {"a", "b"}) EXPECT_FALSE(panel.InsertChat(text));
    EXPECT_TRUE(panel.InsertChat("c"));
    EXPECT_EQ(panel.GetButtonCount(), 2U);
}

TEST_F(Panels, AnnouncementsAreAsTallAsTheirTextsEvenWhenThereIsOnlyOne) {
    auto& panel =
        BuildPanel<uiAnnouncePanel>("Type='AnnouncePanel' DisY='8' ResHor='List.Icons'", std::string(kItem) + R"(
        <GUI Type='BMText' Key='KW_TEXT_ANNOUNCE_HEAD' Offset='0,3'/>
        <GUI Type='BMText' Key='KW_TEXT_ANNOUNCE_INFO' Offset='0,5'/>)");
    EXPECT_FALSE(panel.InsertAnnounce(nullptr, nullptr, "end"));
    ASSERT_TRUE(panel.InsertAnnounce("head", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14", nullptr));
    const AnInfo first = panel.GetTextAnnounce(0);
    EXPECT_EQ(first.info->GetStartPosY(), 3 + first.head->GetGuiH() + 5);
    const LONG bottom = first.info->GetWorldPosY() + first.info->GetGuiH();
    ASSERT_GT(bottom, 200);
    EXPECT_EQ(panel.GetGuiH(), bottom);

    ASSERT_TRUE(panel.InsertAnnounce("", "", ""));
    EXPECT_EQ(panel.GetButton(1)->GetStartPos(), (POINT{10, bottom + 8}));
    EXPECT_EQ(panel.GetChildByCaption("HorLine")->GetStartPos(), (POINT{10, bottom + 8}));
}

}  // namespace
