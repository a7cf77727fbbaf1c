// "Button": a push button.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"

// Lets a layout describe a push button. CButtonCfg names the attributes with their defaults and
// holds the values, and CCfgButton is the control itself, which reads them through Cfg() when it
// is made and when attributes change.
class CButtonCfg : public CCfg {
public:
    // No control asks for it: there is no pointer to change on a touch screen.
    BOOL GetShowCursor() const { return m_showCursor; }
    void SetShowCursor(BOOL show) { m_showCursor = show; }
    BOOL GetEnable() const { return m_enable; }
    void SetEnable(BOOL enable) { m_enable = enable; }
    float GetPushScale() const { return m_pushScale; }
    void SetPushScale(float scale) { m_pushScale = scale; }
    DWORD GetPushColor() const { return m_pushColor; }
    void SetPushColor(DWORD color) { m_pushColor = color; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("HandCursor", m_showCursor, FALSE);
        list("Enable", m_enable, TRUE);
        list("PushScale", m_pushScale, 0.95F);
        // The default is an opaque light grey, with alpha FF and C0 in each colour channel.
        list.Color("PushColor", m_pushColor, 0xFFC0C0C0);
    }

private:
    BOOL m_showCursor{};
    BOOL m_enable{};
    float m_pushScale{};
    DWORD m_pushColor{};
};

class CCfgButton : public KindBinder<uiButton, CButtonCfg> {
protected:
    BOOL MakeControl(GUI* parent) override {
        // Without a Res there is no animation to build from, so the base class makes the control.
        if (Cfg().GetRes().empty()) return CBinder::MakeControl(parent);
        return FromAnimate(Cfg().GetCaption().c_str(), Cfg().GetRes().c_str(), parent);
    }

    // A setter runs only for an attribute reported as changed, so an update of one does not undo
    // what code has set for another.
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("Enable")) SetEnabled(Cfg().GetEnable());
        if (changed("PushColor")) SetPushColor(Cfg().GetPushColor());
        if (changed("PushScale")) SetPushScale(Cfg().GetPushScale());
    }
};
