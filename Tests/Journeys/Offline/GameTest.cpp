/*
 * Plays whole games at the offline table through the user interface and compares the result panel
 * with the results that the table sends. A tap placed between table and client stores the last
 * result and passes each message on. It has to be in place before the game whose result is
 * checked, and each check uses the stored result up. Other tests cover automatic start, trust, the
 * choice of cards and leaving the table in the middle of a turn.
 */
#include "OfflineJourney.h"
#include "Platform/Clock.h"
#include "TableClient/Host/Window/MainWnd.h"

namespace {

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

// Sits between the offline table and its client, and keeps the last result that passed.
class ResultTap : public IConsoleSender {
public:
    // Before the first game: the players sit down again.
    void Insert(MainWnd& client) {
        // SendMsg uses this pointer without a test, so it is set before the new console exists and
        // can send.
        m_client = &client;
        IConsoleClient::ReleaseConsoleClient(client.GetConsole());
        client.SetConsole(IConsoleClient::CreateConsoleClient(this, 0, false));
        client.UserEnter(false);
    }

    int SendMsg(int id, const char* data, int length) override {
        if (id == msgResult::kId) result = wire::Decode<msgResult>(data, length);
        return m_client->SendMsg(id, data, length);
    }

    std::optional<msgResult> result;

private:
    MainWnd* m_client = nullptr;
};

class OfflineGame : public OfflineJourney {
protected:
    // The console behind player sends through tap, and the members of this class are destroyed
    // before those of the base, so player is ended here while tap still exists.
    ~OfflineGame() override { player.reset(); }

    void TapTheLine() { tap.Insert(static_cast<MainWnd&>(*TableOf(*player).GetFrameworkInterface())); }

    void ExpectThePanelToShowTheResult() {
        player->Settle();
        // Takes the result out, so a later game that brings none makes value() throw instead of
        // being compared with old numbers.
        const msgResult result = std::exchange(tap.result, std::nullopt).value();
        for (short seat = 0; seat < 3; ++seat) {
            // The widgets are named by place on the user's screen, while names and scores go by
            // seat at the table, so each seat is mapped first.
            const std::string place = std::to_string(TableOf(*player).GetLocalBySeat(seat));
            EXPECT_EQ(player->Reads("EndPlayerName_" + place), "玩家" + std::to_string(seat) + "号");
            EXPECT_EQ(player->Reads("EndPlayerScore_" + place), std::to_string(result.scores[seat]));
        }
        int total = 1;
        for (const int multiple :
             {result.bomb, result.rob, result.open, result.spring, result.antiSpring, result.specBase}) {
            // A multiple of 0 counts as 1: 2, 0, 2, 0, 0 and 3 give 2 * 2 * 3 = 12, shown as ×12.
            total *= std::max(multiple, 1);
        }
        EXPECT_EQ(player->Reads("GameTotalMult"), "×" + std::to_string(total));
        EXPECT_EQ(player->Sees("EndSignDaFuXing"), result.bigFortune != 0);
    }

    void ExpectAFreshDeal() {
        player->WaitFor("the user's bid", [&] { return MustBid(*player); });
        EXPECT_TRUE(player->Sees(kHand));
        // 17 is the hand before the bidding is over; a user who wins the bank holds 20.
        EXPECT_THAT(CardsIn(*player), SizeIs(17));
        EXPECT_THAT(CardsIn(*player), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(54))));
        EXPECT_FALSE(player->Sees("KW_BTN_START_GAME"));
        EXPECT_FALSE(player->Sees(kResultPanel));
    }

    ResultTap tap;
};

TEST_F(OfflineGame, PlayedByHintsToTheResultAndThenAgain) {
    player.emplace();
    player->Settle();
    player->Photograph("menu");
    GoToOfflineTable(*player);
    player->Photograph("table-1-waiting");

    TapTheLine();
    player->Tap("KW_BTN_START_GAME");
    player->Step(kFramesASecond / 2);
    player->Photograph("table-2-deal");
    ExpectAFreshDeal();
    player->Photograph("table-3-bid");
    PlayUntil(*player, "a turn to play", [&] { return MustPlay(*player); });
    player->Settle();
    player->Photograph("table-4-first-turn");
    PlayUntil(*player, "a play to beat",
              [&] { return MustPlay(*player) && CardsIn(*player, "KW_OUT_CARDS_2").size() > 3; });
    player->Settle();
    player->Photograph("table-5-play");
    PlayToTheResult(*player);
    ExpectThePanelToShowTheResult();
    player->Photograph("table-6-result");
    EXPECT_TRUE(Heard("snd_m_") && Heard("snd_w_") && Heard("sndWin"));

    // The tap stays in the line between games, so the second result is caught without another
    // TapTheLine.
    player->Tap("KW_BTN_START_GAME");
    ExpectAFreshDeal();
    PlayToTheResult(*player);
    ExpectThePanelToShowTheResult();
    player->Tap("EndBtnClose");
    EXPECT_FALSE(player->Sees(kResultPanel));
    player->Photograph("table-7-hands-shown");
}

