// "StyleCtrl": a frame that stretches, with the frames of its Res for pieces.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

class CStyleCtrlCfg : public CCfg {
public:
    BOOL GetVertical() const { return m_vertical; }
    void SetVertical(BOOL value) { m_vertical = value; }

protected:
    void ListAttributes(layout::Attributes& list) override { list("Vertical", m_vertical, FALSE); }

private:
    BOOL m_vertical{};
};

class CCfgStyleCtrl : public KindBinder<uiStyleCtrl, CStyleCtrlCfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("Vertical")) SetVertical(Cfg().GetVertical());
    }
};
