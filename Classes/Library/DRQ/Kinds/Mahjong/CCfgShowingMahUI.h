// "ShowingMah": the tile that was just played. Its blinking background is among its children.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Table/ShowingMahjong.h"

class CShowingMahUICfg : public StyledMahCfg<mahjong::kOwnMeldGather> {};

class CCfgShowingMahUI : public MahBinder<ShowingMahjong, CShowingMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override { ApplyStyle(changed); }
    void LinkParts() override { SetBlinkBack(FindPart("KW_SHOWING_MAH_BLINK")); }
};
