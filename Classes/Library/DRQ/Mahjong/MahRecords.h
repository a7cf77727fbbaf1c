// The tiles, melds and styles that the mahjong widgets are given, and the commands that they report.
#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Types.h"

struct TMAH_C {
    // Marks 1 to 9 show that frame of the joker animation, counted from 1.
    static constexpr BYTE kNoJoker = 0;
    static constexpr BYTE kJoker = 1;
    static constexpr BYTE kLastStillJoker = 9;
    static constexpr BYTE kLoopingJoker = 100;

    // The Val of a face in MahjongConfig.xml.
    BYTE value = 0;
    BYTE chosen = 0;
    BYTE disabled = 0;
    BYTE joker = kNoJoker;
    // The game's own; no widget reads them.
    std::vector<BYTE> extra = {};

    bool operator==(const TMAH_C&) const = default;
};

struct TCOMB_C {
    std::vector<TMAH_C> tiles = {};
    // The game's own; no widget reads them.
    std::vector<TMAH_C> secondTiles = {};
    // The first is the tile that was taken from the seat `from`.
    std::vector<TMAH_C> claimed = {};
    std::int16_t from = 0;
    std::int8_t type = 0;

    bool operator==(const TCOMB_C&) const = default;
};

struct tagMahParam {
    // A group of MahjongConfig.xml, and a style ("gather") in it.
    BYTE GroupID = 0;
    BYTE GatherID = 0;
    // Top to bottom instead of left to right.
    BYTE VerArr = 0;
    // Each new tile goes to the front, beneath the others.
    BYTE BackOrder = 0;

    bool operator==(const tagMahParam&) const = default;
};

// Each comment gives the two parameters.
inline constexpr UINT UICMD_COMB_LIST_ITEM = 1531;    // a mahjong::ListTouch, the address of the candidate's TCOMB_C
inline constexpr UINT UICMD_MAH_OUT = 1544;           // how it was played, the tile's value
inline constexpr UINT UICMD_HAND_MAH_FLY_END = 1548;  // the row, a mahjong::FlyEnd
inline constexpr UINT UICMD_SEAT_DEAL_END = 1549;     // the seat, 0
inline constexpr UINT UICMD_SEAT_HAND_READY = 1550;   // the seat, 0
inline constexpr UINT UICMD_MAH_CHOOSE = 1551;        // 1 chosen or 0 no longer, the tile's value

namespace mahjong {

enum ListTouch : UINT { kCandidatePressed = 33, kCandidateLeft = 35, kCandidateClicked = 36 };
enum PlayedBy : UINT { kPlayedByKey, kPlayedByPress, kPlayedByDrag };
enum FlyEnd : UINT { kTilesLanded, kSortPauseOver };

}  // namespace mahjong
