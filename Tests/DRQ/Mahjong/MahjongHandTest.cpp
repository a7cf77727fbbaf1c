// The player's own tiles: the deal, the sort and the jokers, and playing by touch and by remote control.
#include "DRQ/Mahjong/MahjongStage.h"
#include "Library/DRQ/Layout/uiTVTool.h"

namespace {

using namespace support;
using namespace event;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the seat SEAT1 through events and touches and looks at the outcome in two ways: the tiles
// in the hand, and the reports that the host has noted. Time passes only in frames, so the tests
// step far enough for a movement to end, or stop on purpose in the middle of one.
class MahjongHand : public MahjongStage {
protected:
    // The base class has already supplied the art and the config, which the table names.
    MahjongHand() { Build(kMahjongTable); }

    void SetHand(BYTE mode, const Tiles& hand, const Tiles& single = {}) { Do(SeatEvent("SEAT1", mode, hand, single)); }

    // Tiles that are still fading in do not count, as both layers must be opaque.
    UINT ShownTiles() {
        std::vector<MahUI*> tiles;
        Hand().GetMahUIs(tiles);
        return std::ranges::count_if(tiles, IsFullyShown);
    }

    // The indexes count from 0: {2, 4} on the values 1 to 5 marks 3 and 5.
    static Tiles WithJokers(Tiles tiles, std::initializer_list<int> indexes) {
        for (const int index : indexes) tiles[index].joker = TMAH_C::kJoker;
        return tiles;
    }
};

TEST_F(MahjongHand, ThirteenTilesAreDealtInFoursWithOneReport) {
    SetHand(PlayerMahUI::kDeal, Series(1, 13));
    std::vector<UINT> batches;
    UINT shown = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Stores the new count and yields the old one, so that each rise is noted as one batch.
        const UINT before = std::exchange(shown, ShownTiles());
        if (shown != before) batches.push_back(shown - before);
        // Until the last tile shows there must be no report. Later ones stay in the list for the
        // check after the loop.
        if (shown < 13) {
            ASSERT_THAT(TakeReports(UICMD_HAND_MAH_FLY_END), IsEmpty());
        }
    }
    EXPECT_THAT(batches, ElementsAre(4, 4, 4, 1));
    EXPECT_THAT(TakeReports(UICMD_HAND_MAH_FLY_END), ElementsAre(testing::Field(&Report::l, 0)));
    EXPECT_THAT(TakeReports(UICMD_SEAT_DEAL_END), SizeIs(1));
    // One sound for each batch, not for each tile.
    EXPECT_EQ(TimesPlayed("put"), 4);
    EXPECT_EQ(Hand().GetMahUI(12)->GetStartPos(), (POINT{12 * 44, 18}));

    // Three tiles do not fill a batch of four, and such a deal shows and reports nothing.
    SetHand(PlayerMahUI::kDeal, Series(1, 3));
    Step(100);
    EXPECT_EQ(ShownTiles(), 0U);
    EXPECT_THAT(TakeReports(UICMD_HAND_MAH_FLY_END), IsEmpty());
}

TEST_F(MahjongHand, SortShowsBacksThenTheHandAndGivesTouchesBack) {
    SetHand(PlayerMahUI::kSort, Series(1, 4), Series(9, 1));
    Step(25);
    EXPECT_EQ(ValuesOf(Hand()), Values(4, kBackValue));
    // Both must be false: during the sort the seat takes no touches and the single tile is hidden.
    EXPECT_FALSE(Seat().IsCapture() || Seat().GetDanFangUI()->IsRender());

    Step(60);
    EXPECT_EQ(ValuesOf(Hand()), (Values{1, 2, 3, 4}));
    EXPECT_EQ(ShownTiles(), 4U);
    EXPECT_TRUE(Seat().IsCapture() && Seat().GetDanFangUI()->IsRender());
    EXPECT_THAT(TakeReports(UICMD_SEAT_HAND_READY), SizeIs(1));
}

TEST_F(MahjongHand, DealThatCutsASortShortEndsOnlyWhenItsTilesHaveLanded) {
    SetHand(PlayerMahUI::kSort, Series(1, 4));
    SetHand(PlayerMahUI::kDeal, Series(1, 13));
    // No frame passes between the two events, so the sort is cut off at its very start.
    // TakeReports removes what it returns, so the two checks together allow a single end, between
    // frames 46 and 195.
    Step(45);
    EXPECT_THAT(TakeReports(UICMD_SEAT_DEAL_END), SizeIs(0));
    Step(150);
    EXPECT_THAT(TakeReports(UICMD_SEAT_DEAL_END), SizeIs(1));
}

