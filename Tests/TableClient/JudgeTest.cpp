// What the client's judge allows, and how it moves the turn.
#include <gtest/gtest.h>

#include <memory>

#include "CardRules/TestCards.h"
#include "TableClient/Logic/Judges/CCCardJudgeEx.h"
#include "TableServer/Logic/GameTerms.h"

using testcards::Cards;
using enum Verdict;

namespace {

// Puts three seats at a running play step, each with five face-down cards and the power both to
// pass and to play, so that a test changes just the one condition it is about. The hands are set
// after startgame, because starting a game empties them.
struct Judge : testing::Test {
    Judge() {
        judge.set_max_player(kSeatCount);
        RegisterDouDiZhuRules(*judge.getrr());
        judge.startgame();
        data.set_game_step_id(kStepPlayCard);
        for (short seat = 0; seat < kSeatCount; ++seat) {
            data.sethands(seat, CardList(5, CARDINDEX_BACKFACES));
            data.setpower(seat, kPowerPass | kPowerPlay);
        }
    }

    // The previous player, then the current one. Equal values mean that the seat leads and has
    // nothing to beat.
    std::pair<short, short> Turn() const { return {data.get_pre_player(), data.get_now_player()}; }
    std::size_t CardsOut(short seat) const {
        TCARDCOMB out;
        data.getouts(seat, out);
        return out.cards.size();
    }

    // Members are initialised in the order of their declaration, and both references point into
    // what owner holds, so owner has to stay first.
    std::unique_ptr<CCCardJudge> owner{CCCardJudge::create_card_judge()};
    CCRunJudge& judge = dynamic_cast<CCRunJudge&>(*owner);
    CCardDataEx& data = dynamic_cast<CCardDataEx&>(*judge.getrd());
    testcards::DouDiZhuRule rule;
};

TEST_F(Judge, EachRefusalHasItsCode) {
    ASSERT_EQ(judge.play(0, rule.Read("88")), Allowed);
    EXPECT_EQ(judge.canout(1, rule.Read("99")), Allowed);
    EXPECT_EQ(judge.canout(1, rule.Read("77")), TooLow);
    EXPECT_EQ(judge.canout(1, TCARDCOMB{}), BadSeatOrNoCards);
    EXPECT_EQ(judge.canout(3, rule.Read("99")), BadSeatOrNoCards);
    TCARDCOMB reading;
    EXPECT_EQ(judge.canout(1, Cards("9T"), reading), NoCombination);

    // One power is taken away at a time: first seat 1 may not pass, then it may not play. For the
    // same two nines the overload with a single reading answers NoPower, while the one that fills
    // a list answers NoCombination.
    data.setpower(1, kPowerPlay);
    EXPECT_EQ(judge.judgecancel(1), NoPower);
    data.setpower(1, kPowerPass);
    EXPECT_EQ(judge.canout(1, Cards("99"), reading), NoPower);
    CombList readings;
    EXPECT_EQ(judge.canout(1, Cards("99"), readings), NoCombination);
    judge.endgame();
    EXPECT_EQ(judge.judgecancel(1), WrongStep);
}

// With a limit of one bomb, seat 0 has its m_bCallPoint set and has used one, so it is refused.
// Seat 1 has used one without the mark, and seat 2 has the mark but used none. Three fives are no
// bomb and stay allowed even for seat 0.
TEST_F(Judge, OnlyASeatThatHasUsedUpItsBombsIsRefusedOne) {
    data.m_nKillingBombMaxNum = 1;
    data.m_nBombCount = {1, 1, 0};
    data.m_bCallPoint = {1, 0, 1};
    EXPECT_EQ(judge.canout(0, rule.Read("5555")), NoPower);
    EXPECT_EQ(judge.canout(0, rule.Read("555")), Allowed);
    EXPECT_EQ(judge.canout(1, rule.Read("5555")), Allowed);
    EXPECT_EQ(judge.canout(2, rule.Read("5555")), Allowed);
}

TEST_F(Judge, AHiddenHandLosesOneBackForEachCardAndCannotOverdraw) {
    EXPECT_EQ(judge.play(0, rule.Read("333")), Allowed);
    EXPECT_EQ(data.counthands(0), 2);
    // Six cards against five backs: the refused play must leave the hand, the table and the turn
    // as they were.
    EXPECT_EQ(judge.play(1, rule.Read("444555")), TooFewCards);
    EXPECT_EQ(data.counthands(1), 5);
    EXPECT_EQ(CardsOut(1), 0U);
    EXPECT_EQ(Turn(), (std::pair<short, short>{0, 1}));
}

TEST_F(Judge, TwoPassesClearTheTableForTheLastPlayer) {
    judge.play(0, rule.Read("K"));
    judge.cancel(1);
    EXPECT_TRUE(data.getcancel(1));
    EXPECT_EQ(judge.canout(2, rule.Read("3")), TooLow);
    judge.cancel(2);
    // Seat 0 is now both previous and current player, so the three that was too low for seat 2
    // against the king may lead.
    EXPECT_EQ(Turn(), (std::pair<short, short>{0, 0}));
    EXPECT_FALSE(data.getcancel(1) || data.getcancel(2));
    EXPECT_EQ(judge.canout(0, rule.Read("3")), Allowed);
}

// Seat 0 plays its last five cards. After two passes the lead would be its own, but it goes on to
// seat 1. Later seat 2 plays and the turn again steps over seat 0, straight to seat 1.
TEST_F(Judge, TheTurnSkipsASeatWithoutCardsWhoseLeadPassesOn) {
    data.set_follow_jump(1);
    judge.play(0, rule.Read("34567"));
    judge.cancel(1);
    judge.cancel(2);
    EXPECT_EQ(Turn(), (std::pair<short, short>{1, 1}));
    EXPECT_EQ(CardsOut(0), 0U);

    judge.play(1, rule.Read("3"));
    judge.play(2, rule.Read("4"));
    EXPECT_EQ(Turn(), (std::pair<short, short>{2, 1}));
}

TEST_F(Judge, ANewGameForgetsTheLastOne) {
    judge.play(0, rule.Read("K"));
    judge.cancel(1);
    data.m_nBombMult = data.m_nPointMult = data.m_nSpecBaseMult = 4;
    judge.startgame();
    EXPECT_EQ(data.m_nBombMult * data.m_nPointMult * data.m_nSpecBaseMult, 1);
    // The fixture's constructor started the first game, so this one is the second.
    EXPECT_EQ(data.getpan(), 2);
    EXPECT_EQ(CardsOut(0) + data.counthands(0) + data.get_out_num(0), 0U);
    EXPECT_FALSE(data.getcancel(1));
}

}  // namespace
