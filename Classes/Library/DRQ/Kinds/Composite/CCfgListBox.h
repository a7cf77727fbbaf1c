// "ListBox": rows of text, cloned from the templates among its children.
#pragma once

#include <cstdint>

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Lists/uiListBox.h"

// Describes a list box to the layout system. CListBoxCfg holds three picture names and the
// spacing, and CCfgListBox passes them to the uiListBox that it derives from. LinkParts then tells
// the list which of its parts serve as row templates.
class CListBoxCfg : public CCfg {
public:
    const std::string& GetResTop() const { return m_resTop; }
    const std::string& GetResCenter() const { return m_resCenter; }
    const std::string& GetResBottom() const { return m_resBottom; }
    // Only the low byte of a distance counts.
    std::int8_t GetDistanceX() const { return static_cast<std::int8_t>(m_distanceX); }
    // The cast keeps values from -128 to 127. A DisY of 300 comes out as 44, and one of 200 as
    // -56.
    std::int8_t GetDistanceY() const { return static_cast<std::int8_t>(m_distanceY); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("ResTop", m_resTop, "");
        list("ResCenter", m_resCenter, "");
        list("ResBottom", m_resBottom, "");
        list("DisX", m_distanceX, 0);
        list("DisY", m_distanceY, 0);
    }

private:
    std::string m_resTop;
    std::string m_resCenter;
    std::string m_resBottom;
    LONG m_distanceX{};
    LONG m_distanceY{};
};

class CCfgListBox : public KindBinder<uiListBox, CListBoxCfg> {
protected:
    // The distances go through the getters, so the list gets the narrowed values and not the
    // stored LONGs.
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("ResTop")) SetResTop(Cfg().GetResTop());
        if (changed("ResCenter")) SetResCenter(Cfg().GetResCenter());
        if (changed("ResBottom")) SetResBottom(Cfg().GetResBottom());
        if (changed("DisX")) SetDistanceX(Cfg().GetDistanceX());
        if (changed("DisY")) SetDistanceY(Cfg().GetDistanceY());
    }

    // Templates are found by these fixed keys and by type, so a layout must use the same keys,
    // with a button for the first three and a text for the last.
    void LinkParts() override {
        SetLPOpenButton(FindPart<uiButton>("KW_LIST_ITEM_OPEN"));
        SetLPHoverButton(FindPart<uiButton>("KW_LIST_ITEM_HOVER"));
        SetLPDeleteButton(FindPart<uiButton>("KW_LIST_ITEM_DELETE"));
        SetLPText(FindPart<uiBMText>("KW_LIST_ITEM_TEXT"));
    }
};
