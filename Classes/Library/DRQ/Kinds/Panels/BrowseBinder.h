// What the panels of items have in common. An overlay that changes their spacing moves no item that is already there.
#pragma once

#include <string>

#include "Library/DRQ/Kinds/Panels/CCfgPanel.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"

// Brings the spacing, start margins and separator lines of item panels from the layout to their
// controls. Nodes and binders form two matching chains: BrowseCfg and BrowseBinder add the
// distances and margins to the plain panel, and GrowingCfg and GrowingBinder add the lines. Each
// level lets its base list or apply first and then handles its own attributes.
class BrowseCfg : public CPanelCfg {
public:
    LONG GetDistanceX() const { return m_distanceX; }
    LONG GetDistanceY() const { return m_distanceY; }
    LONG GetStartXHor() const { return m_startXHor; }
    LONG GetStartYVer() const { return m_startYVer; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        CPanelCfg::ListAttributes(list);
        list("DisX", m_distanceX, 200);
        list("DisY", m_distanceY, 300);
        list("StartXHor", m_startXHor, 30);
        list("StartYVer", m_startYVer, 30);
    }

private:
    LONG m_distanceX{};
    LONG m_distanceY{};
    LONG m_startXHor{};
    LONG m_startYVer{};
};

// Control must have the setters used below and Node the matching getters, which a class derived
// from BrowseCfg has.
template <class Control, class Node>
class BrowseBinder : public PanelBinder<Control, Node> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        PanelBinder<Control, Node>::ApplyAttributes(changed);
        const Node& node = this->Cfg();
        // `this->` is needed because the base depends on the template parameters, so its members
        // are not found by name alone.
        if (changed("DisX")) this->SetDistanceX(node.GetDistanceX());
        if (changed("DisY")) this->SetDistanceY(node.GetDistanceY());
        if (changed("StartXHor")) this->SetStartXHor(node.GetStartXHor());
        if (changed("StartYVer")) this->SetStartYVer(node.GetStartYVer());
    }

    // Nothing here calls the two link helpers. A panel calls those it wants from its own
    // LinkParts, when its children exist.
    void LinkItemButton() { this->SetLPPanelBtn(this->template FindPart<uiButton>("KW_PANEL_BTN")); }
    void LinkPageSign() { this->SetLPPanelSign(this->FindPart("KW_PANEL_SIGN")); }
};

// Those that grow item by item have separator lines.
class GrowingCfg : public BrowseCfg {
public:
    const std::string& GetResHorLine() const { return m_resHorLine; }
    // Taken by value and moved, so a temporary string is not copied.
    void SetResHorLine(std::string value) { m_resHorLine = std::move(value); }
    const std::string& GetResVerLine() const { return m_resVerLine; }
    void SetResVerLine(std::string value) { m_resVerLine = std::move(value); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        BrowseCfg::ListAttributes(list);
        list("ResHor", m_resHorLine, "");
        list("ResVer", m_resVerLine, "");
    }

private:
    std::string m_resHorLine;
    std::string m_resVerLine;
};

// Node has to offer the line getters as well, so a plain BrowseCfg is not enough.
template <class Control, class Node>
class GrowingBinder : public BrowseBinder<Control, Node> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        // Without this call the spacing and the panel's own attributes would not reach the
        // control.
        BrowseBinder<Control, Node>::ApplyAttributes(changed);
        if (changed("ResHor")) this->SetResHorLine(this->Cfg().GetResHorLine());
        if (changed("ResVer")) this->SetResVerLine(this->Cfg().GetResVerLine());
    }
};
