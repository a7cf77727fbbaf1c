/*
 * Checks a row of cards at rest and under the finger: how cards are placed, moved, tinted, pooled,
 * added and deleted, and how taps and drags check them. Tests fill a row through its public calls,
 * touch it at points taken from the cards' current rectangles, and read back values, columns,
 * pixels and host reports. Steps between an action and a check let moves and fades finish. An
 * unchecked card stands at y 20 and a checked one at y 0, which explains the 20 in many expected
 * heights.
 */
#include "DRQ/Widgets/CardStage.h"

using support::Reports;

namespace {

class CardRow : public CardStage {};

TEST_F(CardRow, MovesEaseInWholeStepsAndEndOnTheTarget) {
    BuildRows();
    hand->SetCards({1}, TRUE);
    uiCard* card = CardAt(hand, 0);
    // Each move covers 10 pixels in 4 frames. The even one passes 2.5, 5, 7.5 and 10, with halves
    // rounded up. The speeding one fits 10 * (k / 4)²: 0.625, 2.5, 5.625 and 10. The slowing one
    // mirrors it: 10 - 6, 10 - 3, 10 - 1, 10.
    const std::pair<BOOL (uiCard::*)(LONG, LONG, UINT, BOOL), std::vector<LONG>> moves[] = {
        {&uiCard::AutoMoveToEx, {3, 5, 8, 10}},
        {&uiCard::AutoSpeedUpMoveToEx, {1, 3, 6, 10}},
        {&uiCard::AutoSlowDownMoveToEx, {4, 7, 9, 10}}};
    for (const auto& [move, places] : moves) {
        card->SetStartPos(0, 0);
        (card->*move)(10, 0, 4, FALSE);
        for (const LONG x : places) {
            Step();
            EXPECT_EQ(card->GetStartPosX(), x);
        }
    }

    // A card that is sent back to where it stands does not go on to its old target.
    for (const BOOL append : {FALSE, TRUE}) {
        card->SmartMoveTo(200, 0, 5, FALSE);
        card->SmartMoveTo(10, 0, 5, append);
        // Twelve frames outlast both five-frame moves, even if they run one after the other.
        Step(12);
        EXPECT_EQ(card->GetStartPosX(), 10);
    }
}

TEST_F(CardRow, CardShowsItsByteUntintedAndRefusesOneBeyondTheBack) {
    BuildRows();
    hand->SetCards({7, 0}, TRUE);
    EXPECT_FALSE(CardAt(hand, 0)->SetCard(56));
    EXPECT_EQ(PixelAt(Strip(hand, 0)), ColorOf(7));
    // Byte 0 is drawn with the back's art, yet the row still returns it as 0.
    EXPECT_EQ(PixelAt(Strip(hand, 1)), ColorOf(CARDINDEX_BACKFACES));
    EXPECT_EQ(ValuesOf(hand), (CardList{7, 0}));
}

TEST_F(CardRow, FadingAWholeRowLeavesItsCardsTintsAlone) {
    BuildRows();
    hand->SetCards({7}, TRUE);
    hand->AutoFaceOut(5, 0, TRUE);
    Step(10);
    EXPECT_NE(PixelAt(Strip(hand, 0)), ColorOf(7));
    hand->AutoFaceIn(5, 0, TRUE);
    Step(10);
    EXPECT_EQ(PixelAt(Strip(hand, 0)), ColorOf(7));
    hand->SetCheckedCards({7});
    Step(10);
    EXPECT_NE(PixelAt(Strip(hand, 0)), ColorOf(7));
}

TEST_F(CardRow, RecycledCardComesBackAsNewInItsRowsArt) {
    BuildRows();
    hand->SetCards({7}, TRUE);
    uiCard* card = CardAt(hand, 0);
    hand->SetCheckedCards({7});
    card->SetSuitID(3);
    card->AutoFaceOut(5, 0);
    Step(10);
    card->SetRender(FALSE);
    EXPECT_EQ(hand->DeleteCheckedCards(TRUE), 1U);
    Step(2);

    ASSERT_TRUE(table->AddCard(9, TRUE));
    Step(12);
    // The checks below mean something only if the table got the very card that was left checked,
    // faded and hidden.
    ASSERT_EQ(CardAt(table, 0), card);
    EXPECT_FALSE(card->IsCheckedCard());
    EXPECT_EQ(card->GetSuitID(), 0);
    EXPECT_EQ(BoxOf(ColorOf(9)), (RECT{300, 120, 350, 190}));
}

TEST_F(CardRow, PoolKeepsACardThatNeverHadAParentAndKeepsItOnce) {
    const GuiPtr<uiCard> card = uiCard::GetOneCard();
    uiCard::RecycleOneCard(card);
    uiCard::RecycleOneCard(card);
    Step(2);
    ASSERT_TRUE(card);
    EXPECT_EQ(uiCard::GetOneCard(), card);
    // Had the second recycling stored the card again, two callers would now hold the same one.
    EXPECT_NE(uiCard::GetOneCard(), card);

    uiCard::RecycleOneCard(card);
    uiCard::ClearListCards();
    EXPECT_FALSE(card);
}

TEST_F(CardRow, FirstLineHoldsTheRemainder) {
    BuildRows("LineLimit='17'");
    hand->SetCards(Sequence(20), TRUE);
    // Of 20 cards, 20 - 17 = 3 go on the first line and 17 on the second, 16 pixels lower. The
    // full line sets the width: 16 steps of 20 plus one card of 100.
    EXPECT_EQ(hand->GetSize(), (SIZE{16 * 20 + 100, 16 + 140 + 20}));
    EXPECT_EQ(CardAt(hand, 2)->GetStartPos(), (POINT{40, 20}));
    EXPECT_EQ(CardAt(hand, 3)->GetStartPos(), (POINT{0, 36}));
    EXPECT_EQ(CardAt(hand, 19)->GetStartPos(), (POINT{320, 36}));

    table->SetCards(Sequence(5), TRUE);
    table->SetCards({1}, TRUE);
    EXPECT_EQ(table->GetSize(), (SIZE{50, 90}));
    EXPECT_EQ(CardAt(table, 0)->GetStartPosX(), 0);
}

TEST_F(CardRow, ShortHandSpreadsUpToTheMaximumSpacing) {
    BuildRows("LineLimit='17' MaxColsSpacing='40'", "MaxColsSpacing='40'");
    hand->SetCards(Sequence(10), TRUE);
    // A full line is 16 * 20 + 100 = 420 wide, so ten cards get (420 - 100) / 9 = 35 between them,
    // rounded down. Two cards would get 320 and are held to 40; being 140 wide together, they
    // start at (420 - 140) / 2 = 140.
    EXPECT_EQ(hand->GetColsSpacing(), 35U);
    hand->SetCards(Sequence(2), TRUE);
    EXPECT_EQ(ColumnsOf(hand), (std::vector<LONG>{140, 180}));
    EXPECT_EQ(hand->GetCardPosX(), 240);

    // Without a line limit there is no width to spread over.
    table->SetCards(Sequence(3), TRUE);
    EXPECT_EQ(ColumnsOf(table), (std::vector<LONG>{0, 20, 40}));
}

TEST_F(CardRow, GapSeparatesSuits) {
    BuildRows("LineLimit='17'");
    hand->SetCards(Sequence(5), FALSE);
    // The second list holds a suit for each card. It changes between index 1 and 2, so the third
    // card stands at 44 instead of 40.
    hand->SortUpCards({{}, {1, 1, 2, 2, 2}});
    hand->ArrangePositionByCards(TRUE, TRUE);
    EXPECT_EQ(ColumnsOf(hand), (std::vector<LONG>{0, 20, 44, 64, 84}));
}

// A sign stands for the gap after the card of that index: + is 20 + 6, - is 20 - 6. With card 9
// touched, the four gaps on either side of it widen; near an end fewer are left to widen. Each
// case has as many + as -, which keeps the row's width.
TEST_F(CardRow, LongHandWidensUnderTheFingerAndKeepsItsWidth) {
    BuildRows("WidenSpacing='6'");
    const struct {
        UINT touched;
        std::string gaps;
    } cases[] = {{9, "----.++++++++----"},
                 {1, "+++++.......-----"},
                 {16, "-----.......+++++"},
                 {5, "-++++++++.-------"},
                 {13, "--------.++++++++"}};
    for (const auto& [touched, expected] : cases) {
        hand->SetCards(Sequence(18), TRUE);
        const engine::Vec2 finger = Strip(hand, touched);
        Press(finger);
        // Read while the finger is still down, since the widening belongs to the touch.
        const std::vector<LONG> columns = ColumnsOf(hand);
        Release(finger);
        std::string gaps;
        for (std::size_t index = 1; index < columns.size(); ++index) {
            const LONG gap = columns[index] - columns[index - 1];
            gaps += gap == 26 ? '+' : gap == 14 ? '-' : '.';
        }
        EXPECT_EQ(gaps, expected) << touched;
    }
    hand->SetCards(Sequence(17), TRUE);
    Tap(Strip(hand, 8));
    EXPECT_EQ(ColumnsOf(hand)[8], 160);
}

TEST_F(CardRow, TapRaisesACardAndAnotherLowersIt) {
    BuildRows();
    hand->SetCards({5, 6, 7}, TRUE);
    Tap(Strip(hand, 1));
    EXPECT_EQ(CardAt(hand, 1)->GetStartPosY(), 0);
    EXPECT_EQ(TakeReports(UICMD_CARD_CLICK), (Reports{{"HAND", UICMD_CARD_CLICK, 1, 1}}));
    // This report carries the card's byte, 6, while the click report above carries its index, 1.
    EXPECT_EQ(TakeReports(UICMD_MOUSE_BUTTON), (Reports{{"HAND", UICMD_MOUSE_BUTTON, kMouseClick, 6}}));
    Step(10);
    EXPECT_NE(PixelAt(Strip(hand, 1)), ColorOf(6));

    Tap(Strip(hand, 1));
    EXPECT_EQ(CardAt(hand, 1)->GetStartPosY(), 20);
    EXPECT_EQ(TakeReports(UICMD_CARD_CLICK), (Reports{{"HAND", UICMD_CARD_CLICK, 1, 0}}));
    EXPECT_EQ(TakeReports(UICMD_CARDS_DRAG_CHECKED), Reports{});
}

TEST_F(CardRow, DragChecksARunAndUnchecksOneThatIsAllChecked) {
    BuildRows();
    for (const float scale : {1.0F, 0.75F}) {
        hand->SetScale(scale);
        hand->SetCards(Sequence(7), TRUE);
        hand->SetCheckedCards({3});
        Drag(Strip(hand, 1), Strip(hand, 4));
        EXPECT_EQ(CheckedOf(hand), (CardList{2, 3, 4, 5}));
        // Dragging backwards covers the same run. Cards 3 and 4 are both checked, so they are
        // unchecked; the first drag met a mix and checked all four.
        Drag(Strip(hand, 3), Strip(hand, 2));
        EXPECT_EQ(CheckedOf(hand), (CardList{2, 5}));
        EXPECT_EQ(TakeReports(UICMD_CARDS_DRAG_CHECKED).size(), 2U);
        EXPECT_EQ(TakeReports(UICMD_CARD_CLICK), Reports{});
    }
    CardList run;
    // Cards 2 and 5 are checked at this point; the run also takes in the unchecked ones between
    // them.
    hand->GetCheckedCardsEx(run);
    EXPECT_EQ(run, (CardList{2, 3, 4, 5}));
}

TEST_F(CardRow, DragStaysWithItsFirstCardWhenThatShifts) {
    BuildRows("FlyStyle='0'");
    hand->SetCards(Sequence(7), TRUE);
    Press(Strip(hand, 2));
    hand->DeleteCards({1}, TRUE);
    const engine::Vec2 end = Strip(hand, 4);
    MoveTo(end);
    Release(end);
    // Card 3 was pressed and has moved to index 1. A drag bound to index 2 would begin at 4.
    EXPECT_EQ(CheckedOf(hand), (CardList{3, 4, 5, 6}));
}

TEST_F(CardRow, DragFromJustBelowACardFollowsNoCard) {
    BuildRows("FlyStyle='0'");
    hand->SetCards(Sequence(7), TRUE);
    RECT third;
    CardAt(hand, 2)->GetWorldRectInScale(third);
    // A rectangle's bottom edge lies outside it, so this point touches no card. The drag then
    // starts from the place: after the deletion card 4 stands in that column.
    Press({float(third.left + 5), float(third.bottom)});
    hand->DeleteCards({1}, TRUE);
    const engine::Vec2 end = Strip(hand, 4);
    MoveTo(end);
    Release(end);
    EXPECT_EQ(CheckedOf(hand), (CardList{4, 5, 6}));
}

TEST_F(CardRow, DragForgetsItsFirstCardWhenThatLeaves) {
    BuildRows("FlyStyle='0'");
    hand->SetCards(Sequence(7), TRUE);
    const engine::Vec2 end = Strip(hand, 4);
    Press(Strip(hand, 2));
    hand->DeleteCards({3}, TRUE);
    MoveTo(end);
    EXPECT_NE(PixelAt(Strip(hand, 2)), ColorOf(4));
    Release(end);
    EXPECT_EQ(CheckedOf(hand), (CardList{4, 5, 6}));
}

TEST_F(CardRow, UnmatchedValuesDeleteOtherCards) {
    BuildRows();
    // A value that is not in the row still costs a card. For the 9, DeleteCards takes the first
    // one left, the 4, and DeleteForceCards the last, the 7. Asking for more cards than there are
    // empties the row and counts just those removed.
    const struct {
        CardList values;
        bool force;
        CardList left;
    } cases[] = {{{5, 9}, false, {6, 7}}, {{5, 9}, true, {4, 6}}, {{6, 0}, false, {5, 7}}, {{1, 1, 1, 1, 1}, true, {}}};
    for (const auto& [values, force, left] : cases) {
        hand->SetCards({4, 5, 6, 7}, TRUE);
        const UINT removed = force ? hand->DeleteForceCards(values.data(), static_cast<UINT>(values.size()), TRUE)
                                   : hand->DeleteCards(values, TRUE);
        EXPECT_EQ(removed, 4 - left.size());
        EXPECT_EQ(ValuesOf(hand), left);
    }
}

TEST_F(CardRow, CardsAreAddedAndTakenAtBothEnds) {
    BuildRows();
    const BYTE pair[] = {8, 9};
    hand->SetCards({1}, TRUE);
    hand->AddFrontCards(pair, 2, TRUE);
    hand->AddBackCards(pair, 2, TRUE);
    Step(12);
    EXPECT_EQ(ValuesOf(hand), (CardList{8, 9, 1, 8, 9}));
    EXPECT_EQ(PixelAt(Strip(hand, 2)), ColorOf(1));
    BYTE tooFew[4] = {};
    // Five cards do not fit into four bytes, so none are returned.
    EXPECT_EQ(hand->GetCards(tooFew, 4), 0U);
    EXPECT_EQ(hand->SetCheckedCards({9, 9, 9}), 2U);

    hand->DeleteFrontCards(1, TRUE);
    hand->DeleteBackCards(2, TRUE);
    EXPECT_EQ(ValuesOf(hand), (CardList{9, 1}));
}

}  // namespace
