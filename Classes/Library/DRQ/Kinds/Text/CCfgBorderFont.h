// "BorderFont": a text in the system font with a shadow or an outline.
#pragma once

#include "Library/DRQ/Kinds/Text/CCfgTextCtrl.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Library/GUI/Text/uiBorderFont.h"

class CBorderFontCfg : public CTextCtrlCfg {
public:
    DWORD GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(DWORD value) { m_borderColor = value; }
    LONG GetDistanceX() const { return m_distanceX; }
    void SetDistanceX(LONG value) { m_distanceX = value; }
    LONG GetDistanceY() const { return m_distanceY; }
    void SetDistanceY(LONG value) { m_distanceY = value; }
    DWORD GetStyle() const { return m_style; }
    void SetStyle(DWORD value) { m_style = value; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        CTextCtrlCfg::ListAttributes(list);
        list.Color("BorderColor", m_borderColor, 0);
        list("DisX", m_distanceX, 1);
        list("DisY", m_distanceY, 1);
        list.Color("Style", m_style, uiBorderFont::kShadow);
    }

private:
    DWORD m_borderColor{};
    LONG m_distanceX{};
    LONG m_distanceY{};
    DWORD m_style{};
};

class CCfgBorderFont : public SystemTextBinder<uiBorderFont, CBorderFontCfg> {
public:
    BOOL OnUpdateAttribute(const std::string& name, BOOL arrange) override {
        if (layout::Changed::Only(name)("DisX", "DisY", "Style")) {
            WriteLog(0, "[Update Errer] \"%s\" this must set on create!", name.c_str());
        }
        return SystemTextBinder::OnUpdateAttribute(name, arrange);
    }

protected:
    // The border is built from these when the control is attached.
    BOOL MakeControl(GUI* parent) override {
        if (!MakeWithoutRes(parent)) return FALSE;
        SetDistanceX(Cfg().GetDistanceX());
        SetDistanceY(Cfg().GetDistanceY());
        SetBorderStyle(static_cast<BorderStyle>(Cfg().GetStyle()));
        return TRUE;
    }

    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("BorderColor")) SetBorderColor(Cfg().GetBorderColor());
        SystemTextBinder::ApplyAttributes(changed);
    }
};
