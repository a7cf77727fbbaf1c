// At the online table, and the ways of losing it.
#include "OnlineJourney.h"

using testing::UnorderedElementsAreArray;

namespace {

constexpr char kLinkLost[] = "与服务器的连接断开";
// The number of the button in the lost-link box, as AnswerBox takes it.
constexpr int kReconnect = 0;
constexpr int kCancel = 1;

class OnlineTable : public OnlineJourney {
protected:
    void SetUp() override {
        Start();
        LogInAsGuest();
    }

    void StartGame() {
        SitDown();
        player->Tap("KW_BTN_START_GAME");
    }

    // The peer's answer to "drop" carries the hand that it holds for the player at that moment,
    // and that is the measure for what the screen shows after the reconnection. The call needs a
    // link that is up and a peer that will serve the new one, and the player must have cards.
    void LoseLinkAndReconnect() {
        const auto hand = peer.Tell("drop").hand;
        AnswerBox(kLinkLost, kReconnect);
        player->WaitFor("the table again", [&] { return peer.Ask().atTable; });
        // The cards may reach the screen later than the seat reaches the peer, so their number is
        // awaited before they are compared. Their order is left open.
        player->WaitFor("the hand", [&] { return CardsIn(*player).size() == hand.size(); });
        EXPECT_THAT(CardsIn(*player), UnorderedElementsAreArray(hand));
        player->Settle();
    }

    void ExpectOneGameFinished() {
        PlayToTheEnd();
        EXPECT_EQ(peer.Ask().gamesEnded, 1);
    }

    void GoToOfflineTable() {
        player->Tap("KW_BTN_CONSOLE");
        player->WaitForScene(SCENE_GAME_CONSOLE);
        player->Settle();
    }

    // Taps a button that changes the screen and waits for the scene that it leads to. Where a
    // question comes first, as in mid-game, the button to pass is the box's OK.
    void Leave(const char* button, int scene) {
        player->Tap(button);
        player->WaitForScene(scene);
    }
};

}  // namespace

TEST_F(OnlineTable, AWholeGameIsPlayedWithChatAndItsScoreKept) {
    SitDown();
    EXPECT_TRUE(player->ReadsAnywhere("小桥流水"));
    // A name that only GBK can write.
    EXPECT_TRUE(player->ReadsAnywhere("王堃"));
    player->Photograph("online-table");
    player->Tap("KW_BTN_START_GAME");
    PlayToFirstTurn();

    player->Tap("KW_BTN_CHAT");
    player->Settle();
    player->Fill("KW_EDIT_CHAT", "大家好");
    player->Photograph("online-chat");
    player->Tap("KW_CHAT_PANEL_BTN_SEND");
    // The peer speaks for another player at the table. That line is no part of the chat checked
    // below, which holds just what the player sent.
    peer.Tell("say 你的牌打得太好了");
    player->WaitFor("both bubbles", [&] { return player->ReadsAnywhere("大家好") && player->ReadsAnywhere("太好了"); });
    EXPECT_THAT(peer.Ask().chat, testing::ElementsAre("大家好"));
    player->Settle();
    player->Photograph("online-bubbles");

    ExpectOneGameFinished();
    player->Photograph("online-result");
    player->Tap("EndBtnClose");
    Leave("KW_BACKLOGIN", SCENE_SITE);
    // The score is compared once this request has reached the peer. The game may be won or lost,
    // so all that is known is that the score has moved from 10000.
    WaitForRequest("11101");
    EXPECT_NE(peer.Ask().score, 10000);
    EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), std::to_string(peer.Ask().score));
}

TEST_F(OnlineTable, ChangingSeatsBringsOtherCompany) {
    SitDown();
    player->Tap("KW_BTN_CHANGE_SEAT");
    // The new names are awaited first: straight after the tap the old company could still be on
    // the screen, and the check that it has gone would come too early.
    player->WaitFor("new names",
                    [&] { return player->ReadsAnywhere("春天来了") && player->ReadsAnywhere("一手好牌"); });
    EXPECT_FALSE(player->ReadsAnywhere("小桥流水"));
    player->Tap("KW_BTN_START_GAME");
    PlayToFirstTurn();
}

