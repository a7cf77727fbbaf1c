// "WallMah": the wall on a seat's side.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Table/WallMahUI.h"

class CWallMahUICfg : public SeatedMahCfg {};

class CCfgWallMahUI : public AnchoredMahBinder<WallMahUI, CWallMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override { ApplySeat(changed); }
};
