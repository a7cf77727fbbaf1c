// The contents of MahjongConfig.xml: the tile faces, and the groups of styles that draw them. Offsets are pixels from a
// tile's top-left corner, and every "Res" is a key of the resource registry.
#pragma once

#include <map>
#include <string>

#include "Library/GUI/Basics/Geometry.h"

struct tagMahFace {
    // Its frame in a face animation.
    BYTE ID = 0;
    std::string Key;
    BYTE Val = 0;
    std::string Name;
};

// The layers of one tile.
struct tagMahConfig {
    std::string ResMahBlock;
    std::string ResMahFace;
    std::string ResJoker;
    std::string ResMarkBack;
    POINT FaceOffset;
    POINT JokerOffset;
    // Those of ResMahBlock when the file was read.
    BYTE blockWidth = 0;
    BYTE blockHeight = 0;
    // With more than one set, the second one draws disabled tiles. A set of faces has PieceCount frames.
    BYTE SetCount = 0;
    BYTE PieceCount = 0;
    POINT DisableOffset;
};

// One style: the tile as seen from one side, and its spacing.
struct tagMahGatherConfig {
    BYTE GatherID = 0;
    std::string Keyword;
    tagMahConfig art;
    std::string ResShadow;
    // The steps along a row and down a column, and how far a stacked tile sits above the one under it.
    BYTE MahDisWidth = 0;
    BYTE MahDisHeight = 0;
    BYTE MahDisOverlap = 0;
    POINT ShadowStartOffset;
    POINT ShadowEndOffset;
    // A chosen tile rises by its y.
    POINT PopOffset{0, 18};
    // Of the arrow on a claimed tile.
    POINT FromOffset;
};

struct tagMahGroupConfig {
    BYTE GroupID = 0;
    std::string Keyword;
    std::string ResShadowShowingMah;
    POINT ShadowShowingMahOffset;
    // Of the meld list's pictures, only the back is drawn.
    std::string ResCombListTop;
    std::string ResCombListBack;
    std::string ResCombListBottom;
    std::string ResCombListSelect;
    std::string ResCombListThreeMahCircle;
    std::string ResCombListFourMahCircle;
    std::string ResCombListClose;
    std::string ResCombFrom;
    DWORD ColorDisable = 0xFFC0C0C0;
    DWORD ColorExist = 0xFFB0FFB0;
    DWORD ColorAlready4 = 0xFFFFCACA;
    std::map<BYTE, tagMahGatherConfig> gathers;
};
