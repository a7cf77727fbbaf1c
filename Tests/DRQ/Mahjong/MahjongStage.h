// The fixture of the mahjong tests: a table for four, and the events that fill it.
#pragma once

#include <gmock/gmock.h>

#include <numeric>

#include "DRQ/LayoutStage.h"
#include "DRQ/Mahjong/MahjongArt.h"
#include "Library/DRQ/Client/MahjongRecords.h"
#include "Library/DRQ/Mahjong/Rows/CombMahListUI.h"
#include "Library/DRQ/Mahjong/Table/ShowingMahjong.h"
#include "Library/DRQ/Mahjong/Table/WallMahUI.h"

// The keys end in the seat: 0 on the left, 1 the player's own, 2 on the right, 3 opposite.
inline constexpr const char* kMahjongTable = R"(
<GUI Type='Gui' Key='FELT' Res='Mah.felt' Size='960,640'/>
<GUI Type='WallMah' Key='WALL3' Local='3' Size='0,0' HorAlign='CC' Offset='0,84'/>
<GUI Type='WallMah' Key='WALL0' Local='0' Size='0,0' VerAlign='CC' Offset='110,-20'/>
<GUI Type='WallMah' Key='WALL2' Local='2' Size='0,0' HorAlign='RR' VerAlign='CC' Offset='-110,-20'/>
<GUI Type='WallMah' Key='WALL1' Local='1' Size='0,0' HorAlign='CC' VerAlign='BB' Offset='0,-100'/>
<GUI Type='OutMah' Key='OUT3' Local='3' LineLimit='10' Size='0,0' HorAlign='CC' Offset='0,144'/>
<GUI Type='OutMah' Key='OUT0' Local='0' LineLimit='10' Size='0,0' VerAlign='CC' Offset='180,-10'/>
<GUI Type='OutMah' Key='OUT2' Local='2' LineLimit='10' Size='0,0' HorAlign='RR' VerAlign='CC' Offset='-180,-10'/>
<GUI Type='OutMah' Key='OUT1' LineLimit='10' PutEffect='Mah.put' Size='0,0' HorAlign='CC' VerAlign='BB' Offset='0,-160'/>
<GUI Type='PlayerMah' Key='SEAT3' Local='3' Size='0,0' HorAlign='CC' Offset='0,4' COffset='0,18'/>
<GUI Type='PlayerMah' Key='SEAT0' Local='0' Size='0,0' VerAlign='CC' Offset='30,-20' FromStyle='0'/>
<GUI Type='PlayerMah' Key='SEAT2' Local='2' Size='0,0' HorAlign='RR' VerAlign='CC' Offset='-30,-20' FromStyle='0'/>
<GUI Type='PlayerMah' Key='SEAT1' Size='0,0' HorAlign='CC' VerAlign='BB' Offset='0,-8' COffset='0,30'
     SelEffect='Mah.select' PutEffect='Mah.put'/>
<GUI Type='ShowingMah' Key='SHOWN' GatherID='1' Render='0' Size='44,64' HorAlign='CC' VerAlign='CC' Offset='0,-20'>
  <GUI Type='Gui' Key='KW_SHOWING_MAH_BLINK' Res='Mah.blink' Size='52,4' Offset='-4,70'/>
</GUI>
<GUI Type='CombMahList' Key='LIST' Res='Mah.panel' SelEffect='Mah.select' Render='0' Size='0,0' HorAlign='RR'
     VerAlign='BB' Offset='-20,-96' EndXHor='40'>
  <GUI Type='Button' Key='KW_BTN_COMB_LIST_CANCEL' Res='Mah.joker' Size='30,30' HorAlign='RR' VerAlign='CC' Offset='-10,0'/>
</GUI>)";

// Supplies the art, makes events out of plain tile values, sends them to the controls of
// kMahjongTable by key, and reads back what the controls show. The event makers are static and
// send nothing; Do and the helpers built on it do the sending. A derived fixture has to build the
// table before it uses Seat, Hand or an event.
class MahjongStage : public LayoutStage {
protected:
    using Tiles = std::vector<TMAH_C>;
    using Values = std::vector<BYTE>;

    // Runs after the scene exists and before the body of a derived constructor, so the art is in
    // place when that one builds its layout.
    MahjongStage() { support::SupplyMahjongArt(*this); }

    // Only the value is set. The marks, such as joker and disabled, keep their defaults.
    static Tiles TilesOf(const Values& values) {
        Tiles tiles;
        for (const BYTE value : values) tiles.push_back({value});
        return tiles;
    }
    // Consecutive values: Series(11, 5) is 11 to 15, and a count of 0 gives an empty hand.
    static Tiles Series(BYTE first, std::size_t count) {
        Values values(count);
        std::iota(values.begin(), values.end(), first);
        return TilesOf(values);
    }
    // The same tiles fill the first two lists. `claimed` is empty unless the test names some.
    static TCOMB_C Meld(const Values& values, std::int8_t type, std::int16_t from = 1, const Values& claimed = {}) {
        return {TilesOf(values), TilesOf(values), TilesOf(claimed), from, type};
    }