TEST_F(OnlineTable, LeavingInMidGameIsConfirmedAndCosts) {
    StartGame();
    PlayToFirstTurn();
    player->Tap("KW_BACKLOGIN");
    player->Settle();
    player->Photograph("online-leaving");
    Leave("KW_MESSAGE_BOX_OK", SCENE_SITE);
    WaitForRequest("11101");
    EXPECT_LT(peer.Ask().score, 10000);
    // Having left a game in the middle must not bar the player from the next table.
    SitDown();
}

TEST_F(OnlineTable, APlayerWhoIsSentAwayEndsOnTheSiteScreen) {
    SitDown();
    peer.Tell("remove");
    // Nothing is tapped here: the countdown runs out and changes the scene by itself.
    player->WaitFor("the countdown", [&] { return player->ReadsAnywhere("自动关闭倒计时"); });
    player->Photograph("online-sent-away");
    player->WaitForScene(SCENE_SITE);
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(OnlineTable, BothTablesWorkAfterARefusedSeat) {
    // Each "on 11351" sets how the peer answers a request for a seat until the next one replaces
    // it. The first request gets no answer and is closed by the player, the second is refused with
    // a box, and "serve" restores the seat for the online game further down.
    peer.Tell("on 11351 stall");
    TapItem("KW_SITE_PANEL", 0);
    player->Settle();
    player->Tap("KW_MESSAGE_BOX_CLOSE");
    peer.Tell("on 11351 refuse");
    TapItem("KW_SITE_PANEL", 0);
    AnswerBox("房间已满");
    peer.Tell("on 11351 serve");
    Leave("KW_BTN_BACK", SCENE_MAINMENU);

    // The tables are then played in turn, offline, online and offline again, so that anything left
    // over from the refused seat or from the other table would show.
    GoToOfflineTable();
    player->Tap("KW_BTN_START_GAME");
    PlayToTheEnd();
    player->Tap("EndBtnClose");
    Leave("KW_BACKLOGIN", SCENE_MAINMENU);

    LogInAsGuest();
    StartGame();
    ExpectOneGameFinished();
    player->Tap("EndBtnClose");
    Leave("KW_BACKLOGIN", SCENE_SITE);
    Leave("KW_BTN_BACK", SCENE_MAINMENU);

    GoToOfflineTable();
    player->Tap("KW_BTN_START_GAME");
    PlayToFirstTurn();
}

TEST_F(OnlineTable, ALinkLostWhileSittingDownIsGivenUpOrMended) {
    peer.Tell("on 11351 drop");
    TapItem("KW_SITE_PANEL", 1);
    AnswerBox(kLinkLost, kCancel);
    ExpectMenuOrSiteTakesTouches();

    // The peer still drops the link at a request for a seat, so the second attempt fails like the
    // first.
    TapItem("KW_SITE_PANEL", 1);
    player->WaitFor("the box", [&] { return player->Box() != nullptr; });
    player->Photograph("online-link-lost");
    // This has to come before the answer to the box. Reconnecting asks for the seat again, and
    // under the old rule the link would be lost once more.
    peer.Tell("on 11351 serve");
    AnswerBox(kLinkLost, kReconnect);
    ArriveAtTable();
}

TEST_F(OnlineTable, ALinkLostInTheBiddingAndInThePlayLeadsBackToTheSameHand) {
    StartGame();
    PlayUntil("the bidding", [&] { return MustBid(*player); });
    LoseLinkAndReconnect();
    EXPECT_TRUE(MustBid(*player));

    // A deal gives 17 cards, or 20 to the one who wins the bidding, so a hand below 17 has already
    // been played from. The reconnection must then bring back what is left and not the cards as
    // dealt.
    PlayUntil("the play", [&] { return MustPlay(*player) && CardsIn(*player).size() < 17; });
    LoseLinkAndReconnect();
    EXPECT_TRUE(MustPlay(*player));
    player->Photograph("online-reconnected");
    ExpectOneGameFinished();
}

TEST_F(OnlineTable, ALinkLostUnderTheSettingsLeadsBackToTheTable) {
    StartGame();
    PlayToFirstTurn();
    player->Tap("KW_BTN_EXIT_MENU");
    player->Settle();
    Leave("KW_BTN_SET", SCENE_SET);
    // The link breaks while the settings cover the table. The helper finds the cards on the screen
    // again, so the reconnection must have led from the settings to the table.
    LoseLinkAndReconnect();
    ExpectOneGameFinished();
}

TEST_F(OnlineTable, WithTheServerGoneThePlayerCanStillLeave) {
    StartGame();
    PlayToFirstTurn();
    // The peer stops taking connections before it cuts the one it has. In the other order the
    // reconnection could still succeed, and the second box would not come.
    peer.Tell("shut");
    peer.Tell("drop");
    AnswerBox(kLinkLost, kReconnect);
    AnswerBox(kLinkLost, kCancel);
    EXPECT_EQ(player->Scene(), SCENE_SITE);
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(OnlineTable, AReconnectionSparesTheOfflineTable) {
    SitDown();
    Leave("KW_BACKLOGIN", SCENE_SITE);
    Leave("KW_BTN_BACK", SCENE_MAINMENU);
    GoToOfflineTable();
    player->Tap("KW_BTN_START_GAME");
    PlayToFirstTurn();
    // The offline hand is noted before the online link breaks and compared at the end, after a
    // whole visit to the online table.
    const auto hand = CardsIn(*player);

    peer.Tell("drop");
    AnswerBox(kLinkLost, kReconnect);
    // The box is answered at the offline table, yet the reconnection leads to the online one, so
    // the player has to walk back through the site and the menu.
    ArriveAtTable();
    Leave("KW_BACKLOGIN", SCENE_SITE);
    Leave("KW_BTN_BACK", SCENE_MAINMENU);
    GoToOfflineTable();
    EXPECT_THAT(CardsIn(*player), UnorderedElementsAreArray(hand));
    PlayToTheEnd();
}

TEST_F(OnlineTable, APlayerWhoDeclinesToReconnectCanLeaveTheDeadTable) {
    StartGame();
    PlayToFirstTurn();
    // An unreadable answer to the player's move counts as a lost link. The move is what provokes
    // it, so the rule is set before the turn is taken.
    peer.Tell("on 11201 garbage");
    TakeTurn(*player, press);
    AnswerBox(kLinkLost, kCancel);
    player->Tap("KW_BACKLOGIN");
    player->Settle();
    Leave("KW_MESSAGE_BOX_OK", SCENE_SITE);
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(OnlineTable, AGameThatEndedDuringTheBreakGivesWayToANewOne) {
    StartGame();
    PlayToFirstTurn();
    peer.Tell("drop");
    // The peer's time runs on while the link is down until the game is over there. This is
    // asserted before reconnecting, as otherwise the player would just return to a running game.
    ASSERT_EQ(peer.Tell("advance 900").gamesEnded, 1);
    AnswerBox(kLinkLost, kReconnect);
    // With no game to return to, the player passes through the site and is seated from there
    // without a tap.
    player->WaitForScene(SCENE_SITE);
    ArriveAtTable();
    EXPECT_EQ(player->Reads("KW_PLAYER_SCORE_1"), "积分:" + std::to_string(peer.Ask().score));

    // The count already stood at 1 for the game that ended in the break, yet 1 is expected after
    // the first new game and 2 after the second: it has to have started over with the
    // reconnection.
    for (int game = 1; game <= 2; ++game) {
        player->Tap("KW_BTN_START_GAME");
        PlayToFirstTurn();
        PlayToTheEnd();
        EXPECT_EQ(peer.Ask().gamesEnded, game);
    }
}

TEST_F(OnlineTable, ALinkLostUnderTheStoreLeadsToATable) {
    SitDown();
    Leave("KW_BACKLOGIN", SCENE_SITE);
    Leave("KW_BTN_STORE", SCENE_STORE);
    peer.Tell("drop");
    AnswerBox(kLinkLost, kReconnect);
    ArriveAtTable();
    Leave("KW_BACKLOGIN", SCENE_SITE);
    ExpectMenuOrSiteTakesTouches();
}
