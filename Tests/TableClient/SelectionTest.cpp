// Hints, and the cards that rise by themselves around those that the user taps.
#include "Library/DRQ/Cards/CardCommands.h"
#include "TableClient/TableStage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Selection : TableStage {
    // One tap on the hint button moves on by one hint, and the raised cards show which one it was.
    std::string NextHint() {
        Tap("KW_BTN_HINT_CARD");
        return Raised();
    }
    void TapTheCloth() { Tap(engine::Vec2{480, 240}); }
};

// The threes are too low for 88, so the round is 99, JJ, KK and then 99 again. After the fifth
// hint KK would be next, but the tap on the cloth puts the cards down and sends the round back to
// 99.
TEST_F(Selection, HintsGoRoundAndATapOnTheClothStartsThemAgain) {
    Follow("3399JJKK", "88");
    EXPECT_EQ(Raised(), "");
    for (const char* hint : {"99", "JJ", "KK", "99", "JJ"}) EXPECT_EQ(NextHint(), hint);
    TapTheCloth();
    EXPECT_EQ(Raised(), "");
    EXPECT_EQ(NextHint(), "99");

    // The next turn has hints of its own.
    Receive(PlayOf(kMe, ""), PlayOf(kRight, "QQ"), PlayOf(kLeft, ""),
            msgPower{.seat = kMe, .power = kPowerPass | kPowerPlay});
    // Against queens just the kings are left. A list kept from the last turn would have offered
    // nines or jacks.
    EXPECT_EQ(NextHint(), "KK");
}

// Six is the highest card against a ten. With no hint to give, the hint button sends a pass and
// the buttons go away.
TEST_F(Selection, WithNothingBiggerTheSignShowsAndTheHintPasses) {
    Follow("3456", "T");
    Receive(msgPower{.seat = kMe, .power = kPowerPass | kPowerPlay});
    EXPECT_TRUE(Sees("KW_SIGN_NO_BIGGER"));
    Tap("KW_BTN_HINT_CARD");
    EXPECT_THAT(TakePlays(), ElementsAre(""));
    EXPECT_FALSE(Sees("KW_BTN_HINT_CARD"));
}

// Without a wish the nines would be the lowest answer to 88. Asking for the third jack must give a
// pair with that very card in it, not just any two jacks. A seat number past the last one gets no
// hint.
TEST_F(Selection, AHintCanBeAskedToHoldGivenCards) {
    Follow("3399JJJ", "88");
    const CardList lastJack = {testcards::Cards("JJJ").back()};
    CardList hint;
    ASSERT_TRUE(Logic().GetHintCards(kMe, lastJack, hint, TRUE));
    EXPECT_EQ(testcards::Letters(hint), "JJ");
    EXPECT_THAT(hint, testing::Contains(lastJack.front()));
    EXPECT_FALSE(Logic().GetHintCards(kSeatCount, {}, hint, TRUE));
}

TEST_F(Selection, TapsAreCompletedToAPlay) {
    // Each tap is a rank and the number of cards of that rank to skip, so {'5', 3} is the fourth
    // five. The last field is what stands raised after all taps.
    struct Case {
        const char* hand;
        const char* played;  // Nothing to follow is a lead.
        std::vector<std::pair<char, int>> taps;
        const char* raised;
    };
    // On a lead, two taps span a range: 4 and 8 raise 45678 with one of the two sixes, but 3 and 8
    // stay alone where the five is missing. When following, a tap is completed just to something
    // that wins: against 888KK a nine brings 999 and a four then makes 44999, while a five against
    // 888K stays single, as 555 is lower than 888.
    const Case cases[] = {
        {"35555K", "", {{'5', 0}, {'5', 3}}, "5555"},
        {"35555K", "", {{'5', 0}, {'5', 1}}, "55"},
        {"3456678K", "", {{'4', 0}, {'8', 0}}, "45678"},
        {"334455K", "", {{'5', 0}, {'3', 1}}, "334455"},
        {"34678K", "", {{'3', 0}, {'8', 0}}, "38"},
        {"3399JJ", "88", {{'9', 1}}, "99"},
        {"3399JJ", "88", {{'3', 0}}, "3"},
        {"44999J", "888KK", {{'9', 0}}, "999"},
        {"44999J", "888KK", {{'9', 0}, {'4', 0}}, "44999"},
        {"44555J", "888K", {{'5', 0}}, "5"},
    };
    for (const auto& [hand, played, taps, raised] : cases) {
        *played ? Follow(hand, played) : Lead(hand);
        for (const auto& [rank, skipped] : taps) TapCard(rank, skipped);
        EXPECT_EQ(Raised(), raised) << hand << " after " << played;
    }
}

