// The site screen's offers: the present, the store and the rooms.
#include "Engine/Scene/Director.h"
#include "Library/DRQ/Panels/uiRoomPanel.h"
#include "OnlineJourney.h"
#include "Screens/Online/SceneSite.h"

namespace {

class Site : public OnlineJourney {
protected:
    void OpenStore() {
        player->Tap("KW_BTN_STORE");
        player->WaitForScene(SCENE_STORE);
        // The products may come later than the screen itself, so a price is awaited.
        player->WaitFor("the products", [&] { return player->ReadsAnywhere("￥12.00"); });
    }

    void LeaveStore() {
        player->Tap("KW_BTN_BACK");
        player->WaitForScene(SCENE_SITE);
    }

    // Drags the store's row by a share of its window's width, leftwards when negative, and lets it come to rest.
    void ScrollStore(float along) {
        const RECT window = WorldRect(player->Get("KW_CROP_STORE"));
        const float middle = (window.top + window.bottom) / 2.0F;
        const float width = static_cast<float>(window.right - window.left);
        // The drag starts an eighth of the width from the edge it moves away from, which keeps
        // long drags inside the window. With a window from 0 to 800, a share of -0.75 goes from
        // 700 to 100.
        const float from = along < 0 ? window.right - width / 8 : window.left + width / 8;
        player->Drag({from, middle}, {from + along * width, middle});
        // The row may glide on after the finger lifts, so two seconds go by before anything is
        // measured.
        player->Step(2 * support::kFramesASecond);
    }

    static RECT WorldRect(const GUI& control) {
        RECT rect;
        control.GetWorldRectInScale(rect);
        return rect;
    }

    static engine::Vec2 CentreOf(const GUI& control) {
        const RECT rect = WorldRect(control);
        return {(rect.left + rect.right) / 2.0F, (rect.top + rect.bottom) / 2.0F};
    }
};

}  // namespace

TEST_F(Site, ThePresentIsCreditedOnceAndToAllSixtyFourBits) {
    // This score is beyond 4294967295, the most that 32 bits hold, so a cut anywhere on the way
    // would show.
    peer.Tell("score 5000000000");
    Start();
    LogInWithAccount();
    // The first claim adds 500. The second is refused and must leave the same score.
    for (const char* message : {"领取成功", "今天已经领过了"}) {
        player->Tap("KW_BTN_DAILY_PRESENT");
        AnswerBox(message);
        EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), "5000000500");
    }
}

TEST_F(Site, APurchaseIsCreditedAndThePlayerCanStillSitDown) {
    Start({.approvePayments = true});
    LogInAsGuest();
    OpenStore();
    player->WaitFor("the pictures", [&] { return ShowsProductPicture(0) && ShowsProductPicture(4); });
    player->Photograph("online-store");

    TapItem("KW_STORE_PANEL", 1);
    player->Photograph("online-store-paying");
    AnswerBox("购买成功");
    // A guest starts with 10000, so this product brings 13000. The store, the site and the peer
    // must agree on the sum.
    EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), "23000");
    LeaveStore();
    EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), "23000");
    EXPECT_EQ(peer.Ask().score, 23000);
    // Sitting down shows that the purchase left the way to the tables open.
    SitDown();
}

// The arrows are signs of the ways that the row goes on, and a touch on one reaches the row under it.
TEST_F(Site, TheStoreArrowsShowOnlyTheWaysTheRowGoesOn) {
    Start();
    LogInAsGuest();
    OpenStore();
    const auto signs = [&] { return std::pair{player->Sees("KW_BTN_STORE_LEFT"), player->Sees("KW_BTN_STORE_RIGHT")}; };
    player->Settle();
    EXPECT_EQ(signs(), std::pair(false, true));
    // The touch must reach something other than the sign drawn there.
    EXPECT_NE(player->ControlAt(CentreOf(player->Get("KW_BTN_STORE_RIGHT"))), &player->Get("KW_BTN_STORE_RIGHT"));

    ScrollStore(-0.2F);
    EXPECT_EQ(signs(), std::pair(true, true));
    // Three long drags are more than the row needs, and what is left over does nothing at its end.
    for (int drag = 0; drag < 3; ++drag) ScrollStore(-0.75F);
    EXPECT_EQ(signs(), std::pair(true, false));
    player->Photograph("online-store-end");
    for (int drag = 0; drag < 4; ++drag) ScrollStore(0.75F);
    EXPECT_EQ(signs(), std::pair(false, true));
}

// A sign lies over the product at the row's edge, but it is only a sign: a tap there buys nothing, at the start of the
// row, in its middle and at its end. A product that is wholly shown is still bought with a tap.
TEST_F(Site, ATapOnAStoreSignBuysNothing) {
    Start({.approvePayments = true});
    LogInAsGuest();
    OpenStore();
    player->Settle();
    // The row's start, its middle where both signs lie over products, and its end.
    const std::vector<float> dragsToStops[] = {{}, {-0.16F}, {-0.75F, -0.75F, -0.75F}};
    int tapped = 0;
    for (const auto& drags : dragsToStops) {
        for (const float along : drags) ScrollStore(along);
        for (const char* sign : {"KW_BTN_STORE_LEFT", "KW_BTN_STORE_RIGHT"}) {
            if (!player->Sees(sign)) continue;
            SCOPED_TRACE(std::string(sign) + " after " + std::to_string(drags.size()) + " more drags");
            const engine::Vec2 centre = CentreOf(player->Get(sign));
            // A sign with no product under it would make the tap prove nothing.
            ASSERT_NE(ProductAt(centre), nullptr);
            player->Tap(centre);
            player->Settle();
            EXPECT_FALSE(player->Sees("KW_GUI_PAY_BACK"));
            ++tapped;
        }
    }
    // One sign shows at the start, two in the middle and one at the end. The count catches a sign
    // that was passed over because it was not seen.
    EXPECT_EQ(tapped, 4);

    // The row still stands at its end, where the last product is wholly shown.
    TapItem("KW_STORE_PANEL", static_cast<int>(player->Get<uiBrowse>("KW_STORE_PANEL").GetButtonCount()) - 1);
    AnswerBox("购买成功");
    // The one order is that of the last tap, so none of the taps on signs placed any.
    EXPECT_EQ(peer.Ask().Count("order"), 1);
}

