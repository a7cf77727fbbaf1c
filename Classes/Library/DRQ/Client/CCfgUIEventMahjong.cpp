// The events for the mahjong widgets. A count that is beyond its array refuses the whole record.
#include "Library/DRQ/Client/CCfgUIEvent.h"
#include "Library/DRQ/Client/MahjongRecords.h"
#include "Library/DRQ/Mahjong/Rows/CombMahListUI.h"
#include "Library/DRQ/Mahjong/Table/ShowingMahjong.h"
#include "Library/DRQ/Mahjong/Table/WallMahUI.h"

using namespace event;

namespace {

using Tiles = std::vector<TMAH_C>;

// Serves each record that has `tiles` and a `count`. An empty optional means that the record was
// refused; callers must keep that apart from a list that parsed and holds no tiles.
std::optional<Tiles> TilesOf(const auto& record) {
    Tiles tiles;
    if (!ParseEventTMahs(record.tiles, record.count, tiles)) return std::nullopt;
    return tiles;
}

// Builds a meld from its record, whether the record came alone, inside a list item or inside a
// whole seat. Both tile lists must parse before anything is built, so a bad `claimedCount` refuses
// the meld even when its tiles are good.
std::optional<TCOMB_C> MeldOf(const EventSetCombMahs& record) {
    const std::optional<Tiles> tiles = TilesOf(record);
    Tiles claimed;
    if (!tiles || !ParseEventTMahs(record.claimed, record.claimedCount, claimed)) return std::nullopt;
    // The same tiles fill the first two members. The unsigned type byte becomes a signed one, so a
    // type of 200 would arrive as -56.
    return TCOMB_C{*tiles, *tiles, claimed, record.from, static_cast<std::int8_t>(record.type)};
}

std::optional<std::vector<TCOMB_C>> MeldsOf(const EventSetPlayerMahs& record) {
    // This has to come before the span is formed, because a span trusts the length it is given.
    // `meldCount` is a byte and can say 255, while the array ends at kMaxMelds: 9 passes, 10 is
    // refused.
    if (record.meldCount > kMaxMelds) return std::nullopt;
    std::vector<TCOMB_C> melds;
    for (const EventSetCombMahs& entry : std::span(record.melds, record.meldCount)) {
        const std::optional<TCOMB_C> meld = MeldOf(entry);
        // One bad meld discards those already collected, so a caller gets the full list or
        // nothing.
        if (!meld) return std::nullopt;
        melds.push_back(*meld);
    }
    return melds;
}

// A seat may lack the row. It is then answered as an empty list through the same call, so the
// caller needs no case of its own for it.
void WriteRow(const HandMahUI* row, std::span<EventTMahs> out, BYTE& count) {
    Tiles tiles;
    if (row) row->GetMahs(tiles);
    ParseMahsTEvent(tiles, out, count);
}

// For the events that suit a seat and a discard area alike. False for any other control.
bool ToSeatOrDiscards(GUI& control, auto toSeat, auto toDiscards) {
    // The result tells only whether the control had a fitting type, not what the callback
    // achieved. The callbacks run before this returns, so they may capture the caller's locals by
    // reference.
    auto* seat = dynamic_cast<PlayerMahUI*>(&control);
    auto* area = dynamic_cast<OutMahUI*>(&control);
    if (seat) toSeat(*seat);
    if (area) toDiscards(*area);
    return seat || area;
}

}  // namespace

int CCfgUIEvent::OnEventSetOutMahs(const char* data, UINT len) {
    return Handle<EventSetOutMahs, OutMahUI>(data, len, [](const auto& record, OutMahUI& area) {
        const auto tiles = TilesOf(record);
        // The area is touched only once the tiles have parsed, so a refused record leaves the old
        // tiles in place. The other handlers that set tiles or melds keep to the same order.
        if (tiles) area.SetMahs(*tiles, record.mode);
        return tiles.has_value();
    });
}

int CCfgUIEvent::OnEventSetHandMahs(const char* data, UINT len) {
    return Handle<EventSetHandMahs, HandMahUI>(data, len, [](const auto& record, HandMahUI& row) {
        const auto tiles = TilesOf(record);
        if (tiles) row.SetMahs(*tiles);
        return tiles.has_value();
    });
}

int CCfgUIEvent::OnEventSetMahWalls(const char* data, UINT len) {
    return Handle<EventSetMahWalls, WallMahUI>(data, len, [](const auto& record, WallMahUI& wall) {
        const auto positions = TilesOf(record);
        if (positions) wall.SetMahs(*positions);
        return positions.has_value();
    });
}

int CCfgUIEvent::OnEventSetShowingMah(const char* data, UINT len) {
    return Handle<EventSetShowingMah, ShowingMahjong>(data, len, [](const auto& record, ShowingMahjong& shown) {
        // The record holds exactly one tile and no count, so there is nothing to refuse and the
        // lambda returns no verdict.
        const EventTMahs& tile = record.tile;
        shown.SetMahjong({tile.value, tile.chosen, tile.disabled, tile.joker});
    });
}

