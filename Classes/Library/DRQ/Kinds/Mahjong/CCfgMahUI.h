// "Mah": one tile.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Tile/MahUI.h"

// Passes the group and gather of a single tile from the layout to its control, each only when it
// has changed.
class CMahUICfg : public CCfg {
public:
    BYTE GetGroupID() const { return m_group; }
    BYTE GetGatherID() const { return m_gather; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("GroupID", m_group, 1);
        list("GatherID", m_gather, 1);
    }

private:
    BYTE m_group{};
    BYTE m_gather{};
};

// ApplyStyle does not fit here, since it needs a node with GetParam and a control with setters for
// arrangement and order.
class CCfgMahUI : public MahBinder<MahUI, CMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("GroupID")) SetGroupID(Cfg().GetGroupID());
        if (changed("GatherID")) SetGatherID(Cfg().GetGatherID());
    }
};
