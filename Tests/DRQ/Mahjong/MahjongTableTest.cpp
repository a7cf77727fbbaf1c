// The table as a whole: seats, discards, walls, the shown tile and the candidates, as events drive them.
#include <cstdlib>
#include <set>

#include "DRQ/Mahjong/MahjongStage.h"

namespace {

using namespace support;
using namespace event;
using testing::ElementsAre;
using testing::Field;

// Builds the table layout in its constructor, so a test body can send events to seats, discards,
// walls and the shown tile by key straight away.
class MahjongTable : public MahjongStage {
protected:
    MahjongTable() { Build(kMahjongTable); }

    // The pointers are borrowed from the discard area, which fills the list itself; a new list is
    // made for each call.
    std::vector<HandMahUI*> LinesOf(const char* key) {
        std::vector<HandMahUI*> lines;
        Get<OutMahUI>(key).GetMahUIs(lines);
        return lines;
    }

    // The corner and the number of tiles of each run that is shown, as "x,y:count".
    std::set<std::string> RunsOf(const char* key) {
        // Being a set, it makes the order of the children irrelevant, and two runs with the same
        // corner and count would merge into one entry.
        std::set<std::string> runs;
        const GUI& wall = Get(key);
        for (GUI* child = wall.GetNextChild(nullptr); child; child = wall.GetNextChild(child)) {
            // Casting to a reference throws when a child is of another kind, so a stray control in
            // a wall fails the test instead of being skipped.
            const auto& row = dynamic_cast<HandMahUI&>(*child);
            if (!row.IsRender()) continue;
            runs.insert(platform::Format("%d,%d:%u", row.GetStartPosX(), row.GetStartPosY(), row.GetMahCount()));
        }
        return runs;
    }

