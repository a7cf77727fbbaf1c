/*
 * Checks the table's card data through its own setters and getters, from invalid seats and dealing
 * order to walks round the table and resets. Each test starts from a fresh object set to three
 * seats, reached through its owning base pointer and through a reference to the derived type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CardRules/Data/CardDataEx.h"

namespace {

class TableData : public testing::Test {
protected:
    TableData() { data.set_max_player(3); }

    std::unique_ptr<CCardData> owner{CCardData::create_card_data()};
    // Must stay below owner: members are initialised in declaration order, and this one
    // dereferences it.
    CCardDataEx& data = dynamic_cast<CCardDataEx&>(*owner);
};

TEST_F(TableData, AnInvalidSeatStoresNothing) {
    for (const short seat : {-1, 3}) {
        data.sethands(seat, {1, 2});
        data.setouts(seat, CardList{1});
        data.settrust(seat, true);
        data.set_finish_idx(seat, 1);
        // A value no call here stores, so a refused read that still wrote would show.
        int bits = 7;
        EXPECT_FALSE(data.addhand(seat, 1));
        EXPECT_FALSE(data.addpower(seat, 1));
        EXPECT_FALSE(data.getpower(seat, bits));
        EXPECT_EQ(bits, 7);
        EXPECT_EQ(data.counthands(seat), 0);
    }
    EXPECT_TRUE(data.getcd()->players.empty());
    EXPECT_TRUE(data.getrd()->players.empty());
}

TEST_F(TableData, SpecifiedCardsAreDealtFirst) {
    data.setcards({1, 4, 7, 9});
    data.specify({9, 30, 4});
    // 30 is not in the deck and is passed over; the rest come off the back, 7 before 1, and 0
    // means none are left.
    for (const CardByte expected : {9, 4, 7, 1, 0}) EXPECT_EQ(data.popcard(), expected);
}

TEST_F(TableData, PowersAreBitSets) {
    data.addpower(1, 1);
    data.addpower(1, 2);
    data.delpower(1, 1);
    // 6 is 4 | 2 and only 2 is still held, so one shared bit is enough.
    EXPECT_TRUE(data.havepower(1, 6));
    EXPECT_FALSE(data.havepower(1, 1));
    data.clearpowers();
    EXPECT_FALSE(data.havepower(1, 6));
}

TEST_F(TableData, WalksRoundTheTableEndEvenFromAnInvalidSeat) {
    // Steps among seats 0 to 2 never meet 7 again, so the walk cannot rely on returning to its
    // start.
    EXPECT_EQ(data.nextplaying(7), 7);
    EXPECT_FALSE(data.is_between_seat(7, 8, 9));
    data.sethands(1, {5});
    EXPECT_EQ(data.nextplaying(2), 1);
    EXPECT_EQ(data.nextplaying(1), 1);
    EXPECT_TRUE(data.is_between_seat(2, 1, 0));
    EXPECT_FALSE(data.is_between_seat(0, 1, 2));
    EXPECT_FALSE(data.is_between_seat(0, 0, 0));
}

TEST_F(TableData, TeamsCountWhileAMemberHoldsCards) {
    data.set_coop_jump(2);
    EXPECT_EQ(data.get_have_card_group_cnt(), 3);
    data.set_max_player(4);
    data.sethands(2, {5});
    // Partners sit two apart: 3 + 2 wraps to 1 at four seats.
    EXPECT_EQ(data.nextcoop(3), 1);
    EXPECT_EQ(data.followseat(3), 3);
    EXPECT_EQ(data.get_have_card_group_cnt(), 1);
}

TEST_F(TableData, KnowsTheOrderOfGoingOut) {
    data.set_finish_idx(0, 2);
    data.set_finish_idx(2, 1);
    short seat = -1;
    EXPECT_FALSE(data.get_finish_seat(3, seat));
    EXPECT_TRUE(data.get_finish_seat(1, seat));
    EXPECT_EQ(seat, 2);
    EXPECT_EQ(data.countfinish(), 2);
}

TEST_F(TableData, ResettingABiddingStepLeavesTheOthers) {
    data.set_call_banker(1, 2);
    data.set_rob_banker(1, 2);
    data.set_now_player(2);
    data.reset_rob_banker();
    EXPECT_EQ(data.get_call_banker(1), 2);
    EXPECT_EQ(data.get_rob_banker(1), 0);
    // The reset also takes the turn back to 0.
    EXPECT_EQ(data.get_now_player(), 0);
}

TEST_F(TableData, ResetKeepsTheCardsButClearingASeatReachesBothLevels) {
    data.sethands(0, {5});
    data.setouts(0, CardList{6});
    data.setouts(0, TCARDCOMB{{6}, {6}, {}});
    data.addresult("a");
    data.addresult("b");
    EXPECT_EQ(data.getcd()->result, "a;b");

    owner->reset();
    data.reset();
    TCARDCOMB comb;
    data.getouts(0, comb);
    // Back to 4 from the fixture's 3, while the hand stays.
    EXPECT_EQ(data.get_max_player(), 4);
    EXPECT_EQ(data.counthands(0), 1);
    EXPECT_EQ(comb.cards, CardList{6});

    // Cleared through the base pointer, yet the combination read through the derived type must go
    // too.
    owner->clearouts(0);
    data.getouts(0, comb);
    EXPECT_EQ(data.countouts(0), 0);
    EXPECT_TRUE(comb.cards.empty());
}

}  // namespace
