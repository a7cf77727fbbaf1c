// "HandMah": a row of tiles.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"

// Gives a row of tiles its style from the layout, with 1 as the default gather and no attributes
// of its own.
class CHandMahUICfg : public StyledMahCfg<1> {};

class CCfgHandMahUI : public AnchoredMahBinder<HandMahUI, CHandMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override { ApplyStyle(changed); }
};
