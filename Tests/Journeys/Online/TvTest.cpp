// The start from a TV's launcher, with nothing but a remote control.
#include "Library/DRQ/Layout/uiTVTool.h"
#include "OnlineJourney.h"

using namespace engine::key;

namespace {

// Drives the journeys with keys alone. Moves go through MoveTo and Choose, which end in Key, so
// that each key press is also a check that the player can see where the focus is.
class Tv : public OnlineJourney {
protected:
    Tv() {
        // The helpers that play a game take their button presses from `press`, so replacing it
        // here makes them use the remote instead of touches.
        press = [this](const std::string& key) { Choose(key); };
    }

    // The navigator is reached through the button KW_BACKLOGIN, so this works just on screens that
    // have it. A control of another type makes the cast throw.
    uiTVTool& Navigator() const {
        return dynamic_cast<uiTVTool&>(*dynamic_cast<CBinder&>(player->Get("KW_BACKLOGIN")).GetTVTool());
    }

    uiPlayCards& Hand() const { return player->Get<uiPlayCards>(support::kHand); }

    // A ring marks a button; in the hand a card glows instead.
    void Key(int key) {
        player->Key(key);
        player->Step();
        // The key may have ended the app, as the last Choose of a journey does, and then there is
        // no focus left to look for.
        if (player->HasEnded()) return;
        const bool inHand = Navigator().GetKeyFocusGui() == &Hand() && Hand().CountCards() > 0;
        EXPECT_TRUE(inHand || player->IsShown(Navigator().GetCircleFocusGui())) << "the focus is not to be seen";
    }

    // Searches row by row.
    void MoveTo(const std::string& key) {
        // The search starts from the present focus, looks before each step, and goes six places to
        // the right before it goes down a row. After 5 times 6 looks, 30 in all, it gives up by
        // throwing.
        constexpr int kMostRows = 5;
        constexpr int kLongestRow = 6;
        const auto arrived = [&] { return Navigator().GetKeyFocusGui() == player->Find(key); };
        for (int row = 0; row < kMostRows; ++row, Key(kDown)) {
            for (int place = 0; place < kLongestRow; ++place, Key(kRight)) {
                if (arrived()) return;
            }
        }
        throw support::PlayerStuck("the arrows do not reach " + key);
    }

    void Choose(const std::string& key) {
        MoveTo(key);
        Key(kEnter);
    }
};

}  // namespace

TEST_F(Tv, AWholeGameIsPlayedWithTheRemoteAndLeavingEndsTheApp) {
    Launch({.width = 1280, .height = 720, .tvFile = peer.TvFile()});
    EXPECT_EQ(player->Scene(), SCENE_SITE);
    EXPECT_TRUE(player->Sees("KW_MSGBOX_ENTER"));
    player->Photograph("tv-start");
    ArriveAtTable();
    EXPECT_EQ(peer.Ask().user, "television");
    player->Photograph("tv-table");
    Choose("KW_BTN_START_GAME");

    PlayToFirstTurn();
    MoveTo(support::kHand);
    Key(kLeft);
    Key(kLeft);
    Key(kLeft);
    player->Settle();
    player->Photograph("tv-hand");
    Key(kEnter);
    EXPECT_EQ(Hand().CountCheckedCards(), 1U);
    Choose("KW_BTN_RE_CHOOSE");
    EXPECT_EQ(Hand().CountCheckedCards(), 0U);

    // Two presses of Back must leave no box open, or the rest of the game would be played
    // underneath it.
    Key(kBack);
    Key(kBack);
    EXPECT_FALSE(player->Box());
    PlayToTheEnd();
    player->Photograph("tv-result");
    EXPECT_EQ(peer.Ask().gamesEnded, 1);
    Choose("EndBtnClose");
    Choose("KW_BACKLOGIN");
    EXPECT_TRUE(player->HasEnded());
}

TEST_F(Tv, ALostLinkIsMendedAndTheGameLeftWithTheRemote) {
    Launch({.tvFile = peer.TvFile()});
    ArriveAtTable();
    Choose("KW_BTN_START_GAME");
    PlayToFirstTurn();

    const auto hand = peer.Tell("drop").hand;
    player->WaitFor("the box", [&] { return player->Box() != nullptr; });
    // The key goes to the player directly, without the focus check of this class's Key. Enter
    // alone must choose to reconnect, as the wait for the table shows.
    player->Key(kEnter);
    player->WaitFor("the table again", [&] { return peer.Ask().atTable && MustPlay(*player); });
    EXPECT_THAT(CardsIn(*player), testing::UnorderedElementsAreArray(hand));
    TakeTurn(*player, press);
    player->WaitFor("the move", [&] { return !peer.Ask().playersTurn; });

    Choose("KW_BACKLOGIN");
    player->Settle();
    player->Photograph("tv-leaving");
    Choose("KW_MESSAGE_BOX_OK");
    EXPECT_TRUE(player->HasEnded());
}

TEST_F(Tv, WithoutAServerThePlayerIsToldAndCanQuit) {
    peer.Tell("shut");
    Launch({.tvFile = peer.TvFile()});
    player->WaitFor("the box", [&] { return player->Box() != nullptr; });
    // One step to the right leaves the choice to reconnect, and Enter then declines it.
    player->Key(kRight);
    player->Key(kEnter);
    player->Settle();
    EXPECT_FALSE(player->Sees("KW_MSGBOX_ENTER"));
    player->Photograph("tv-no-server");
    player->Key(kBack);
    player->Key(kEnter);
    player->Step();
    EXPECT_TRUE(player->HasEnded());
}
