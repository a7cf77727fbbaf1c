/*
 * Checks how cards fly between two rows: which card leaves, when it lands, what the rows hold
 * afterwards and when the end is reported. A test builds the rows, fills one, orders a flight with
 * an id, then steps frames and compares ids, card values, columns and pixels. Reading the reports
 * of a command takes them from the host, so EndsAfter sees just the ends since its previous call.
 * A single card lands in the tenth frame unless FlyRate says otherwise, and several frame counts
 * here rest on that.
 */
#include "DRQ/Widgets/CardStage.h"

using support::Report;
using support::Reports;

namespace {

class CardFlight : public CardStage {
protected:
    static void Fly(uiPlayCards* from, uiPlayCards* to, const CardList& cards, LONG id) {
        ASSERT_TRUE(from->FlyCards({cards, {}, {}, to, id}, kFlyPlain));
    }

    // Deals 3, 1, 4, 2 from the table into the hand, which sorts them.
    void Deal() {
        table->SetCards(CardList(4, CARDINDEX_BACKFACES), TRUE);
        // The second list gives each value its place in the sorted hand: 3 goes to index 2, 1 to
        // 0, 4 to 3 and 2 to 1. The table holds nothing but backs, and these fly as the four
        // values.
        ASSERT_TRUE(table->FlyCards({{3, 1, 4, 2}, {2, 0, 3, 1}, {}, hand, 7}, kFlySortedDeal));
    }

    // The ids of the flights that have ended after so many more frames.
    std::vector<UINT> EndsAfter(int frames) {
        Step(frames);
        std::vector<UINT> ids;
        for (const Report& report : TakeReports(UICMD_CARDS_FLY_END)) ids.push_back(report.l);
        return ids;
    }