TEST_F(Site, ARefusedPaymentCreditsNothing) {
    // Payments are not approved here, unlike in the purchase above, so the game has to cancel its
    // order.
    Start();
    LogInAsGuest();
    OpenStore();
    TapItem("KW_STORE_PANEL", 0);
    WaitForRequest("cancel");
    EXPECT_EQ(player->Reads("KW_TEXT_PAY_HINT"), "支付验证失败!");

    // Now the order itself fails, so the pay panel must not stay open and no receipt may be sent.
    peer.Tell("on order drop");
    TapItem("KW_STORE_PANEL", 0);
    AnswerBox("生成订单号失败！");
    EXPECT_FALSE(player->Sees("KW_GUI_PAY_BACK"));
    LeaveStore();
    EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), "10000");
    EXPECT_EQ(peer.Ask().Count("receipt"), 0);
}

TEST_F(Site, EveryRefusedSeatIsExplainedAndEndsTheWait) {
    Start();
    LogInAsGuest();
    const std::pair<std::string, const char*> cases[] = {
        {"113", "客户端版本过低"}, {"11001", "房间正在维护"}, {"11351", "房间已满"}};
    for (const auto& [request, message] : cases) {
        SCOPED_TRACE(request);
        peer.Tell("on " + request + " refuse");
        TapItem("KW_SITE_PANEL", 0);
        AnswerBox(message);
        ExpectMenuOrSiteTakesTouches();
        // The request is served again, so that the next case gets as far as its own refusal.
        peer.Tell("on " + request + " serve");
    }

    peer.Tell("on 11351 refuse");
    player->Tap("KW_BTN_QUICK_START");
    AnswerBox("房间已满");
    ExpectMenuOrSiteTakesTouches();

    // With no answer at all, the wait lasts until the player closes its box.
    peer.Tell("on 11351 stall");
    TapItem("KW_SITE_PANEL", 0);
    player->Settle();
    player->Photograph("online-waiting");
    player->Tap("KW_MESSAGE_BOX_CLOSE");
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(Site, ReconnectingForTheScoreAloneLeavesNoWaitBox) {
    Start();
    peer.Tell("on 11003 drop");
    player->Tap("KW_BTN_ONLINE");
    // The peer serves again only after it has met the first request, so that one is sure to be
    // dropped.
    WaitForRequest("11003");
    peer.Tell("on 11003 serve");
    AnswerBox("与服务器的连接断开");
    ArriveAtSite();
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(Site, ARoomBeyondTheScoreOffersAQuickStart) {
    Start();
    LogInAsGuest();
    TapItem("KW_SITE_PANEL", 3);
    // The room asks for more than the guest's 10000. Button 0 accepts the quick start, which leads
    // straight to a table.
    AnswerBox("这个房间需要100000分");
    ArriveAtTable();
}

TEST_F(Site, ARoomWithASignCardIsEnteredOnlyAfterSigningUp) {
    constexpr int kContestRoom = 4;
    Start();
    LogInWithAccount();
    const engine::Size picture = engine::Director::Get().PictureSize();
    // The drag runs from 85 to 10 hundredths of the width, from 850 to 100 on a picture 1000 wide,
    // and brings the second page with the contest room.
    player->Drag({picture.width * 0.85F, picture.height / 2}, {picture.width * 0.1F, picture.height / 2});
    player->Settle();
    player->Photograph("online-site-second-page");

    // Without a sign card the sign-up page opens, and the player stays on the site to try again.
    peer.Tell("on signcard refuse");
    TapItem("KW_SITE_PANEL", kContestRoom);
    AnswerBox("已切换至报名页面");
    EXPECT_THAT(player->pages, testing::ElementsAre(peer.Url("/page/signup?user=player&numid=70001")));
    player->Tap("KW_MESSAGE_BOX_CLOSE");

    peer.Tell("on signcard serve");
    TapItem("KW_SITE_PANEL", kContestRoom);
    ArriveAtTable();
}

// No tap leads to the room screen.
TEST_F(Site, TheRoomScreenShowsTheTablesAndSeatsThePlayer) {
    Start();
    LogInAsGuest();
    // The stalled request keeps the game from going on to a table while the test moves it to the
    // room screen by hand.
    peer.Tell("on 11050 stall");
    TapItem("KW_SITE_PANEL", 0);
    WaitForRequest("11050");
    player->Settle();
    // The entry under way is put off the screen first. The cast throws if the site is not the root
    // at this moment.
    dynamic_cast<uiSite&>(*player->Root()).ShowEnter(false);
    ISceneFlow::goScene(SCENE_SITE, SCENE_ROOM, 0);
    player->WaitForScene(SCENE_ROOM);
    EXPECT_STREQ(player->Get<uiRoomPanel>("KW_ROOM_PANEL").GetTextCtrl(0, 1)->GetText(), "北海");
    player->Photograph("online-room");

    // Seat 3 is taken and seat 5 is free. The refusal must leave the room screen open for the
    // second try.
    TapItem("KW_ROOM_PANEL", 3);
    AnswerBox("这个座位已经有人了。");
    TapItem("KW_ROOM_PANEL", 5);
    ArriveAtTable();
}
