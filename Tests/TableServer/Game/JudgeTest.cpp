// The parts of the judges that a Dou Di Zhu game never reaches.
#include <gmock/gmock.h>

#include "CardRules/Data/RunData.h"
#include "CardRules/Rules/CardRuleEx.h"
#include "TableServer/Logic/Judges/SRunJudge.h"

namespace {

// Drives the judge directly, with no table or users, so a test can set up seat counts and hands
// that a normal game does not have.
class Judge : public testing::Test {
protected:
    void Create(short seats) {
        // The judge must exist, know its seats and have its rules before startgame runs.
        judge.oncreate();
        judge.set_max_player(seats);
        RegisterDouDiZhuRules(*judge.getrr());
        judge.startgame();
    }

    void StartPlay(const std::vector<CardList>& hands) {
        Create(static_cast<short>(hands.size()));
        for (short seat = 0; seat < judge.get_max_player(); ++seat) Data().sethands(seat, hands[seat]);
        // Hands and step are in place before play is started on them.
        Data().set_game_step_id(kStepPlayCard);
        judge.start_play_card();
    }

    JudgeResult PlaySingle(short seat, CardByte card) {
        TCARDCOMB comb;
        // The rules turn the card into a combination, which takes another path through the judge
        // than a plain list of cards does.
        judge.getrr()->test_max_card_comb({card}, comb);
        return judge.play(seat, comb);
    }

    CRunData& Data() { return *judge.getrd(); }

    CSRunJudge judge;
};

TEST_F(Judge, SpecifiedCardsAreDealtFirst) {
    Create(3);
    Data().setspecfs(1, {kBigJokerCard, kSmallJokerCard});
    judge.takefirst();
    // Three hands of 17 and three base cards make 54, so no card is left over.
    ASSERT_EQ(Data().counthands(1), 17);
    EXPECT_EQ(Data().gethands(1)[0], kBigJokerCard);
    EXPECT_EQ(Data().gethands(1)[1], kSmallJokerCard);
    EXPECT_EQ(Data().countbases(), 3);
    EXPECT_EQ(Data().countcards(), 0);
}

TEST_F(Judge, CardLevelPlaySkipsSeatsWithoutCards) {
    StartPlay({{3, 4}, {}, {5}});
    EXPECT_EQ(judge.play(0, CardList{5}), kJudgeCardsNotHeld);
    EXPECT_EQ(judge.play(0, CardList{3}), kJudgeAccepted);
    // Seat 1 holds nothing, so the turn goes from 0 to 2.
    EXPECT_EQ(Data().get_now_player(), 2);
}

TEST_F(Judge, InTeamPlayThePartnerInheritsTheLeadAndTheGameGoesOnUntilATeamIsOut) {
    StartPlay({{13}, {4, 5}, {6}, {7, 8}});
    // A jump of 2 among four seats pairs seat 0 with 2 and seat 1 with 3.
    Data().set_follow_jump(2);
    Data().set_coop_jump(2);
    ASSERT_EQ(PlaySingle(0, 13), kJudgeAccepted);
    EXPECT_FALSE(judge.can_end_game());

    for (short seat = 1; seat <= 3; ++seat) ASSERT_EQ(judge.cancel(seat), kJudgeAccepted);
    // Seat 0 went out with its last card and cannot lead again, so after three passes the lead is
    // its partner's, who may not pass. Playing the 6 makes seat 2 the second to finish, and its
    // team is out.
    EXPECT_EQ(judge.cancel(2), kJudgeLeaderMustPlay);
    ASSERT_EQ(PlaySingle(2, 6), kJudgeAccepted);
    EXPECT_EQ(Data().get_finish_idx(2), 2);
    EXPECT_TRUE(judge.can_end_game());
}

}  // namespace