    void WhenAFlightEnds(std::function<void()> handler) {
        // The flag is set before the handler runs, so a flight that the handler starts cannot call
        // it again, even one that ends at once.
        host->react = [handler, done = false](const Report& report) mutable {
            if (report.cmd == UICMD_CARDS_FLY_END && !std::exchange(done, true)) handler();
        };
    }
};
using Ids = std::vector<UINT>;

TEST_F(CardFlight, CardsLeaveInTurnFromWhereTheyWereAndReportOnce) {
    BuildRows("FlyMode='2'");
    hand->SetCards({1, 2, 2, 3, 4}, TRUE);
    // The tap checks the second 2. Of two equal cards the checked one flies, and the other stays
    // in the hand.
    Tap(Strip(hand, 2));
    const uiCard* checked = CardAt(hand, 2);
    const POINT start = CardAt(hand, 4)->GetWorldPos();
    Fly(hand, table, {2, 3, 4}, 7);
    EXPECT_EQ(CardAt(table, 0), checked);

    Step(3);
    EXPECT_EQ(CardAt(table, 2)->GetWorldPos(), start);
    EXPECT_EQ(EndsAfter(9), Ids{});
    // The last card was still at its start after frame 3, so its own ten frames end in frame 13 (3
    // + 9 + 1).
    EXPECT_EQ(EndsAfter(1), Ids{7});
    EXPECT_EQ(EndsAfter(60), Ids{});
    EXPECT_EQ(ValuesOf(hand), (CardList{1, 2}));
    EXPECT_EQ(CheckedOf(table), CardList{});
    EXPECT_EQ(BoxOf(ColorOf(4)), (RECT{340, 120, 390, 190}));
}

TEST_F(CardFlight, LaterOrderWaitsForTheCardsOfEarlierOnes) {
    BuildRows("FlyMode='1'");
    hand->SetCards(Sequence(5), TRUE);
    // Order 8 has no target: the 5 leaves the hand and no end is reported. Order 9 flies from the
    // hand to the hand, which puts the 3 behind the 4.
    hand->FlyCards({{{1, 2}, {}, {}, table, 7}, {{5}, {}, {}, nullptr, 8}, {{3}, {}, {}, hand, 9}}, kFlyPlain);
    EXPECT_EQ(EndsAfter(10), Ids{7});
    EXPECT_EQ(EndsAfter(60), Ids{9});
    EXPECT_EQ(ValuesOf(hand), (CardList{4, 3}));

    hand->SetFlyMode({});
    EXPECT_FALSE(hand->FlyCards({{4}, {}, {}, table, 7}, kFlyPlain));
}

TEST_F(CardFlight, HiddenCardTurnsOverWhenItLands) {
    BuildRows("", "FlyReal='0'");
    hand->SetCards({CARDINDEX_BACKFACES}, TRUE);
    Fly(hand, table, {9}, 7);
    Step(9);
    EXPECT_EQ(ValuesOf(table), CardList{CARDINDEX_BACKFACES});
    Step();
    EXPECT_EQ(ValuesOf(table), CardList{9});
}

TEST_F(CardFlight, CardTappedInFlightStillEndsIt) {
    BuildRows("", "FlyRate='30'");
    table->SetCards({1, 2}, TRUE);
    Fly(table, hand, {1, 2}, 7);
    Step(24);
    Tap(Middle(CardAt(hand, 1)));
    EXPECT_EQ(CheckedOf(hand), CardList{2});
    EXPECT_EQ(EndsAfter(60), Ids{7});
    // Column 1 lies at 20, and y is 0 instead of 20 because the card lands still checked, hence
    // raised.
    EXPECT_EQ(CardAt(hand, 1)->GetStartPos(), (POINT{20, 0}));
}

TEST_F(CardFlight, HandlerMayRefillTheRow) {
    BuildRows();
    hand->SetCards(Sequence(3), TRUE);
    WhenAFlightEnds([&] { table->SetCards({8, 9}, TRUE); });
    Fly(hand, table, {1, 2, 3}, 7);
    EXPECT_EQ(EndsAfter(60), Ids{7});
    EXPECT_EQ(ValuesOf(table), (CardList{8, 9}));
    EXPECT_EQ(ColumnsOf(table), (std::vector<LONG>{0, 20}));
}

TEST_F(CardFlight, HandlerMayStartTheNextFlight) {
    BuildRows();
    hand->SetCards(Sequence(4), TRUE);
    // Flight 8 starts inside the report of flight 7, so it is still in the air when the first ten
    // frames are over.
    WhenAFlightEnds([&] { Fly(hand, table, {2}, 8); });
    Fly(hand, table, {1}, 7);
    EXPECT_EQ(EndsAfter(10), Ids{7});
    EXPECT_EQ(EndsAfter(60), Ids{8});

    // A flight that overtakes another ends it at once.
    Fly(hand, table, {3}, 9);
    Fly(hand, table, {4}, 10);
    EXPECT_EQ(EndsAfter(0), Ids{9});
    EXPECT_EQ(EndsAfter(60), Ids{10});
}

TEST_F(CardFlight, FlightThatMovesNothingEndsAtOnce) {
    BuildRows("FlyRate='0'");
    // The hand is empty here. The order succeeds all the same and reports its end without a frame.
    Fly(hand, table, {1}, 7);
    EXPECT_EQ(EndsAfter(0), Ids{7});
    hand->SetCards({1}, TRUE);
    Fly(hand, table, {1}, 8);
    EXPECT_EQ(EndsAfter(0), Ids{8});
    EXPECT_EQ(CardAt(table, 0)->GetStartPos(), (POINT{0, 20}));
}

TEST_F(CardFlight, CardThatFadedOutShowsAgainWhenItFliesOn) {
    BuildRows("", "FlyStyle='3'");
    hand->SetCards({5}, TRUE);
    Fly(hand, table, {5}, 7);
    Step(20);
    EXPECT_EQ(BoxOf(ColorOf(5)), RECT{});
    Fly(table, hand, {5}, 8);
    Step(20);
    EXPECT_EQ(BoxOf(ColorOf(5)), (RECT{100, 420, 200, 560}));
}

TEST_F(CardFlight, SortedDealArrivesCardByCardAndThenGivesWayToPlainArrangements) {
    BuildRows();
    Deal();
    Step(14);
    EXPECT_EQ(TakeReports(UICMD_CARD_UP_STEP), (Reports{{"HAND", UICMD_CARD_UP_STEP, 0, 7}}));
    EXPECT_EQ(CardAt(hand, 3)->GetStartPosX(), 30);
    EXPECT_EQ(EndsAfter(35), Ids{});
    EXPECT_EQ(EndsAfter(60), Ids{7});
    EXPECT_EQ(TakeReports(UICMD_CARD_UP_STEP).size(), 3U);
    EXPECT_EQ(ValuesOf(hand), Sequence(4));
    EXPECT_EQ(ColumnsOf(hand), (std::vector<LONG>{0, 20, 40, 60}));

    hand->DeleteCards({2}, TRUE);
    Step(12);
    EXPECT_EQ(ColumnsOf(hand), (std::vector<LONG>{0, 20, 40}));
    Tap(Strip(hand, 2));
    EXPECT_EQ(TakeReports(UICMD_CARD_CLICK), (Reports{{"HAND", UICMD_CARD_CLICK, 2, 1}}));
}

TEST_F(CardFlight, DealThatIsCutShortLeavesASortedHandThatShows) {
    BuildRows("FlyStyle='2'");
    Deal();
    Step(20);
    hand->AddCard(5, TRUE);
    EXPECT_EQ(EndsAfter(60), Ids{7});
    // The sum of the colours' order and their exact values matters: a card out of place, hidden or
    // half faded would give another pixel.
    for (BYTE card = 1; card <= 5; ++card) EXPECT_EQ(PixelAt(Strip(hand, card - 1)), ColorOf(card));
}

}  // namespace