    // Writes a picture only when the environment variable names a folder, so an ordinary run
    // leaves no files behind.
    void Photograph(const std::string& name) {
        if (const char* folder = std::getenv("DDZ_SCREENSHOTS"))
            SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(MahjongTable, DiscardsFillLinesFromEachSeatTowardsTheMiddle) {
    // Both points are measured from the area's own corner: first is where the oldest discard lies,
    // last is where the 23rd lies.
    struct Case {
        const char* key;
        SIZE size;
        POINT first;
        POINT last;
    };
    // OUT0 grows by 40 a line and 24 a tile: the last of 10 + 10 + 3 tiles lies two lines and two
    // tiles on, at 80,48. OUT2 is its mirror image, starting at 80,216 (9 * 24) and ending at
    // 0,168. OUT1 and OUT3 step 28 a tile and 34 a line, so OUT1 starts in the bottom line at y =
    // 68 and ends at x = 56 in the top one.
    const Case cases[] = {{"OUT0", {120, 246}, {0, 0}, {80, 48}},
                          {"OUT1", {280, 108}, {0, 68}, {56, 0}},
                          {"OUT2", {120, 246}, {80, 216}, {0, 168}},
                          {"OUT3", {280, 108}, {252, 0}, {196, 68}}};
    for (const auto& [key, size, first, last] : cases) {
        SCOPED_TRACE(key);
        const auto& area = Get<OutMahUI>(key);
        const auto inArea = [&](const GUI* tile) {
            return POINT{tile->GetWorldPosX() - area.GetWorldPosX(), tile->GetWorldPosY() - area.GetWorldPosY()};
        };
        // The first tile is placed alone and its world position kept, because adding lines must
        // not push tiles that already lie on the table.
        SetDiscards(key, Series(1, 1));
        const POINT firstAlone = area.GetOneExist(1)->GetWorldPos();
        SetDiscards(key, Series(1, 23));

        std::vector<UINT> counts;
        for (const HandMahUI* line : LinesOf(key)) counts.push_back(line->GetMahCount());
        EXPECT_THAT(counts, ElementsAre(10, 10, 3));
        EXPECT_EQ(area.GetSize(), size);
        EXPECT_EQ(area.GetOneExist(1)->GetWorldPos(), firstAlone);
        EXPECT_EQ(inArea(area.GetOneExist(1)), first);
        EXPECT_EQ(area.GetLastMah()->GetMah().value, 23);
        EXPECT_EQ(inArea(area.GetLastMah()), last);
    }
}

TEST_F(MahjongTable, SeatPutsPairsLastAndKeepsRoomForTheNextTile) {
    // The pair is given first to show that the seat reorders its melds. Just one of the three
    // names a claimed tile, so just one arrow may show.
    const std::vector melds{Meld({9, 9}, 9), Meld({1, 2, 3}, 1, 0, {2}), Meld({7, 7, 7, 7}, 4, 2)};
    Do(SeatEvent("SEAT1", PlayerMahUI::kReplaceNow, Series(11, 4), {}, melds));
    const auto arrowShown = [&](int meld) { return Seat().GetCombMahUI(meld)->GetChildByCaption("From")->IsRender(); };
    EXPECT_EQ(ValuesOf(*Seat().GetLastCombMah()), (Values{9, 9}));
    EXPECT_TRUE(arrowShown(0) && !arrowShown(1) && !arrowShown(2));
    // Melds of three and four tiles both take 114 (3 * 36 + 6), since the fourth tile lies on top
    // of the others; the pair takes 78 (2 * 36 + 6). The hand starts after them, at 306.
    EXPECT_EQ(Hand().GetStartPosX(), 114 + 114 + 78);
    const RECT before = RectOf(&Seat());
    // The width of 532 is 306 for the melds, 4 * 44 for the hand, then 6 + 44 kept free for a tile
    // not yet drawn.
    EXPECT_EQ(before, (RECT{214, 550, 746, 632}));

    Do(SeatEvent("SEAT1", PlayerMahUI::kDraw, {}, Series(30, 1)));
    Step(45);
    // The drawn tile fills the free room, so the seat neither grows nor shifts. The tile starts at
    // 214 + 306 + 176 + 6 = 702.
    EXPECT_EQ(RectOf(&Seat()), before);
    EXPECT_EQ(RectOf(Seat().GetDanFangUI()->GetMahUI(0)), (RECT{702, 568, 746, 632}));

    Do(SeatEvent("SEAT3", PlayerMahUI::kReplaceNow, Series(11, 4), {}, melds));
    const auto& opposite = Get<PlayerMahUI>("SEAT3");
    // The opposite seat is mirrored: the room for the drawn tile (28 + 6) comes first, then the
    // hand, then the melds, with the last meld again next to the hand.
    EXPECT_EQ(opposite.GetHandMahUI()->GetStartPosX(), 28 + 6);
    EXPECT_EQ(opposite.GetLastCombMah()->GetStartPosX(), 34 + 4 * 28 + 6);
}

TEST_F(MahjongTable, WallSettlesItsStacksAndShowsTwoRunsOfEachLayer) {
    // Stack by stack: empty, full, an upper tile alone, empty, full, empty, and a full one beyond the second run.
    const Tiles positions = TilesOf({0, 0, 1, 2, 0, 3, 0, 0, 4, 5, 0, 0, 6, 7});
    // The same positions go to a wall that lies across and to one that stands upright, so both
    // directions are checked against one input.
    for (const char* key : {"WALL1", "WALL2"}) Do(TilesEvent<EventSetMahWalls>(key, positions));
    Step();
    // The lone upper tile of stack 2 drops to the lower layer and joins stack 1 there, giving a
    // run of two at x = 28, while the upper layer has one tile. Stack 4 makes the second run at 4
    // * 28 = 112. Stack 6 would be a third run and is left out.
    EXPECT_EQ(RunsOf("WALL1"), (std::set<std::string>{"28,-18:1", "28,-12:2", "112,-18:1", "112,-12:1"}));
    // The size counts the seven stacks, empty or not, so a wall keeps its extent while tiles are
    // taken from it.
    EXPECT_EQ(Get("WALL1").GetSize(), (SIZE{7 * 28, 40}));
    // This wall counts from the bottom up, so the lower run of stacks 1 and 2 has its corner at
    // stack 2, y = 102, and stack 4 is at 54. The upper layer lies 6 higher, at 120 and 48.
    EXPECT_EQ(RunsOf("WALL2"), (std::set<std::string>{"0,120:1", "0,102:2", "0,48:1", "0,54:1"}));
    EXPECT_EQ(Get("WALL2").GetSize(), (SIZE{40, 7 * 24 + 6}));
}

TEST_F(MahjongTable, ShownTileFliesIntoTheDiscards) {
    for (const auto& [key, angle] : {std::pair{"OUT1", 0}, {"OUT0", 90}}) {
        SCOPED_TRACE(key);
        // The discard must already be there when the flight starts, since the shown tile flies to
        // the last tile of the area, here also a 12.
        SetDiscards(key, Series(1, 12));
        ShowTile(12);
        auto flight = EventFlyShowingMah{{"SHOWN"}, "", ShowingMahjong::kIntoDiscards};
        platform::CopyText(flight.destination, key);
        Do(flight);
        const MahUI* landing = Get<OutMahUI>(key).GetLastMah();
        const GUI* flying = Get("SHOWN").GetChildByCaption("牌12");
        // After 35 frames the tile has not left its place yet; the checks below catch it waiting,
        // then arriving, then gone.
        Step(35);
        EXPECT_EQ(flying->GetStartPos(), POINT{});
        EXPECT_TRUE(IsFullyShown(flying));
        Step(23);
        // The landing tile stays hidden while its double is in the air, otherwise the same tile
        // would be seen twice.
        EXPECT_FALSE(landing->IsRender() || Get("KW_SHOWING_MAH_BLINK").IsRender());
        EXPECT_EQ(flying->GetRotation(), angle);
        // A shown tile is 44 wide. It shrinks to the 28 of an unturned discard, about 0.64, or to
        // 30 for the turned one, about 0.68.
        EXPECT_FLOAT_EQ(flying->GetScaleX(), (angle ? 30 : 28) / 44.0F);

        Step(5);
        EXPECT_NEAR(Middle(flying).x, Middle(landing).x, 5);
        EXPECT_NEAR(Middle(flying).y, Middle(landing).y, 5);
        EXPECT_TRUE(IsFullyShown(landing));
        EXPECT_FALSE(Get("SHOWN").IsRender());
        EXPECT_EQ(TimesPlayed("put"), 1);
    }
}

TEST_F(MahjongTable, ShownTileBlinksUntilItFliesIntoTheLastMeld) {
    ShowTile(7);
    Step(44 + 15);
    EXPECT_TRUE(Get("KW_SHOWING_MAH_BLINK").IsRender());
    EXPECT_GT(Get("KW_SHOWING_MAH_BLINK").GetAlpha(), 128);

    // The meld is set before the flight is sent, because the flight looks up the seat's last meld
    // as its goal. It names no claimed tile, which is why no arrow may appear at the end.
    Do(SeatEvent("SEAT1", PlayerMahUI::kReplaceNow, Series(11, 4), {}, {Meld({7, 7, 7, 7}, 4, 2)}));
    Do(EventFlyShowingMah{{"SHOWN"}, "SEAT1", ShowingMahjong::kIntoLastMeld});
    const CombMahUI& meld = *Seat().GetLastCombMah();
    Step(15);
    // Starting the flight stops the blinking, and the whole meld is hidden until the tile arrives,
    // not just its fourth tile.
    EXPECT_FALSE(meld.IsRender() || Get("KW_SHOWING_MAH_BLINK").IsRender());
    Step(60);
    EXPECT_TRUE(meld.IsRender() && IsFullyShown(meld.GetMahUI(3)));
    EXPECT_FALSE(Get("SHOWN").IsRender() || meld.GetChildByCaption("From")->IsRender());
    EXPECT_EQ(TimesPlayed("put"), 1);
}

TEST_F(MahjongTable, FlightThatOvertakesAnotherLeavesNoTileHidden) {
    for (const char* key : {"OUT0", "OUT1"}) SetDiscards(key, Series(1, 3));
    for (const char* key : {"SEAT0", "SEAT1"}) {
        Do(SeatEvent(key, PlayerMahUI::kReplaceNow, Series(11, 4), {}, {Meld({7, 7, 7}, 2)}));
    }
    ShowTile(3);
    // No frame passes between the two flights, so the second replaces the first while the first
    // still hides its landing tile. Both landing tiles must be visible again afterwards.
    Do(EventFlyShowingMah{{"SHOWN"}, "OUT0", ShowingMahjong::kIntoDiscards});
    Do(EventFlyShowingMah{{"SHOWN"}, "OUT1", ShowingMahjong::kIntoDiscards});
    Step(70);
    for (const char* key : {"OUT0", "OUT1"}) EXPECT_TRUE(Get<OutMahUI>(key).GetLastMah()->IsRender()) << key;

    ShowTile(7);
    Do(EventFlyShowingMah{{"SHOWN"}, "SEAT0", ShowingMahjong::kIntoLastMeld});
    Do(EventFlyShowingMah{{"SHOWN"}, "SEAT1", ShowingMahjong::kIntoLastMeld});
    Step(30);
    for (const char* key : {"SEAT0", "SEAT1"}) EXPECT_TRUE(Get<PlayerMahUI>(key).GetLastCombMah()->IsRender()) << key;
}

TEST_F(MahjongTable, HintsTintOnlyTheTilesThatTheyName) {
    SetDiscards("OUT2", Series(1, 15));
    Do(SeatEvent("SEAT1", PlayerMahUI::kReplace, Series(1, 4), {}, {Meld({13, 14, 15}, 1)}));
    // Collects the tiles whose block is not white, by value, so one comparison proves both which
    // tiles are tinted and that the others are not.
    const auto tints = [&] {
        std::map<int, DWORD> byValue;
        for (BYTE value = 1; value <= 15; ++value) {
            const DWORD color = BlockOf(Get<OutMahUI>("OUT2").GetOneExist(value)).GetColor();
            if (color != kWhite) byValue[value] = color;
        }
        return byValue;
    };
    // The area holds 15 tiles, at positions 0 to 14. These values lie just before, just after and
    // far outside that range; for the seat they are tried as tile position and as meld position.
    for (const std::int16_t outside : {-1, -10, 15, 20, 32767}) {
        Do(EventSetHintMahsAlready4{{"OUT2"}, 0, 1, outside, 0});
        Do(EventSetHintMahsAlready4{{"SEAT1"}, 0, 13, outside, 0});
        Do(EventSetHintMahsAlready4{{"SEAT1"}, 0, 13, 0, outside});
    }
    // Position 13 of the series 1 to 15 holds a 14, so this hint matches. The next names a 9 at
    // position 2, where a 3 lies, and must be ignored.
    Do(EventSetHintMahsAlready4{{"OUT2"}, 0, 14, 13, 0});
    Do(EventSetHintMahsAlready4{{"OUT2"}, 0, 9, 2, 0});
    for (const BYTE value : {2, 14}) Do(EventSetHintMahsExist{{"OUT2"}, value, TRUE});
    // Where both hints apply, as on 14, the colour of the positional hint wins, and it survives
    // when the other hint is taken back.
    EXPECT_EQ(tints(), (std::map<int, DWORD>{{2, 0xB0FFB0}, {14, 0xFFCACA}}));
    for (const BYTE value : {2, 14}) Do(EventSetHintMahsExist{{"OUT2"}, value, FALSE});
    EXPECT_EQ(tints(), (std::map<int, DWORD>{{14, 0xFFCACA}}));

    // The third number is the tile within the meld and the fourth is the meld, so 2, 0 is the
    // third tile of the first meld.
    Do(EventSetHintMahsAlready4{{"SEAT1"}, 0, 15, 2, 0});
    EXPECT_EQ(BlockOf(Seat().GetOneExist(13)).GetColor(), kWhite);
    EXPECT_EQ(BlockOf(Seat().GetOneExist(15)).GetColor(), 0xFFCACAU);
}

TEST_F(MahjongTable, CandidatesStandSideBySideAndReportTouches) {
    for (const BYTE first : {1, 2, 3}) AddCandidate(Meld({first, BYTE(first + 1), BYTE(first + 2)}, 1, 0, {3}));
    // Clearing must drop the three earlier candidates, so that item 0 below is the meld of 5, 6
    // and 7.
    Do(EventSetClearCombList{{"LIST"}});
    for (const BYTE first : {5, 6}) AddCandidate(Meld({first, BYTE(first + 1), BYTE(first + 2)}, 1, 0, {7}));
    Do(EventSetRender{{"LIST"}, TRUE});
    Step();
    auto& list = Get<CombMahListUI>("LIST");
    EXPECT_EQ(RectOf(&list), (RECT{622, 436, 940, 544}));
    EXPECT_EQ(BoxOf(0x305878), (RECT{632, 447, 890, 515}));
    // The candidates start 10 inside the left edge (632 against 622) and the cancel button ends 10
    // inside the right one.
    EXPECT_EQ(RectOf(&Get("KW_BTN_COMB_LIST_CANCEL")).right, 930);
    EXPECT_TRUE(list.GetItem(0)->GetOneExist(7)->IsDisable());

    // In the second candidate 7 is claimed and so disabled while 8 is not; touching either must
    // give the same three reports in the same order.
    for (const BYTE value : {7, 8}) {
        Tap(Middle(list.GetItem(1)->GetOneExist(value)));
        EXPECT_THAT(TakeReports(UICMD_COMB_LIST_ITEM),
                    ElementsAre(Field(&Report::w, 33), Field(&Report::w, 35), Field(&Report::w, 36)));
    }
    // At x = 900 a list 318 wide would end at 1218, so it is moved left until its right edge is at
    // 950, 10 inside the screen. The y is kept as given.
    list.ShowList(900, 100);
    EXPECT_EQ(RectOf(&list), (RECT{632, 100, 950, 208}));
}

TEST_F(MahjongTable, BadRecordsChangeNothing) {
    Do(SeatEvent("SEAT1", PlayerMahUI::kReplace, Series(1, 2)));
    const auto good = SeatEvent("SEAT1", PlayerMahUI::kReplace, Series(5, 3), {}, {Meld({1, 2, 3}, 1)});
    // Each copy gets one count that is one too large, so each check is tested alone while the rest
    // of the record stays valid.
    std::vector bad(5, good);
    bad[0].meldCount = kMaxMelds + 1;
    bad[1].melds[0].count = bad[2].melds[0].claimedCount = bad[3].hand.count = bad[4].singles.count = kMaxHandTiles + 1;
    for (auto& record : bad) EXPECT_EQ(SendEvent(record), -1);
    // The hand still has its old tiles, so a refused record is not applied in part.
    EXPECT_EQ(ValuesOf(Hand()), (Values{1, 2}));

    EXPECT_EQ(SendEvent(EventSetOutMahs{{{"OUT1"}, kMaxTableTiles + 1, {}}}), -1);
    EXPECT_EQ(SendEvent(EventSetMahWalls{{{"WALL1"}, kMaxTableTiles + 1, {}}}), -1);
    EXPECT_EQ(SendEvent(EventSetAddCombListItem{{"LIST"}, 0, bad[1].melds[0]}), -1);
    EXPECT_EQ(SendEvent(EventSetHintMahsExist{{"WALL1"}}), -1);
    EXPECT_EQ(SendEvent(EventFlyShowingMah{{"SHOWN"}, "NOBODY"}), -1);
    Do(EventFlyShowingMah{{"SHOWN"}, "FELT"});

    // This mode sets one tile of the hand apart; with an empty hand there is none to take.
    Do(SeatEvent("SEAT1", PlayerMahUI::kReplaceWithSingle, {}));
    EXPECT_EQ(Seat().GetStandMahCount(), 0U);
    // A limit of zero acts as one tile a line, so three tiles give three lines.
    Overlay("<UUI Key='OUT1' LineLimit='0'/>");
    SetDiscards("OUT1", Series(1, 3));
    EXPECT_EQ(LinesOf("OUT1").size(), 3U);
}

TEST_F(MahjongTable, FullTableLiesInsideTheScreenWithNothingOverlapping) {
    const std::vector melds{Meld({4, 5, 6}, 1, 0, {5}), Meld({32, 32, 32, 32}, 3, 3, {32})};
    std::vector<RECT> places;
    for (const char seat : {'0', '1', '2', '3'}) {
        const auto key = [&](const char* kind) { return std::string(kind) + seat; };
        Tiles hand = seat == '1' ? TilesOf({28, 1, 2, 9, 12, 13, 22, 27}) : TilesOf(Values(7, kBackValue));
        hand.front().joker = seat == '1';
        Tiles wall = TilesOf(Values(34, kBackValue));
        // The gap starts at an odd position, which leaves half a stack standing, and grows from 3
        // to 15 places with the seat. The longest ends at 24, inside the 34.
        std::fill_n(wall.begin() + 9, 3 + (seat - '0') * 4, TMAH_C{});
        Do(SeatEvent(key("SEAT").c_str(), seat == '1' ? PlayerMahUI::kReplaceWithSingle : 0, hand, {}, melds));
        Do(TilesEvent<EventSetMahWalls>(key("WALL").c_str(), wall));
        SetDiscards(key("OUT").c_str(), Series(1 + (seat - '0') * 3, 23));
        Step();
        for (const char* kind : {"SEAT", "WALL", "OUT"}) places.push_back(RectOf(&Get(key(kind))));
    }
    // The touch, the hint and the shown tile come after the places were recorded, so they affect
    // the picture and the log but not the overlap check.
    Tap(Middle(Hand().GetMahUI(3)));
    Do(EventSetHintMahsExist{{"OUT1"}, 9, TRUE});
    ShowTile(33);
    Step(12);
    Photograph("mahjong-table");

    for (const RECT& place : places) {
        EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= 960 && place.bottom <= 640);
        // A rectangle intersects itself, so a count of one means no neighbour overlaps it. Edges
        // that merely touch do not count.
        EXPECT_EQ(
            std::ranges::count_if(places, [&](const RECT& other) { return IntersectRect(nullptr, &place, &other); }),
            1);
    }
    EXPECT_FALSE(log.Contains("Missing resource"));
}

}  // namespace
