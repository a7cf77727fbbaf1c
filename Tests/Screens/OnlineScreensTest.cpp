#include "Library/DRQ/Panels/uiSitePanel.h"
#include "Screens/ScreenStage.h"

namespace {

class OnlineScreens : public ScreenStage {
protected:
    // Larger than the layouts, so that their units are not pixels.
    OnlineScreens() : ScreenStage({1280, 800}) { Walk({SCENE_MAINMENU, SCENE_LOGINING, SCENE_SITE}); }

    bool IsWaiting() { return Get("KW_MSGBOX_ENTER").IsRender() || app->IsLoadingShown(); }
};

TEST_F(OnlineScreens, ARoomWithoutAnAddressLeavesNoWaitBox) {
    lobby->hasAddress = false;
    Tap(*Get<uiSitePanel>("KW_SITE_PANEL").GetButton(1));
    EXPECT_FALSE(IsWaiting());
    Tap("KW_BTN_QUICK_START");
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(lobby->requests, (std::vector<std::string>{"enter 1", "quick"}));
}

TEST_F(OnlineScreens, ARefusalOffersAQuickStartThatLeadsToTheTable) {
    Tap(*Get<uiSitePanel>("KW_SITE_PANEL").GetButton(0));
    EXPECT_TRUE(IsWaiting());
    lobby->GetSite()->OnRespRoom(kRoomHintFcgr, "积分不足");
    app->Step();
    EXPECT_FALSE(IsWaiting());

    app->AnswerBox(0);
    app->Step();
    EXPECT_TRUE(IsWaiting());
    lobby->GetRoom()->OnRespSitDown(kSitDownStarted, "");
    app->Step(kSettleFrames);
    EXPECT_EQ(Screen().GetSceneID(), SCENE_GAME_ONLINE);
    EXPECT_FALSE(app->IsLoadingShown());
}

TEST_F(OnlineScreens, OnlyPaidScoreIsCreditedAndAllItsBitsReachTheSiteScreen) {
    EXPECT_EQ(TextOf("KW_TEXT_SCORE"), "正在获取...");
    lobby->user.score = 5'000'000'000;
    lobby->GetSite()->OnUserInfo();
    Tap("KW_BTN_STORE");
    lobby->GetStore()->OnReqServerTransaction(true, 500, 8);
    lobby->GetStore()->OnReqServerTransaction(true, 20, 7);
    lobby->GetStore()->OnReqServerTransaction(false, 3, 9);
    Tap("KW_BTN_BACK");
    EXPECT_EQ(Screen().GetSceneID(), SCENE_SITE);
    EXPECT_EQ(TextOf("KW_TEXT_SCORE"), "5000000500");
}

TEST_F(OnlineScreens, TheStoresFocusSurvivesASecondListAndFollowsTheRow) {
    Tap("KW_BTN_STORE");
    for (int list = 0; list < 2; ++list) {
        lobby->GetStore()->OnRespProducts(3);
        app->Step(2);
    }
    const auto& row = Get<uiSitePanel>("KW_STORE_PANEL");
    EXPECT_EQ(Get("KW_GUI_STORE_FOCUS").GetParent(), row.GetButton(0));
    EXPECT_FALSE(Get("KW_BTN_STORE_LEFT").IsRender());

    app->Drag({1060, 375}, {160, 375});
    app->Step(2 * kSettleFrames);
    EXPECT_EQ(Get("KW_GUI_STORE_FOCUS").GetParent(), row.GetButton(2));
    EXPECT_EQ(TextOf("KW_TEXT_STORE_DESCRIPTION"), "product 2");
    EXPECT_TRUE(Get("KW_BTN_STORE_LEFT").IsRender());
    EXPECT_FALSE(Get("KW_BTN_STORE_RIGHT").IsRender());
}

// A game may list a hundred thousand rooms. The screen asks only for those near its list's view, when it opens and
// with each refresh of the counts; a room that comes into view shows its count, full or not, and takes a tap.
class ManyRooms : public ScreenStage {
protected:
    static constexpr int kRooms = 100'000;
    // The rooms of the page in view and of those beside it, and a few to spare.
    static constexpr int kNearView = 3 * 4 + 4;

    ManyRooms() {
        lobby->rooms = kRooms;
        Walk({SCENE_MAINMENU, SCENE_LOGINING, SCENE_SITE});
    }

    static uiSitePanel& Rooms() { return Get<uiSitePanel>("KW_SITE_PANEL"); }
    static std::string CountOf(UINT room) { return Rooms().GetTextInfo(room)->GetText(); }
};

TEST_F(ManyRooms, TheListAsksOnlyForTheRoomsNearItsView) {
    EXPECT_LE(lobby->roomsAsked, kNearView);
    EXPECT_EQ(CountOf(0), "...");

    lobby->roomsAsked = 0;
    lobby->players = 100;
    for (int room = 0; room < kRooms; ++room) lobby->GetSite()->OnRoomInfo(room);
    EXPECT_LE(lobby->roomsAsked, kNearView);
    EXPECT_EQ(CountOf(1), "(100 人)");

    app->Drag({800, 300}, {300, 300});
    app->Step(2 * kSettleFrames);
    EXPECT_EQ(CountOf(5), "(100 人)");
    EXPECT_TRUE(Rooms().GetMaxLogo(5)->IsRender());
    Tap(*Rooms().GetButton(5));
    EXPECT_EQ(lobby->requests, (std::vector<std::string>{"enter 5"}));
}

// As the list tells of a tap on an item, or of OK on the item in focus.
TEST_F(ManyRooms, ARoomPastTheCountOfAShortIsEntered) {
    Rooms().SendChildCommand(UICMD_BUTTON_CLICK, kMouseClick, 40'000);
    EXPECT_EQ(lobby->requests, (std::vector<std::string>{"enter 40000"}));
}

}  // namespace