TEST_F(MahjongHand, JokersFlyToTheFront) {
    SetHand(PlayerMahUI::kReplaceNow, Series(1, 5));
    SetHand(PlayerMahUI::kMarkJokers, WithJokers(Series(1, 5), {2, 4}));
    Step(30);
    EXPECT_FALSE(Hand().IsCapture());

    Step(40);
    // The jokers 3 and 5 keep their order among themselves, and the others close up behind them.
    EXPECT_EQ(ValuesOf(Hand()), (Values{3, 5, 1, 2, 4}));
    EXPECT_EQ(ShownTiles(), 5U);
    EXPECT_TRUE(Hand().IsCapture());
    for (LONG index = 0; index < 5; ++index) {
        EXPECT_EQ(Hand().GetMahUI(index)->GetStartPos(), (POINT{index * 44, 18}));
        EXPECT_EQ(Hand().GetMahUI(index)->IsJoker(), index < 2);
    }
}

TEST_F(MahjongHand, NewTilesEndAFlightAndGetBackOnlyTheCaptureThatItTook) {
    for (const BOOL capture : {TRUE, FALSE}) {
        // With FALSE the flight has no capture to give back, and its end must not switch it on.
        Seat().SetSubUICapture(capture);
        SetHand(PlayerMahUI::kReplaceNow, Series(1, 5));
        SetHand(PlayerMahUI::kMarkJokers, WithJokers(Series(1, 5), {4}));
        Step(10);
        SetHand(PlayerMahUI::kReplaceNow, Series(11, 5));
        Step(80);
        EXPECT_EQ(Hand().IsCapture(), capture);
        EXPECT_EQ(ShownTiles(), 5U);
    }

    // The tile that the deal was watching comes back from the spares, and its next move must not deal on.
    SetHand(PlayerMahUI::kDeal, Series(1, 8));
    // Five frames are too few for the deal to end, so it is replaced while it still runs.
    Step(5);
    SetHand(PlayerMahUI::kReplaceNow, Series(1, 8));
    // Choosing a tile moves it. All eight are chosen, so the one that the deal watched is surely
    // among them.
    for (UINT index = 0; index < 8; ++index) Hand().SetChooseMahUI(Hand().GetMahUI(index), TRUE);
    Step(100);
    EXPECT_THAT(TakeReports(UICMD_HAND_MAH_FLY_END), IsEmpty());
}

TEST_F(MahjongHand, PressChoosesAndASecondPressPlaysOnceThatIsAllowed) {
    // The last of the fourteen becomes the single tile, which is why the first tap reports 14.
    SetHand(PlayerMahUI::kReplaceWithSingle, Series(1, 14));
    const MahUI* third = Hand().GetMahUI(2);
    Tap(Middle(Seat().GetDanFangUI()->GetMahUI(0)));
    Tap(Middle(third));
    Step(12);
    // 88 is two tiles of 44. A chosen tile stands at 0 instead of 18, so it is raised by 18.
    EXPECT_EQ(third->GetStartPos(), (POINT{88, 0}));
    EXPECT_EQ(TakeReports(UICMD_MAH_CHOOSE), (Reports{{"SEAT1", UICMD_MAH_CHOOSE, 1, 14},
                                                      {"SEAT1", UICMD_MAH_CHOOSE, 0, 14},
                                                      {"SEAT1", UICMD_MAH_CHOOSE, 1, 3}}));
    // Only TRUE lets a press play. With 2 the press still makes its sound, the third so far, but
    // plays nothing.
    Do(EventSetEnableOut{{"SEAT1"}, 2});
    Tap(Middle(third));
    EXPECT_THAT(TakeReports(UICMD_MAH_OUT), IsEmpty());
    EXPECT_EQ(TimesPlayed("select"), 3);

    Do(EventSetEnableOut{{"SEAT1"}, TRUE});
    Tap(Middle(third));
    Do(EventOutChosenMah{{"SEAT1"}});
    // In w a press gives 1 and the event gives 0. A drag gives 2, as the next test shows.
    EXPECT_EQ(TakeReports(UICMD_MAH_OUT), (Reports{{"SEAT1", UICMD_MAH_OUT, 1, 3}, {"SEAT1", UICMD_MAH_OUT, 0, 3}}));
}

