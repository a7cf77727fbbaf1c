/*
 * Checks what a finished or abandoned game costs its players and how the stakes are set. A test
 * configures a RiggedGame through its string and, where needed, through LimitScores or direct
 * writes to the table's data. Scripted bids and plays then lead to a known end, and the amounts
 * are read from the result message or from the host's tallies. The default base score is 20;
 * before limits, gifts and fees a farmer's amount is the base times the multipliers, and the
 * banker's is twice that.
 */
#include <gmock/gmock.h>

#include "TableServer/Game/RiggedGame.h"

namespace {

using testing::ElementsAre;
using Amounts = CGameLogic::SeatAmounts;

// Short games without a spring, each ended by a three of a kind.
void BankerWins(RiggedGame& game) {
    // With kShortDeal seat 0 holds 3K555 as banker. Seat 1 answers the 3 with a 6, which rules out
    // a spring, then K goes unbeaten and 555 empties the banker's hand.
    game.Play({"3", "6", "", "K", "", "", "555"});
}

void FarmerWins(RiggedGame& game) {
    // Seat 1 holds 6777A: its A beats the banker's K, then 6 and 777 empty the hand. The banker
    // has played twice by then, so this is no anti-spring.
    game.Play({"3", "", "", "K", "A", "", "", "6", "", "", "777"});
}

// The bases go to seat 0 once it is the banker, which gives both sides a three of a kind to finish
// with.
const RiggedGame::Deal kShortDeal{.hands = {"3K", "6777A", "9T"}, .bases = "555"};

Amounts TallyAmounts(const RiggedGame& game) {
    const std::vector<TALLY>& tallies = game.table.lastTallies;
    return {tallies.at(0).scoreChange, tallies.at(1).scoreChange, tallies.at(2).scoreChange};
}

// Gives the seats their holdings and makes the host enforce them. The tests call it before the
// game starts, because the base score can depend on the poorest player.
void LimitScores(RiggedGame& game, const Amounts& owned) {
    game.table.limitsScores = true;
    for (short seat = 0; seat < kSeatCount; ++seat) game.users[seat]->score = owned[seat];
}

TEST(Scoring, BankerWinsTwiceWhatEachFarmerLoses) {
    RiggedGame game("SpecBase=1");
    game.Start(kShortDeal);
    // Three answers settle that seat 0 is the banker; the fourth is the banker's choice to play
    // with an open hand.
    game.Bid({kBidYes, kBidNo, kBidNo, kPowerOpenHand});
    BankerWins(game);

    // A farmer loses 20 * 2 for the open hand * 3 for the base bonus = 120, and the banker
    // collects that from both.
    EXPECT_EQ(game.Scores(), (Amounts{240, -120, -120}));
    EXPECT_EQ(TallyAmounts(game), game.Scores());
    const msgResult result = *game.users[1]->Last<msgResult>();
    EXPECT_THAT((std::array<int, 7>{result.callPoint, result.bomb, result.rob, result.open, result.spring,
                                    result.antiSpring, result.specBase}),
                ElementsAre(0, 1, 1, 2, 1, 1, 3));
    EXPECT_EQ(game.table.lastTallies[0].result, TALLY::kWin);
    EXPECT_EQ(game.table.lastTallies[2].result, TALLY::kLoss);
    EXPECT_EQ(game.table.lastTallies[0].detailFlag, 0);
}

TEST(Scoring, WinnerBidsFirstInTheNextGame) {
    RiggedGame game;
    game.StartPlay(kShortDeal);
    FarmerWins(game);
    // The next game is started by hand because RiggedGame::Start would make seat 0 the previous
    // winner again.
    for (const auto& user : game.users) game.table.Send(user, msgPlayerStart{});
    // Nobody sends msgEndWait here, so the table has to run out of patience before it moves on to
    // the bidding.
    game.Wait(11);
    EXPECT_EQ(game.table.Step(), kStepCallBanker);
    EXPECT_EQ(game.users[0]->Last<msgClock>()->seat, 1);
}

TEST(Scoring, SpringsBombsAndRocketsDouble) {
    RiggedGame game;
    game.StartPlay({.hands = {"333BR", "6", "9"}, .bases = "355"});
    // The bomb, the rocket and the spring double once each: 20 * 2 * 2 * 2 = 160. It is a spring
    // because neither farmer gets a card out.
    game.Play({"3333", "", "", "BR", "", "", "55"});
    EXPECT_EQ(game.Scores(), (Amounts{320, -160, -160}));
    EXPECT_EQ(game.users[0]->Last<msgResult>()->spring, 2);

    // The second game runs at the same table, so its result also shows that the doublings of the
    // first are gone: 20 * 2 = 40.
    game.StartPlay({.hands = {"3", "6", "9"}});
    // The banker still holds Q, A and 2 after its single play when seat 1 goes out, which makes an
    // anti-spring.
    game.Play({"3", "6"});
    EXPECT_EQ(game.Scores(), (Amounts{-80, 40, 40}));
    EXPECT_EQ(game.users[0]->Last<msgResult>()->antiSpring, 2);
}

TEST(Scoring, MultipleBeyondSixteenBitsStillPaysTheWinner) {
    RiggedGame game;
    game.StartPlay(kShortDeal);
    // Written after StartPlay so that starting the game cannot reset them. 4096 * 8 = 32768 is one
    // more than a signed 16-bit number holds, and 20 * 32768 = 655360.
    game.data.m_nBombMult = 4096;
    game.data.m_nRobMult = 8;
    BankerWins(game);
    EXPECT_EQ(game.Scores(), (Amounts{1310720, -655360, -655360}));
}

TEST(Scoring, TasksAndFortunesAreGiftsUnlessTheHostLimitsScores) {
    // Without a limit a task or fortune adds to one side and nobody pays for it: the task turns
    // seat 1's 120 into 240 while the banker still loses 240. Under a limit nobody loses more than
    // they own or wins more than they own, and bonuses merely shift the shares. A banker with 100
    // facing shares of 240 and 120 pays 66 and 33, rounded down, so 99 in total.
    const struct {
        const char* name;
        CardTypeId task;
        bool bigFortune;
        short smallFortuneSeat;
        std::optional<Amounts> owned;
        Amounts expected;
    } cases[] = {
        {"another task", cardtype::kBomb, false, -1, {}, {-240, 120, 120}},
        {"task", cardtype::kThree, false, -1, {}, {-240, 240, 120}},
        {"big fortune", 0, true, -1, {}, {0, 240, 240}},
        {"farmer's small fortune", 0, false, 2, {}, {-240, 120, 240}},
        {"banker's small fortune", 0, false, 0, {}, {0, 120, 120}},
        {"poor banker", 0, false, -1, Amounts{100, 900, 900}, {-100, 50, 50}},
        {"poor farmer", 0, false, -1, Amounts{900, 30, 900}, {-150, 30, 120}},
        {"task against a poor banker", cardtype::kThree, false, -1, Amounts{100, 900, 900}, {-99, 66, 33}},
        {"big fortune against a poor banker", 0, true, -1, Amounts{100, 900, 900}, {-100, 50, 50}},
    };
    for (const auto& each : cases) {
        RiggedGame game("BasePlayTypeScore=120");
        if (each.owned) LimitScores(game, *each.owned);
        game.StartPlay(kShortDeal);
        // The row's task and fortunes replace what the start of the game left in the data.
        // FarmerWins ends on 777, which completes a kThree task but not a kBomb one.
        game.data.m_nTaskType = static_cast<short>(each.task);
        game.data.m_bBigFort = each.bigFortune;
        game.data.m_bSmallFort = each.smallFortuneSeat >= 0;
        game.data.m_nSmallFortSeat = each.smallFortuneSeat;
        FarmerWins(game);
        EXPECT_EQ(game.Scores(), each.expected) << each.name;
        EXPECT_EQ(game.users[0]->Last<msgTaskFinish>().has_value(), each.task == cardtype::kThree) << each.name;
    }
}

TEST(Scoring, UnderALimitTheFeeIsChargedAndTheTalliesExplain) {
    RiggedGame game("ServicePayType=1;FixedServicePay=5;DoubleScoringBase=7");
    LimitScores(game, {1000, 15, 3});
    game.table.playType = CGameLogic::kDoubledScoringPlayType;
    game.StartPlay(kShortDeal);
    game.data.m_nTaskType = cardtype::kThree;
    BankerWins(game);

    // The fee of 5 is set aside before the stakes. Seat 1 can stake 15 - 5 = 10 and loses 15 with
    // the fee; seat 2 owns less than the fee, stakes nothing and loses its 3. The banker wins 10
    // and pays 5. The completed task adds nothing under the limit.
    EXPECT_EQ(game.Scores(), (Amounts{5, -15, -3}));
    const TALLY& banker = game.table.lastTallies.at(0);
    EXPECT_EQ(banker.servicePay, 5);
    EXPECT_EQ(banker.doubledScoring, 28);
    EXPECT_EQ(banker.detailFlag, '1');
    EXPECT_STREQ(banker.detail, "1000|5|20,1,,,完成|正常|");
    // Seat 2 lost no stake, only what it had towards the fee, so its tally is a draw.
    EXPECT_EQ(game.table.lastTallies.at(2).result, TALLY::kDraw);
}

TEST(Stakes, BaseScoreAndFeeFollowTheConfigurationAndThePoorestPlayer) {
    // ServicePayProp is in thousandths of the base, so a base of 900 capped at 600 gives 600 * 25
    // / 1000 = 15. BasePlayTypeScoreProp is in thousandths of the poorest holding, and the outcome
    // is rounded down: 2345678 * 100 / 1000 = 234567 becomes 234000. With BaseScoreType=3 the rows
    // at 999 and 1000 pin both sides of a step.
    const struct {
        const char* configuration;
        std::int64_t poorest;
        int base;
        std::int64_t pay;
    } cases[] = {
        {"", 5, 20, 0},
        {"BasePlayTypeScore=0;ServicePayType=1;FixedServicePay=0", 5, 0, 5},
        {"BasePlayTypeScore=-1;BaseScoreType=4;ServicePayProp=500", 5, 20, 0},
        {"BasePlayTypeScore=900;BasePlayTypeScoreMaxValue=600;ServicePayProp=25", 5, 600, 15},
        {"BaseScoreType=1", 5000, 1, 0},
        {"BaseScoreType=1;BasePlayTypeScoreProp=1000", 999, 990, 0},
        {"BaseScoreType=1;BasePlayTypeScoreProp=1000", 5555, 5500, 0},
        {"BaseScoreType=1;BasePlayTypeScoreProp=100", 2345678, 234000, 0},
        {"BaseScoreType=2", 25000, 30, 0},
        {"BaseScoreType=3;ServicePayType=2", 999, 20, 5},
        {"BaseScoreType=3;ServicePayType=2", 1000, 40, 10},
        {"BaseScoreType=3;ServicePayType=2;JuniorScore=0", 2000, 60, 15},
    };
    for (const auto& each : cases) {
        RiggedGame game(each.configuration);
        // A player who owns nothing does not count.
        LimitScores(game, {0, each.poorest, 9000000});
        game.Start();
        std::int64_t pay = 0;
        game.table.Logic().CalServicePay(pay);
        EXPECT_EQ(game.users[0]->Last<msgLogicData>()->basePoint, each.base) << each.configuration;
        EXPECT_EQ(pay, each.pay) << each.configuration;
    }
}

TEST(Stakes, HostMayChangeTheBaseScoreToAPositiveOne) {
    RiggedGame game;
    game.table.ServerCommand(SVRCMD_BASESCORE, "basescore=50");
    // The refused command comes second, so a base of 50 afterwards shows that it left the accepted
    // value alone.
    game.table.ServerCommand(SVRCMD_BASESCORE, "basescore=0");
    EXPECT_EQ(game.table.lastLogLine, "basescore错误:basescore=0");
    game.Start();
    EXPECT_EQ(game.users[0]->Last<msgLogicData>()->basePoint, 50);
}

TEST(Stakes, EnteringUserIsToldOfTheLimitAndTheRechargeLink) {
    const RiggedGame game("HaveRecharge=1;RechargeRichUrl=http://127.0.0.1/pay?;RechargeAreaID=7");
    EXPECT_TRUE(game.users[0]->Last<msgGameConfig>()->scoreMayBeNegative);
    const msgRechargeConfig recharge = *game.users[0]->Last<msgRechargeConfig>();
    EXPECT_TRUE(recharge.offered);
    EXPECT_STREQ(recharge.url, "http://127.0.0.1/pay?areaid=7&ptid=&uid=tester");
}

TEST(Escape, MoveFromInsideItsPacketsComesTooLate) {
    RiggedGame game;
    game.StartPlay({});
    game.table.deliversAtOnce = true;
    // Built while the game is still running, so the move itself is a valid one and its timing is
    // the one thing against it.
    const msgPlayCard play = game.PlayOf(0, "3");
    game.users[0]->onPacket = [&](const support::TablePacket& packet) {
        // The host delivers at once, so this move arrives while the table is still in the middle
        // of ending the game.
        if (packet.id == FWXY_ENDING) game.table.Send(game.users[0], play);
    };
    game.table.Leave(game.users[1]);
    EXPECT_FALSE(game.users[2]->Last<msgPlayCard>());
}

TEST(Escape, CostsByTheStageOfTheGameAndNeverPays) {
    // With a limit the others share what the escaper pays, and an odd point goes to the seat after
    // the escaper: 25 becomes 13 and 12. The fee of 5 is set aside first, so an escaper with 25
    // pays 20, one with 2 pays nothing, and a player with 15 receives at most 10. Without a limit
    // the others receive nothing.
    const struct {
        const char* name;
        std::initializer_list<int> bids;
        short escaper;
        std::optional<Amounts> owned;
        Amounts expected;
    } cases[] = {
        {"no limit", {kBidYes, kBidYes}, 2, {}, {0, 0, -500}},
        {"before any bid", {}, 0, Amounts{900, 900, 900}, {-100, 50, 50}},
        {"before there is a banker", {kBidNo}, 0, Amounts{900, 900, 900}, {-25, 13, 12}},
        {"farmer", {kBidYes, kBidNo, kBidNo}, 1, Amounts{900, 900, 900}, {12, -25, 13}},
        {"banker", {kBidYes, kBidNo, kBidNo}, 0, Amounts{900, 900, 900}, {-50, 25, 25}},
        {"poor escaper", {}, 0, Amounts{25, 900, 900}, {-20, 10, 10}},
        {"escaper below the fee", {}, 0, Amounts{2, 900, 900}, {0, 0, 0}},
        {"others below the fee or poor", {}, 0, Amounts{900, 2, 15}, {-10, 0, 10}},
    };
    for (const auto& each : cases) {
        RiggedGame game("BasePlayTypeScore=25;ServicePayType=1");
        if (each.owned) LimitScores(game, *each.owned);
        game.Start();
        game.Bid(each.bids);
        game.table.Leave(game.users[each.escaper]);

        EXPECT_EQ(TallyAmounts(game), each.expected) << each.name;
        // Leaving counts as an escape in the tally only if it cost something.
        EXPECT_EQ(game.table.lastTallies[each.escaper].result,
                  each.expected[each.escaper] < 0 ? TALLY::kEscaped : TALLY::kDraw);
        EXPECT_EQ(game.users[(each.escaper + 1) % kSeatCount]->Ids().back(), CARDXY_ENDGAME) << each.name;
        EXPECT_EQ(game.table.Step(), kStepNone);
    }
}

}  // namespace
