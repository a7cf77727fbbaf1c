// "CombMah": one meld, whose claimed tile is turned.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Rows/CombMahUI.h"

// Adds one offset to the style attributes of StyledMahCfg and passes both to the meld's control,
// each value only when it has changed.
class CCombMahUICfg : public StyledMahCfg<1> {
public:
    POINT GetFromOffset() const { return m_fromOffset; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        // Without this call the node would no longer list its four style attributes, which
        // ApplyStyle reads.
        StyledMahCfg::ListAttributes(list);
        list("FromOffset", m_fromOffset, {});
    }

private:
    POINT m_fromOffset;
};

class CCfgCombMahUI : public AnchoredMahBinder<CombMahUI, CCombMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        ApplyStyle(changed);
        if (changed("FromOffset")) SetFromDeltaOffset(Cfg().GetFromOffset());
    }
};
