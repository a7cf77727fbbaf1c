// "PushButton": a check or radio button. It needs a Res.
#pragma once

#include <cstdint>

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"

class CPushButtonCfg : public CCfg {
public:
    // Only the low byte counts; -1 is a check button without a group.
    std::int8_t GetRadio() const { return static_cast<std::int8_t>(m_radio); }
    BOOL GetCheck() const { return m_check; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("Radio", m_radio, -1);
        list("Check", m_check, FALSE);
    }

private:
    LONG m_radio{};
    BOOL m_check{};
};

class CCfgPushButton : public KindBinder<uiPushButton, CPushButtonCfg> {
protected:
    BOOL MakeControl(GUI* parent) override {
        return FromAnimate(Cfg().GetCaption().c_str(), Cfg().GetRes().c_str(), parent);
    }

    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("Radio")) SetRadio(static_cast<UINT>(Cfg().GetRadio()));
        if (changed("Check")) SetCheck(Cfg().GetCheck(), TRUE);
    }
};
