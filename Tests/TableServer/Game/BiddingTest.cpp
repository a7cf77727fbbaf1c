/*
 * Plays the bidding that settles the banker and the multiple, in both of its forms: calling and
 * then robbing, or calling points. RiggedGame deals hands the test can choose, and Bid gives the
 * answers in the order of turns. The results are read from the records sent to the users and from
 * the game's data. The last two tests look at what robots answer and what the base cards add.
 */
#include <gmock/gmock.h>

#include "TableServer/Game/RiggedGame.h"

namespace {

// In the first row seat 0 calls, seat 1 robs for 2, seat 2 declines and seat 0 robs back for 4, so
// seat 0 is banker at 4. With three robs in a row it is 2, 4, 8.
TEST(Bidding, LastRobberIsTheBankerAndEachRobDoubles) {
    const struct {
        std::initializer_list<int> answers;
        short banker;
        short robMultiple;
    } cases[] = {
        {{kBidYes, kBidYes, kBidNo, kBidYes}, 0, 4},  // The caller robs back.
        {{kBidYes, kBidYes, kBidYes, kBidNo}, 2, 4}, {{kBidYes, kBidYes, kBidYes, kBidYes}, 0, 8},
        {{kBidYes, kBidNo, kBidNo}, 0, 1},           // Unrobbed, the caller is not asked again.
        {{kBidNo, kBidYes, kBidYes, kBidNo}, 2, 2},  // Who would not call may not rob.
        {{kBidNo, kBidNo, kBidYes}, 2, 1},
    };
    for (const auto& each : cases) {
        // The pointer difference is the row's index, which a failure then names.
        SCOPED_TRACE(&each - cases);
        RiggedGame game;
        game.Start();
        for (const int answer : each.answers) {
            // Checked before each answer, so a bidding that ends too early fails instead of
            // swallowing the rest of the row.
            ASSERT_NE(game.table.Step(), kStepPlayCard);
            game.Bid({answer});
        }
        ASSERT_EQ(game.table.Step(), kStepPlayCard);
        EXPECT_EQ(game.users[1]->Last<msgBanker>()->seat, each.banker);
        EXPECT_EQ(game.users[1]->Last<msgAddBase>()->seat, each.banker);
        EXPECT_EQ(game.users[each.banker]->Last<msgPower>()->power, kPowerPlay | kPowerOpenHand);
        // The three base cards have joined the banker's hand by now.
        EXPECT_EQ(game.data.counthands(each.banker), 6);
        EXPECT_EQ(game.table.Cards().CalAllMult(), each.robMultiple);
    }
}

TEST(Bidding, AnswerOutOfTurnOrUnknownIsIgnored) {
    RiggedGame game;
    game.Start();
    game.ClearInboxes();
    // First seat 1 answers for itself out of turn, then it tries to answer for seat 0.
    game.table.Send(game.users[1], msgRespPower{{}, 1, kBidYes});
    game.table.Send(game.users[1], msgRespPower{{}, 0, kBidYes});
    // These come from the seat whose turn it is, yet none is a valid answer here: no answer, two
    // answers at once, and a points call in a game without points.
    game.Bid({kBidNone, kBidNo | kBidYes, kBidTwoPoints});
    EXPECT_THAT(game.users[0]->Ids(), testing::IsEmpty());
    EXPECT_EQ(game.data.get_now_player(), 0);
}

TEST(Bidding, WhenNobodyCallsItDealsAgainUpToTheLimitAndThenPicksTheFirstBidder) {
    RiggedGame game("NumNotCallStart=2");
    game.Start();
    game.Bid({kBidNo, kBidNo, kBidNo});
    // The two starts are the first deal and the one after three refusals.
    EXPECT_EQ(game.users[2]->All<msgStartGame>().size(), 2);
    EXPECT_EQ(game.users[2]->All<msgMessageBox>().size(), 1);

    // Seat 1 is not the seat that bid first above, so finding it as banker shows that the choice
    // follows the previous winner. The second round of refusals reaches the limit of 2, and play
    // begins instead of another deal.
    game.data.set_pre_winner(1);
    game.Wait(11);
    game.Bid({kBidNo, kBidNo, kBidNo});
    EXPECT_EQ(game.table.Step(), kStepPlayCard);
    EXPECT_EQ(game.users[2]->Last<msgBanker>()->seat, 1);
    EXPECT_EQ(game.users[2]->All<msgMessageBox>().size(), 2);
}

TEST(Bidding, PointsMustRiseAndTheHighestCallSetsTheMultiple) {
    const struct {
        std::initializer_list<int> answers;
        short banker;
        short multiple;
    } cases[] = {
        {{kBidOnePoint, kBidOnePoint /* refused */, kBidTwoPoints, kBidNo}, 1, 2},
        {{kBidNo, kBidThreePoints}, 1, 3},
        {{kBidNo, kBidNo, kBidOnePoint}, 2, 1},
        {{kBidNo, kBidNo, kBidNo}, 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        RiggedGame game;
        // Both switches are set before Start, so the whole bidding runs on points.
        game.table.Cards().set_can_call_point(true);
        game.table.Cards().set_can_rob_banker(false);
        game.Start();
        // In the first row seat 1 may not repeat the 1 of seat 0 and keeps its turn, then wins
        // with 2. A call of 3 cannot be beaten and ends the bidding after two answers. If nobody
        // calls, seat 0 becomes banker at 1.
        game.Bid(each.answers);
        ASSERT_EQ(game.table.Step(), kStepPlayCard);
        EXPECT_EQ(game.data.getbanker(), each.banker);
        EXPECT_EQ(game.users[0]->Last<msgMultData>()->value, each.multiple);
    }
}

TEST(Bidding, RobotCallsWithAFairHandAndRobsOnlyWithAStrongOne) {
    const struct {
        std::string_view hand;
        int points, call, rob;
    } cases[] = {
        {"AA3", kBidNo, kBidNo, kBidNo},
        {"22", kBidOnePoint, kBidYes, kBidNo},
        {"R2A", kBidTwoPoints, kBidYes, kBidNo},
        {"RB2", kBidThreePoints, kBidYes, kBidYes},
    };
    for (const auto& each : cases) {
        RiggedGame game;
        game.Start({.hands = {each.hand, "4", "5"}});
        msgRespPower points, call, rob;
        CSCardLogicEx& cards = game.table.Cards();
        // All three answers come from the same hand, without playing through the rounds they
        // belong to.
        ASSERT_TRUE(cards.RobotCallPoint(points) && cards.RobotCallBanker(call) && cards.RobotRobBanker(rob));
        EXPECT_THAT((std::array{points.answer, call.answer, rob.answer}),
                    testing::ElementsAre(each.points, each.call, each.rob))
            << each.hand;
    }
}

// Order does not matter, so 6, 5, 7 is a run. Cards 13 apart share a rank, as 5, 18 and 31 do; by
// the same count 12, 26 and 27 stand for 12, 13 and 1, and the 1 may follow the 13.
TEST(Bidding, SpecialBaseCardsMultiply) {
    const struct {
        CardList bases;
        int kind, multiple;
    } cases[] = {
        {{kBigJokerCard, kSmallJokerCard, 5}, kSpecBaseBigJoker, 2},
        {{6, 5, 7}, kSpecBaseStraightFlush, 5},
        {{1, 2, 3}, kSpecBaseFlush, 3},  // The two is in no straight.
        {{12, 26, 27}, kSpecBaseStraight, 3},
        {{5, 18, 31}, kSpecBaseThreeOfAKind, 3},
        {{kSmallJokerCard, 2, 14}, kSpecBaseNone, 1},
    };
    for (const auto& each : cases) {
        RiggedGame game("SpecBase=1");
        game.Start();
        // The bases are replaced after the deal but before a banker is settled, when they are
        // valued.
        game.data.setbases(each.bases);
        // One call and no rob leave the bidding at 1, so the total is the factor of the base cards
        // alone.
        game.Bid({kBidYes, kBidNo, kBidNo});
        // No record is sent when the cards are nothing special, and a default one then stands for
        // that kind.
        EXPECT_EQ(game.users[1]->Last<msgSpecBase>().value_or(msgSpecBase{}).kind, each.kind);
        EXPECT_EQ(game.table.Cards().CalAllMult(), each.multiple);
    }
}

}  // namespace