TEST_F(MahjongHand, DragPlaysATileOnlyOverTheTopOfTheSeat) {
    SetHand(PlayerMahUI::kReplaceNow, Series(1, 13));
    Do(EventSetEnableOut{{"SEAT1"}, TRUE});
    const float top = float(RectOf(&Seat()).top);
    MahUI* tile = Hand().GetMahUI(4);
    // One pixel below the top edge is still inside the seat, so the tile goes back to its place
    // and stays raised.
    Drag(Middle(tile), {700, top + 1}, 20);
    Step(12);
    EXPECT_THAT(TakeReports(UICMD_MAH_OUT), IsEmpty());
    EXPECT_EQ(tile->GetStartPos(), (POINT{4 * 44, 0}));
    // The drag must also leave the order of the children as it was.
    EXPECT_EQ(Hand().GetNextChild(tile), Hand().GetMahUI(5));

    // The host answers as a game would, from inside the report.
    host->react = [&](const Report& report) {
        // This replaces the hand while the drag of one of its tiles is still being handled, so
        // afterwards no chosen tile may be left over.
        if (report.cmd == UICMD_MAH_OUT) SetHand(PlayerMahUI::kReplace, Series(1, 12));
    };
    Drag(Middle(Hand().GetMahUI(12)), {700, top - 1}, 20);
    Step(12);
    EXPECT_EQ(TakeReports(UICMD_MAH_OUT), (Reports{{"SEAT1", UICMD_MAH_OUT, 2, 13}}));
    EXPECT_EQ(ShownTiles(), 12U);
    EXPECT_EQ(Hand().GetChosenMahUI(), nullptr);
}

TEST_F(MahjongHand, MarksAreSetOnTheStandingTilesAndReadBack) {
    SetHand(PlayerMahUI::kReplaceWithSingle, Series(1, 4));
    Tiles marked = Series(1, 4);
    // The mark at index 3 belongs to the single tile, so the marks have to reach both parts of the
    // seat.
    marked[1].disabled = marked[3].disabled = TRUE;
    SetHand(PlayerMahUI::kMarkDisabled, marked);
    Tap(Middle(Hand().GetMahUI(0)));
    // The tile is disabled, so this tap must not choose it, and only the first tile is expected as
    // chosen.
    Tap(Middle(Hand().GetMahUI(1)));
    marked[0].chosen = TRUE;

    auto answer = layout::EventFor<EventRequestPlayerMahsData>("SEAT1");
    // Wrong counts on purpose: the answer has to overwrite them.
    answer.handCount = answer.singleCount = 99;
    ASSERT_EQ(SendEvent(answer), 0);
    Tiles read;
    ASSERT_TRUE(ParseEventTMahs(answer.hand, answer.handCount, read));
    // Adds to the same list, so the three tiles of the hand and the single one are compared as
    // four.
    ASSERT_TRUE(ParseEventTMahs(answer.singles, answer.singleCount, read));
    EXPECT_EQ(read, marked);
    EXPECT_EQ(answer.singleCount, 1);
    EXPECT_EQ(LONG{answer.answered}, 1);
}

TEST_F(MahjongHand, RemoteControlGoesRoundTheTilesAndTheCandidates) {
    using namespace engine::key;
    Art("TV.TVFocus", {{{8, 8}, kGreen}});
    // The fixture has built the table without a remote control, so a new host takes a layout in TV
    // mode.
    NewHost(root->GetSize());
    BuildForTV(kMahjongTable, "<UUI Key='SEAT1' TV='1101'/><UUI Key='LIST' TV='2101'/>");
    // Looks the ring up anew at each call, so it follows the keys.
    const auto ringed = [&] { return Get<CBinder>("").GetTVTool()->GetCircleFocusGui(); };
    SetHand(PlayerMahUI::kReplace, Series(1, 13), Series(20, 1));
    Do(EventSetEnableOut{{"SEAT1"}, TRUE});
    EXPECT_EQ(Hand().GetChosenMahUI(), Hand().GetMahUI(0));

    // Left from the first tile goes round to the single one.
    Key(kLeft);
    EXPECT_EQ(ringed(), Seat().GetDanFangUI()->GetMahUI(0));
    EXPECT_EQ(Hand().GetChosenMahUI(), nullptr);
    // The first OK plays the single tile, 20. Two steps right go round to the first tile and on to
    // the second, so the next OK plays 2.
    for (const int key : {kOk, kRight, kRight, kOk}) Key(key);
    EXPECT_EQ(TakeReports(UICMD_MAH_OUT), (Reports{{"SEAT1", UICMD_MAH_OUT, 0, 20}, {"SEAT1", UICMD_MAH_OUT, 0, 2}}));

    AddCandidate(Meld({1, 2, 3}, 1));
    AddCandidate(Meld({2, 3, 4}, 1));
    Do(EventSetRender{{"LIST"}, TRUE});
    Step(2);
    const auto& list = Get<CombMahListUI>("LIST");
    EXPECT_EQ(Hand().GetChosenMahUI(), nullptr);
    EXPECT_EQ(ringed(), list.GetItem(1));
    // From the second candidate the ring passes the cancel button before it comes round to the
    // first.
    Key(kRight);
    EXPECT_EQ(ringed(), &Get("KW_BTN_COMB_LIST_CANCEL"));
    Key(kRight);
    EXPECT_EQ(ringed(), list.GetItem(0));
    Key(kOk);
    EXPECT_THAT(TakeReports(UICMD_COMB_LIST_ITEM),
                ElementsAre(testing::Field(&Report::w, 33), testing::Field(&Report::w, 36)));
}

}  // namespace