TEST_F(Selection, AClickIsForgottenWithThePlayAndWithTheTable) {
    // The stale click would name the first card of the row, which by then is a five.
    Lead("3555A");
    TapCard('A');
    Tap("KW_BTN_PLAY_CARD");
    Receive(PlayOf(kMe, "A"), PlayOf(kRight, ""), PlayOf(kLeft, ""), msgPower{.seat = kMe, .power = kPowerPlay});
    Wait(2);
    TapCard('5', 2);
    EXPECT_EQ(Raised(), "5");

    // The last tap was on the third place of the row, and the new hand has sixes in its first
    // three places. A click remembered across the new game would raise all three instead of one.
    Lead("3666");
    TapCard('6', 0);
    EXPECT_EQ(Raised(), "6");
}

// The double click adds all sevens and leaves the raised three alone, whereas AutoCheckSame with
// TRUE puts the other cards down. AutoCheckFollowSame raises only as many as the play to beat has:
// two of the three kings against 55.
TEST_F(Selection, AWholeRankCanBeRaisedAtOnce) {
    Follow("3777KKK", "55");
    const CardByte seven = testcards::Cards("7").front();
    constexpr UINT kDoubleClick = 3;
    Logic().SetCheckedCards(kHand, testcards::Cards("3"));
    Report(kHand, UICMD_MOUSE_BUTTON, kDoubleClick, seven);
    EXPECT_EQ(Raised(), "3777");
    EXPECT_TRUE(Logic().AutoCheckSame(seven, TRUE));
    EXPECT_EQ(Raised(), "777");

    Logic().SetCheckedCards(kHand, testcards::Cards("K"));
    EXPECT_TRUE(Logic().AutoCheckFollowSame());
    EXPECT_EQ(Raised(), "KK");
}

// The twelve cards can be read as four triples in a row, or as three triples that carry the
// remaining three cards. With SetMaxOut(false) the client does not choose by itself, so
// DealPlayCard sends nothing until a reading is picked.
TEST_F(Selection, CardsWithSeveralReadingsCanBeOfferedInAList) {
    constexpr UINT kReadingPicked = 1121;
    Lead("333444555666");
    Logic().SetMaxOut(false);
    Logic().SetCheckedCards(kHand, testcards::Cards("333444555666"));
    Logic().DealPlayCard();
    EXPECT_THAT(TakePlays(), IsEmpty());
    CombList readings;
    Logic().GetCanOutCombs(readings);
    ASSERT_GE(readings.size(), 2U);
    ASSERT_NE(readings.front().type.id, readings.back().type.id);

    // The first pick lies one past the end of the list and must send nothing; the next is the last
    // valid index. That exactly one play is found below, with the last reading's type, covers
    // both.
    Report("KW_CARDS_LIST", kReadingPicked, static_cast<UINT>(readings.size()));
    Report("KW_CARDS_LIST", kReadingPicked, static_cast<UINT>(readings.size() - 1));
    const auto plays = TakeSent<msgPlayCard>();
    ASSERT_EQ(plays.size(), 1U);
    EXPECT_EQ(plays[0].type, readings.back().type.id);
}

}  // namespace
