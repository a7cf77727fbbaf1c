// "Panel": content that the finger drags inside its parent. The base of the other panel kinds.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Scrolling/uiPanel.h"

class CPanelCfg : public CCfg {
public:
    BOOL GetAutoScroll() const { return m_autoScroll; }
    UINT GetScrollSizeStyle() const { return m_scrollSizeStyle; }
    BOOL GetHorScroll() const { return m_horScroll; }
    BOOL GetVerScroll() const { return m_verScroll; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("AutoScroll", m_autoScroll, TRUE);
        list("SizeStyle", m_scrollSizeStyle, uiPanel::kScrollClamped);
        list("HorScroll", m_horScroll, TRUE);
        list("VerScroll", m_verScroll, TRUE);
    }

private:
    BOOL m_autoScroll{};
    UINT m_scrollSizeStyle{};
    BOOL m_horScroll{};
    BOOL m_verScroll{};
};

template <class Control, class Node>
class PanelBinder : public KindBinder<Control, Node> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        const Node& node = this->Cfg();
        if (changed("AutoScroll")) this->SetAutoScroll(node.GetAutoScroll());
        if (changed("SizeStyle")) this->SetScrollSizeStyle(node.GetScrollSizeStyle());
        if (changed("HorScroll")) this->EnableScrollHor(node.GetHorScroll());
        if (changed("VerScroll")) this->EnableScrollVer(node.GetVerScroll());
    }
};

class CCfgPanel : public PanelBinder<uiPanel, CPanelCfg> {};
