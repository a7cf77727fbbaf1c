// "OutMah": the discards of a seat.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Mahjong/Table/OutMahUI.h"

// Gives the discards their group and seat through SeatedMahCfg, and adds a line limit and the name
// of an effect. ListAttributes binds the values to their words, and ApplyAttributes passes on
// those that changed.
class COutMahUICfg : public SeatedMahCfg {
public:
    BYTE GetLineLimit() const { return m_lineLimit; }
    const std::string& GetPutDownEffect() const { return m_putDownEffect; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        // Keeps "GroupID" and "Local" in the list; ApplySeat depends on both.
        SeatedMahCfg::ListAttributes(list);
        list("LineLimit", m_lineLimit, 8);
        list("PutEffect", m_putDownEffect, "");
    }

private:
    BYTE m_lineLimit{};
    std::string m_putDownEffect;
};

class CCfgOutMahUI : public AnchoredMahBinder<OutMahUI, COutMahUICfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        // The seat goes to the control before the line limit and the effect.
        ApplySeat(changed);
        if (changed("LineLimit")) SetLineLimit(Cfg().GetLineLimit());
        if (changed("PutEffect")) SetPutDownEffect(Cfg().GetPutDownEffect());
    }
};