    // Fits any record that has `tiles` and `count`. Despite its name, ParseMahsTEvent here goes
    // from the tiles to the event and fills both fields.
    template <class Record>
    static Record TilesEvent(const char* key, const Tiles& tiles) {
        auto record = layout::EventFor<Record>(key);
        ParseMahsTEvent(tiles, record.tiles, record.count);
        return record;
    }
    // The claimed tiles travel in a list of their own beside the tiles of the meld, each list with
    // its own count.
    static event::EventSetCombMahs MeldEvent(const char* key, const TCOMB_C& meld) {
        auto record = TilesEvent<event::EventSetCombMahs>(key, meld.tiles);
        ParseMahsTEvent(meld.claimed, record.claimed, record.claimedCount);
        record.from = meld.from;
        record.type = meld.type;
        return record;
    }
    // Packs a whole seat into one event. The parts inside have an empty key, as only the outer
    // record names the seat.
    static event::EventSetPlayerMahs SeatEvent(const char* key, BYTE mode, const Tiles& hand, const Tiles& single = {},
                                               const std::vector<TCOMB_C>& melds = {}) {
        auto record = layout::EventFor<event::EventSetPlayerMahs>(key);
        // meldCount is both the next free place and the final count, so the caller must pass no
        // more melds than the record has room for.
        for (const TCOMB_C& meld : melds) record.melds[record.meldCount++] = MeldEvent("", meld);
        record.hand = TilesEvent<event::EventSetHandMahs>("", hand);
        record.singles = TilesEvent<event::EventSetHandMahs>("", single);
        record.mode = mode;
        return record;
    }

    // Sends an event that must be taken.
    template <class Record>
    void Do(Record record) {
        // A refused event fails the test but lets it run on. The record is a copy, so an answer
        // written into it is lost to the caller; requests go through SendEvent directly.
        EXPECT_EQ(SendEvent(record), 0) << "event " << Record::kId << " for " << record.key;
    }
    void SetDiscards(const char* key, const Tiles& tiles) {
        auto record = TilesEvent<event::EventSetOutMahs>(key, tiles);
        // Puts the discards there by the mode kReplaceNow, whatever lay there before.
        record.mode = OutMahUI::kReplaceNow;
        Do(record);
    }
    // The outer key names the list, and the meld inside needs none.
    void AddCandidate(const TCOMB_C& meld) { Do(event::EventSetAddCombListItem{{"LIST"}, 0, MeldEvent("", meld)}); }
    void ShowTile(BYTE value) {
        // The table creates SHOWN with Render='0', so it has to be switched on as well as given a
        // tile.
        Do(event::EventSetRender{{"SHOWN"}, TRUE});
        Do(event::EventSetShowingMah{{"SHOWN"}, {value}});
    }

    // Seat and Hand look the control up at each call, so they stay right after a new host and
    // layout. Get throws if there is no such seat.
    PlayerMahUI& Seat() { return Get<PlayerMahUI>("SEAT1"); }
    HandMahUI& Hand() { return *Seat().GetHandMahUI(); }

    static Values ValuesOf(const TileRun& run) {
        // The number of values read so far is the next index, and the first index without a tile
        // ends the loop.
        Values values;
        while (const MahUI* tile = run.GetMahUI(values.size())) values.push_back(tile->GetMah().value);
        return values;
    }
    // The two layers of a tile are found by their captions. The result is dereferenced at once, so
    // the control passed in must be a tile that has them.
    static GUI& BlockOf(const GUI* tile) { return *tile->GetChildByCaption("麻将子"); }
    static GUI& FaceOf(const GUI* tile) { return *tile->GetChildByCaption("花牌"); }
    static bool IsFullyShown(const GUI* tile) {
        // A layer that is rendered but still fading, say at alpha 254, does not pass.
        const auto isOpaque = [](const GUI& layer) { return layer.IsRender() && layer.GetAlpha() == 255; };
        return tile->IsRender() && isOpaque(BlockOf(tile)) && isOpaque(FaceOf(tile));
    }
    static RECT RectOf(const GUI* control) {
        RECT rect;
        return control->GetWorldRect(rect);
    }
    // Counts from the start of the scene or the last time `sounds` was cleared, so a test has to
    // add up its earlier sounds. The name is that of the file, "put" and not "Mah.put".
    std::ptrdiff_t TimesPlayed(const char* sound) const {
        return std::ranges::count(sounds, sound, &engine::audio::Event::file);
    }
};