int CCfgUIEvent::OnEventFlyShowingMah(const char* data, UINT len) {
    return Handle<EventFlyShowingMah, ShowingMahjong>(data, len, [this](const auto& record, ShowingMahjong& shown) {
        // Receiving a record checks only its `key`. This second key needs its own check before it
        // is used as a text, or reading it could run past the field.
        GUI* destination = layout::IsTerminated(record.destination) ? GetCfgGui(record.destination) : nullptr;
        const auto fly = [&](auto& target) { shown.FlyMahjong(&target, record.mode); };
        if (destination) ToSeatOrDiscards(*destination, fly, fly);
        // Success means that the destination was found. One that is neither a seat nor a discard
        // area also counts, though no tile flies to it.
        return destination != nullptr;
    });
}

int CCfgUIEvent::OnEventSetClearCombList(const char* data, UINT len) {
    return Handle<EventSetClearCombList, CombMahListUI>(data, len,
                                                        [](const auto&, CombMahListUI& list) { list.ClearList(); });
}

int CCfgUIEvent::OnEventSetAddCombListItem(const char* data, UINT len) {
    return Handle<EventSetAddCombListItem, CombMahListUI>(data, len, [](const auto& record, CombMahListUI& list) {
        const auto meld = MeldOf(record.meld);
        if (meld) list.AddListItem(*meld, record.value);
        return meld.has_value();
    });
}

int CCfgUIEvent::OnEventSetPlayerMahs(const char* data, UINT len) {
    return Handle<EventSetPlayerMahs, PlayerMahUI>(data, len, [](const auto& record, PlayerMahUI& seat) {
        // All three parts are parsed before the seat changes. A bad count in the singles therefore
        // cannot leave new melds beside an old hand.
        auto melds = MeldsOf(record);
        auto hand = TilesOf(record.hand);
        auto single = TilesOf(record.singles);
        if (!melds || !hand || !single) return false;
        seat.SetMahs(*melds, *hand, *single, record.mode);
        return true;
    });
}

int CCfgUIEvent::OnEventRequestPlayerMahsData(const char* data, UINT len) {
    // The record is not const here because it is the sender's own memory, and the tiles, the
    // counts and `answered` are written back into it.
    return Handle<EventRequestPlayerMahsData, PlayerMahUI>(data, len, [](auto& record, PlayerMahUI& seat) {
        WriteRow(seat.GetHandMahUI(), record.hand, record.handCount);
        WriteRow(seat.GetDanFangUI(), record.singles, record.singleCount);
        record.answered = 1;
    });
}

int CCfgUIEvent::OnEventSetEnableOut(const char* data, UINT len) {
    return Handle<EventSetEnableOut>(data, len, [](const auto& record, GUI& control) {
        const BOOL enable = record.enable == TRUE;
        const auto toSeat = [&](PlayerMahUI& seat) {
            // Each row is tested by itself, so a seat with only one of them still has that one
            // switched. A seat with neither still counts as a fitting control.
            for (HandMahUI* row : {seat.GetHandMahUI(), seat.GetDanFangUI()}) {
                if (row) row->SetEnableOut(enable);
            }
        };
        return ToSeatOrDiscards(control, toSeat, [&](OutMahUI& area) { area.SetSubUIEnableOut(enable); });
    });
}

int CCfgUIEvent::OnEventOutChosenMah(const char* data, UINT len) {
    return Handle<EventOutChosenMah, PlayerMahUI>(data, len, [](const auto&, PlayerMahUI& seat) {
        // Without a hand row the event ends without playing a tile.
        if (HandMahUI* hand = seat.GetHandMahUI()) hand->OutMah(hand->GetChosenMahUI(), mahjong::kPlayedByKey);
    });
}

int CCfgUIEvent::OnEventSetCombMahs(const char* data, UINT len) {
    return Handle<EventSetCombMahs, CombMahUI>(data, len, [](const auto& record, CombMahUI& control) {
        const auto meld = MeldOf(record);
        if (meld) control.SetComb(*meld);
        return meld.has_value();
    });
}

int CCfgUIEvent::OnEventSetHintMahsExist(const char* data, UINT len) {
    return Handle<EventSetHintMahsExist>(data, len, [](const auto& record, GUI& control) {
        // One generic lambda is enough, since seats and discard areas take the same two arguments
        // here.
        const auto hint = [&](auto& target) { target.ShowExist(record.value, record.show); };
        return ToSeatOrDiscards(control, hint, hint);
    });
}

int CCfgUIEvent::OnEventSetHintMahsAlready4(const char* data, UINT len) {
    return Handle<EventSetHintMahsAlready4>(data, len, [](const auto& record, GUI& control) {
        // Two lambdas are needed because a seat also has to know the meld, while a discard area
        // finds the tile by position alone. The record has no on or off field, so the last
        // argument is fixed.
        return ToSeatOrDiscards(
            control,
            [&](PlayerMahUI& seat) { seat.ShowAlready4(record.meldIndex, record.position, record.value, TRUE); },
            [&](OutMahUI& area) { area.ShowAlready4(record.position, record.value, TRUE); });
    });
}