TEST_F(OfflineGame, AutoStartDealsEveryGameWithoutATap) {
    player.emplace();
    player->Tap("KW_BTN_SET");
    player->WaitForScene(SCENE_SET);
    player->Tap("KW_BTN_AUTO_START");
    player->Tap("KW_BTN_BACK");
    player->WaitForScene(SCENE_MAINMENU);

    GoToOfflineTable(*player);
    // The second round shows that a game also starts by itself after a result.
    for (int game = 0; game < 2; ++game) {
        ExpectAFreshDeal();
        PlayToTheResult(*player);
    }
}

TEST_F(OfflineGame, LeftAloneItFallsToTrustAndEnds) {
    SitDown();
    TapTheLine();
    player->Tap("KW_BTN_START_GAME");
    player->WaitFor("KW_TRUST_PANEL");
    player->Photograph("table-trust");
    player->WaitFor("the result", [&] { return player->Sees(kResultPanel); }, 600);
    ExpectThePanelToShowTheResult();
    EXPECT_FALSE(player->Sees("KW_TRUST_PANEL"));
}

TEST_F(OfflineGame, TrustPlaysUntilItIsTakenBack) {
    StartPlaying();
    const std::size_t held = CardsIn(*player).size();
    player->Tap("KW_BTN_TRUST");
    player->WaitFor("a play by the robot", [&] { return CardsIn(*player).size() < held; });
    player->Tap("KW_BTN_NOT_TRUST");

    player->WaitFor("the next turn", [&] { return MustPlay(*player); });
    // Five seconds pass without a move and the user is still on turn, so the robot no longer plays
    // for them.
    player->Step(5 * kFramesASecond);
    EXPECT_TRUE(MustPlay(*player));
    EXPECT_FALSE(player->Sees("KW_TRUST_PANEL"));
}

TEST_F(OfflineGame, CardsAreChosenByClickAndDragAndPlayedOpen) {
    StartPlaying();
    const std::vector<BYTE> hand = CardsIn(*player);
    ASSERT_THAT(hand, SizeIs(20)) << "the user should have won the bank";

    player->Drag(PixelOfCard(*player, 2), PixelOfCard(*player, 8));
    player->Settle();
    EXPECT_THAT(RaisedCards(*player), testing::Not(IsEmpty()));
    player->Photograph("table-dragged");
    player->Tap("KW_BTN_RE_CHOOSE");
    EXPECT_THAT(RaisedCards(*player), IsEmpty());
    player->Settle();

    player->Tap("KW_BTN_OPEN_CARD");
    player->Step(kFramesASecond / 2);
    player->Photograph("table-open-hand");
    EXPECT_FALSE(player->Sees("KW_BTN_OPEN_CARD"));

    // Index 19 is the last of the 20 cards, so the card played is hand.back() and the other 19
    // keep their order.
    player->Tap(PixelOfCard(*player, 19));
    EXPECT_THAT(RaisedCards(*player), testing::ElementsAre(hand.back()));
    player->Tap("KW_BTN_PLAY_CARD");
    player->Step(kFramesASecond / 2);
    EXPECT_THAT(CardsIn(*player, "KW_OUT_CARDS_1"), testing::ElementsAre(hand.back()));
    EXPECT_THAT(CardsIn(*player), testing::ElementsAreArray(hand.begin(), hand.end() - 1));
}

// The table counts a turn by the wall clock, which runs on while the user is at the menu.
TEST_F(OfflineGame, ReturningFindsTheSeatClockAtTheTimeThatTheTableHasLeft) {
    StartPlaying();
    const int before = SecondsOnClock(*player);
    // The ten seconds at the menu have to fit into the turn, or the table would play before the
    // user returns.
    ASSERT_GT(before, 12);
    const std::int64_t left = platform::Milliseconds();

    player->Tap("KW_BACKLOGIN");
    player->WaitForScene(SCENE_MAINMENU);
    player->Step(10 * kFramesASecond);
    GoToOfflineTable(*player);
    const auto away = static_cast<int>((platform::Milliseconds() - left) / 1000);
    // away is cut to whole seconds: with 25 before and 11.4 seconds gone, 14 is expected, and 1
    // either way covers the rounding.
    EXPECT_NEAR(SecondsOnClock(*player), before - away, 1);

    // The table plays for the user only when that clock has run out.
    int shown = SecondsOnClock(*player);
    for (int frame = 0; frame < 30 * kFramesASecond && MustPlay(*player); ++frame) {
        // Read before each step, so shown keeps the last value seen while the turn was still the
        // user's.
        shown = SecondsOnClock(*player);
        player->Step();
    }
    EXPECT_FALSE(MustPlay(*player));
    EXPECT_LE(shown, 1);
}

TEST_F(OfflineGame, LeavingAndReturningFindsTheSameHand) {
    StartPlaying();
    const std::vector<BYTE> hand = CardsIn(*player);

    player->Tap("KW_BACKLOGIN");
    player->WaitForScene(SCENE_MAINMENU);
    player->Step(5 * kFramesASecond);
    GoToOfflineTable(*player);

    EXPECT_EQ(CardsIn(*player), hand);
    // Finishing the game shows that the table still takes moves after the return, beyond showing
    // the old cards.
    PlayToTheResult(*player);
}

}  // namespace
