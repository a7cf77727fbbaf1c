// The tile file and its styles, and how a single tile and a single meld look.
#include <algorithm>

#include "DRQ/Mahjong/MahjongStage.h"
#include "Library/DRQ/Pools/CCfgRecycMng.h"

namespace {

using namespace support;

using MahjongTiles = MahjongStage;

TEST_F(MahjongTiles, BadEntryEndsTheFileButWhatCameBeforeStays) {
    // The second face lacks Val and the comment node stands where a group is expected; each ends
    // its own load. The two entries with GatherID 2 test which one is kept, and JokerX stands
    // beside JokerOffset to test which one counts.
    SupplyMahjongConfig(*this, R"(<Any>
        <MahFaces><MahFace ID='7' Key='A' Val='3' Name='三万'/><MahFace ID='8' Key='B' Name='?'/></MahFaces>
        <MahGroup GroupID='1' Keyword='a'>
          <One GatherID='2' ResMahBlock='Mah.lyingBlock' FaceX='3' FaceY='4' JokerOffset='5,6' JokerX='9'/>
          <Two GatherID='2' ResMahBlock='Mah.smallBlock'/>
        </MahGroup>
        <!-- ends the load -->
        <MahGroup GroupID='2' Keyword='b'/></Any>)");
    EXPECT_FALSE(MahUI::LoadMahFace());
    EXPECT_FALSE(MahUI::LoadMahjongConfig());
    EXPECT_TRUE(log.Contains("[MAH_LOG]Load Mah Face Error : No Val ! "));
    EXPECT_TRUE(log.Contains("[MAH_LOG]Load Mah Face Error : No GroupID ! "));

    // The face before the bad entry is usable: Val 3 finds the name, and the frame is the ID, 7. A
    // value without a face gets the error name instead of failing.
    EXPECT_EQ(MahUI::MahUIName({3}), "三万");
    EXPECT_EQ(MahUI::MahUIAniFrame({3}), 7);
    EXPECT_EQ(MahUI::MahUIName({4}), "错误");
    EXPECT_EQ(MahUI::GetmahGroupConfig(2), nullptr);
    // The first entry for a GatherID wins, giving the width of 36. This is an assertion because
    // the next lines dereference the style.
    ASSERT_EQ(MahUI::MahUIWidth(1, 2), 36);
    EXPECT_EQ(MahUI::GetMahGatherConfig(1, 2)->art.FaceOffset, (POINT{3, 4}));
    EXPECT_EQ(MahUI::GetMahGatherConfig(1, 2)->art.JokerOffset, (POINT{5, 6}));
    // The entry gives no pop offset, so this one is the default.
    EXPECT_EQ(MahUI::MahUIPopOffset(1, 2), (POINT{0, 18}));
}

TEST_F(MahjongTiles, UnreadableFileIsLoggedOnceAndNothingIsDrawn) {
    // The elements are left open, so the XML cannot be parsed at all, unlike a file with one bad
    // entry.
    SupplyMahjongConfig(*this, "<Config><MahFaces>");
    Build(kMahjongTable);
    const auto reports = std::ranges::count_if(log.Lines(), [](const std::string& line) {
        return line.find("[MAH_LOG]Load MahjongConfig.xml Error") != line.npos;
    });
    // Many controls of the table need the styles, yet the failed load may be reported just once.
    EXPECT_EQ(reports, 1);
    // Emptied here so that the last check covers the events below and not the failed load.
    log.Clear();

    Do(SeatEvent("SEAT1", PlayerMahUI::kReplace, Series(1, 13), {}, {Meld({1, 2, 3}, 1)}));
    SetDiscards("OUT1", Series(1, 5));
    AddCandidate(Meld({1, 2, 3}, 1));
    ShowTile(5);
    Do(event::EventFlyShowingMah{{"SHOWN"}, "OUT1", ShowingMahjong::kIntoDiscards});
    Step(70);
    const DWORD felt = PixelAt({1, 1});
    // The corner pixel gives the background colour. An empty box means no pixel differs from it,
    // so without styles the tiles stay invisible, even after a flight.
    EXPECT_EQ(BoxWhere([&](DWORD pixel) { return pixel != felt; }), RECT{});
    EXPECT_FALSE(log.Contains("[MAH_LOG]"));
}

TEST_F(MahjongTiles, RecordChoosesTheFramesOfTheLayers) {
    // With a size of 0,0 the tile takes its size from the style, here 36 by 52.
    Build("<GUI Type='Mah' Key='TILE' GatherID='2' Size='0,0'/>");
    Step();
    auto& tile = Get<MahUI>("TILE");
    const GUI& joker = *tile.GetChildByCaption("财神");
    EXPECT_EQ(tile.GetSize(), (SIZE{36, 52}));

    tile.SetMah({.value = 5, .disabled = 1, .joker = TMAH_C::kLoopingJoker});
    // A disabled tile changes its look in two layers: the block goes to frame 2, and the face
    // moves to the second set, where the 5 is again at index 4. It also stops taking touches.
    EXPECT_EQ(BlockOf(&tile).GetAniFrameFocus(), 2);
    EXPECT_EQ(FaceOf(&tile).GetAniFrameFocus(), kFacesInSet + 4);
    EXPECT_FALSE(tile.IsCapture());
    EXPECT_TRUE(joker.IsAniPlaying());
    // A mark of 2 picks frame 1, one less than the mark; marks beyond the frames fall back to
    // frame 0. The three steps show that the frame stands still, unlike the looping mark.
    for (const auto& [mark, frame] : {std::pair{2, 1}, {3, 0}, {50, 0}}) {
        tile.SetJoker(mark);
        Step(3);
        EXPECT_TRUE(joker.IsRender());
        EXPECT_EQ(joker.GetAniFrameFocus(), frame) << mark;
    }

    tile.SetMah({kBackValue});
    EXPECT_EQ(BlockOf(&tile).GetAniFrameFocus(), 1);
    EXPECT_FALSE(FaceOf(&tile).IsRender() || joker.IsRender());
    // In this style a tile that shows its back is stored as a blank one, so reading the value does
    // not return what was set.
    Overlay("<UUI Key='TILE' GatherID='1'/>");
    tile.SetMah({kBackValue});
    EXPECT_EQ(tile.GetMah().value, kBlankValue);
}

TEST_F(MahjongTiles, SeatGivesTheStylesAndARecycledNodeKeepsNone) {
    // Keeps the pool alive from one layout to the next.
    InitGuiCfg();
    Build("<GUI Type='PlayerMah' Key='SEAT1' Local='2' SGatherID='4' FromStyle='0'/>");
    // SGatherID replaces the style of the standing tiles, 4, and leaves that of the melds to the
    // seat.
    EXPECT_EQ(*Seat().GetCombMahParam(), (tagMahParam{1, 9, 1, 1}));
    EXPECT_EQ(*Seat().GetStandMahParam(), (tagMahParam{1, 4, 1, 1}));
    Overlay("<UUI Key='SEAT1' Local='0'/>");
    // The new seat number works out the standing style afresh, so the 4 given earlier does not
    // outlive it.
    EXPECT_EQ(*Seat().GetStandMahParam(), (tagMahParam{1, 5, 1, 0}));

    // Kept just to compare addresses; it is not dereferenced once the old host is gone.
    const CCfg* node = Get<CBinder>("SEAT1").GetCfg();
    NewHost(root->GetSize());
    Step();
    Build("<GUI Type='PlayerMah' Key='SEAT1' Local='7'/>");
    // Proves that the pool handed out the same node again. Without that, the default values below
    // would say nothing about leftovers.
    EXPECT_EQ(Get<CBinder>("SEAT1").GetCfg(), node);
    EXPECT_EQ(*Seat().GetStandMahParam(), tagMahParam{});
    EXPECT_EQ(Seat().GetCombFromStyle(), CombMahUI::kFromArrow);
    DoneGuiCfg();
}

TEST_F(MahjongTiles, ClaimedTileIsTurnedAndLinedUpWithItsNeighbours) {
    // Slot, gather and place describe the claimed tile after reordering; size is that of the whole
    // meld.
    struct Case {
        const char* style;
        std::int16_t from;
        Values shown;
        UINT slot;
        BYTE gather;
        POINT place;
        SIZE size;
    };
    // Lying across, the turned tile is 52 wide and 36 high: 52 + 36 + 36 gives 124, and 52 - 36
    // puts it 16 down, level with its neighbours' lower edge. FromOffset moves it from 72,16 to
    // 73,18 without changing the size. The upright style with BackOrder lists the tiles from the
    // other end, so the same from of 2 gives slot 1 instead of 2.
    const Case cases[] = {
        {"GatherID='2'", 0, {5, 4, 6}, 0, 16, {0, 16}, {124, 52}},
        {"GatherID='2' FromOffset='1,2'", 2, {4, 6, 5}, 2, 15, {73, 18}, {124, 52}},
        {"GatherID='9' VerArr='1' BackOrder='1'", 1, {6, 4, 5}, 2, 3, {12, 48}, {40, 88}},
        {"GatherID='9' VerArr='1' BackOrder='1'", 2, {6, 5, 4}, 1, 9, {0, 24}, {40, 78}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(platform::Format("%s from %d", one.style, one.from));
        NewHost(root->GetSize());
        Build(platform::Format("<GUI Type='CombMah' Key='MELD' Size='0,0' %s/>", one.style));
        Do(MeldEvent("MELD", Meld({4, 5, 6}, 1, one.from, {5})));
        Step();
        const auto& meld = Get<CombMahUI>("MELD");
        EXPECT_EQ(ValuesOf(meld), one.shown);
        EXPECT_EQ(meld.GetMahUI(one.slot)->GetGatherID(), one.gather);
        EXPECT_EQ(meld.GetMahUI(one.slot)->GetStartPos(), one.place);
        EXPECT_EQ(meld.GetSize(), one.size);
    }
}

TEST_F(MahjongTiles, FourthTileOfAKongLiesUnturnedOnTheMiddleOne) {
    Build("<GUI Type='CombMah' Key='MELD' GatherID='2' Size='0,0'/>");
    Do(MeldEvent("MELD", Meld({7, 7, 7, 7}, 3, 0, {7})));
    Step();
    const auto& meld = Get<CombMahUI>("MELD");
    EXPECT_EQ(meld.GetMahUI(3)->GetGatherID(), 2);
    // The first tile is turned and 52 wide, so the middle one starts at 52; the fourth lies over
    // it, 6 higher. It adds nothing to the size, which equals that of a meld of three.
    EXPECT_EQ(meld.GetMahUI(3)->GetStartPos(), (POINT{52, -6}));
    EXPECT_EQ(meld.GetSize(), (SIZE{124, 52}));
}

}  // namespace
