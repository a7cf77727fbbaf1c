// Between the tiles of the event records and those of the mahjong widgets.
#pragma once

#include <span>
#include <vector>

#include "Library/DRQ/Client/Events.h"
#include "Library/DRQ/Mahjong/MahRecords.h"

// Appends the first `count` tiles. False, and none is appended, when the array does not hold so many.
[[nodiscard]] inline bool ParseEventTMahs(std::span<const event::EventTMahs> tiles, BYTE count,
                                          std::vector<TMAH_C>& out) {
    if (count > tiles.size()) return false;
    for (const auto& [value, chosen, disabled, joker] : tiles.first(count)) {
        out.push_back({value, chosen, disabled, joker});
    }
    return true;
}

// Writes as many tiles as fit.
inline void ParseMahsTEvent(const std::vector<TMAH_C>& tiles, std::span<event::EventTMahs> out, BYTE& count) {
    count = 0;
    for (const TMAH_C& tile : tiles) {
        if (count == out.size() || count == UINT8_MAX) return;
        out[count++] = {tile.value, tile.chosen, tile.disabled, tile.joker};
    }
}
