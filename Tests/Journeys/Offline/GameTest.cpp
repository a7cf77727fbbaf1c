#include "OfflineJourney.h"

namespace {

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

class OfflineGame : public OfflineJourney {
protected:
    using Scores = std::array<long long, 3>;

    // As the server has booked them, by place on the screen.
    Scores Booked() const {
        Scores scores{};
        for (short place = 0; place < 3; ++place) scores[place] = TableOf(*player).GetPlayerByLocal(place)->getPlayTypeScore();
        return scores;
    }

    void ExpectResultToMatchTheBooks(const Scores& before) {
        player->Settle();
        const Scores after = Booked();
        EXPECT_NE(after, before);
        for (short place = 0; place < 3; ++place) {
            const std::string suffix = std::to_string(place);
            EXPECT_EQ(player->Reads("EndPlayerScore_" + suffix), std::to_string(after[place] - before[place]));
            EXPECT_EQ(player->Reads("EndPlayerName_" + suffix), TableOf(*player).GetPlayerByLocal(place)->getNickName());
            EXPECT_EQ(player->Reads("KW_PLAYER_SCORE_" + suffix), "积分:" + std::to_string(after[place]));
        }
        EXPECT_EQ(player->Reads("GameTotalMult"), "×" + std::to_string(TableOf(*player).Logic().CalAllMult()));
    }

    void ExpectAFreshDeal() {
        player->WaitFor("the user's bid", [&] { return MustBid(*player); });
        EXPECT_TRUE(player->Sees(kHand));
        EXPECT_THAT(CardsIn(*player), SizeIs(17));
        EXPECT_THAT(CardsIn(*player), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(54))));
        EXPECT_FALSE(player->Sees("KW_BTN_START_GAME"));
        EXPECT_FALSE(player->Sees(kResultPanel));
    }
};

TEST_F(OfflineGame, PlayedByHintsToTheResultAndThenAgain) {
    player.emplace();
    player->Settle();
    player->Photograph("menu");
    GoToOfflineTable(*player);
    player->Photograph("table-1-waiting");

    Scores before = Booked();
    player->Tap("KW_BTN_START_GAME");
    player->Step(kFramesASecond / 2);
    player->Photograph("table-2-deal");
    ExpectAFreshDeal();
    player->Photograph("table-3-bid");
    PlayUntil(*player, "a turn to play", [&] { return MustPlay(*player); });
    player->Settle();
    player->Photograph("table-4-first-turn");
    PlayUntil(*player, "the middle of the game", [&] { return MustPlay(*player) && CardsIn(*player).size() < 14; });
    player->Settle();
    player->Photograph("table-5-play");
    PlayToTheResult(*player);
    ExpectResultToMatchTheBooks(before);
    player->Photograph("table-6-result");
    EXPECT_TRUE(Heard("snd_m_") && Heard("snd_w_") && Heard("sndWin"));

    before = Booked();
    player->Tap("KW_BTN_START_GAME");
    ExpectAFreshDeal();
    PlayToTheResult(*player);
    ExpectResultToMatchTheBooks(before);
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
    for (int game = 0; game < 2; ++game) {
        const Scores before = Booked();
        ExpectAFreshDeal();
        PlayToTheResult(*player);
        ExpectResultToMatchTheBooks(before);
    }
}

TEST_F(OfflineGame, LeftAloneItFallsToTrustAndEnds) {
    SitDown();
    const Scores before = Booked();
    player->Tap("KW_BTN_START_GAME");
    player->WaitFor("KW_TRUST_PANEL");
    player->Photograph("table-trust");
    player->WaitFor("the result", [&] { return player->Sees(kResultPanel); }, 600);
    ExpectResultToMatchTheBooks(before);
    EXPECT_FALSE(player->Sees("KW_TRUST_PANEL"));
}

TEST_F(OfflineGame, TrustPlaysUntilItIsTakenBack) {
    StartPlaying();
    const std::size_t held = CardsIn(*player).size();
    player->Tap("KW_BTN_TRUST");
    player->WaitFor("a play by the robot", [&] { return CardsIn(*player).size() < held; });
    player->Tap("KW_BTN_NOT_TRUST");

    player->WaitFor("the next turn", [&] { return MustPlay(*player); });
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

    player->Tap(PixelOfCard(*player, 19));
    EXPECT_THAT(RaisedCards(*player), testing::ElementsAre(hand.back()));
    player->Tap("KW_BTN_PLAY_CARD");
    player->Step(kFramesASecond / 2);
    EXPECT_THAT(CardsIn(*player, "KW_OUT_CARDS_1"), testing::ElementsAre(hand.back()));
    EXPECT_THAT(CardsIn(*player), testing::ElementsAreArray(hand.begin(), hand.end() - 1));
}

TEST_F(OfflineGame, LeavingAndReturningFindsTheSameHand) {
    StartPlaying();
    const std::vector<BYTE> hand = CardsIn(*player);
    const Scores before = Booked();

    player->Tap("KW_BACKLOGIN");
    player->WaitForScene(SCENE_MAINMENU);
    player->Step(60 * kFramesASecond);
    GoToOfflineTable(*player);

    EXPECT_EQ(CardsIn(*player), hand);
    PlayToTheResult(*player);
    ExpectResultToMatchTheBooks(before);
}

}  // namespace
