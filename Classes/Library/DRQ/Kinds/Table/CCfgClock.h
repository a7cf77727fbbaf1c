// "Clock": the turn clock. Its digits, blink and pointer are among its children.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/DRQ/Table/uiClock.h"

class CClockCfg : public CCfg {
public:
    UINT GetEffectTime() const { return m_effectTime; }
    void SetEffectTime(UINT value) { m_effectTime = value; }
    const std::string& GetEffect() const { return m_effect; }
    void SetEffect(std::string value) { m_effect = std::move(value); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("EffectTime", m_effectTime, 5);
        list("Effect", m_effect, "");
    }

private:
    UINT m_effectTime{};
    std::string m_effect;
};

class CCfgClock : public KindBinder<uiClock, CClockCfg> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("Effect")) SetEffect(Cfg().GetEffect());
        if (changed("EffectTime")) SetEffectTime(Cfg().GetEffectTime());
    }

    void LinkParts() override {
        SetLeftNum(FindPart<uiNumber>("KW_LEFT_NUM"));
        SetRightNum(FindPart<uiNumber>("KW_RIGHT_NUM"));
        SetBlinkBack(FindPart("KW_BLINK_BACK"));
        SetAspect(FindPart("KW_ASPECT"));
    }
};
