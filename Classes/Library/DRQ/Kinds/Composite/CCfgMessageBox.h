// "MessageBox": a box that its buttons close, or its countdown.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Displays/uiMessageBox.h"

// Describes a message box to the layout system. CMessageBoxCfg holds its two attributes, and
// CCfgMessageBox hands them to uiMessageBox and connects the buttons and the countdown text found
// among its parts.
class CMessageBoxCfg : public CCfg {
public:
    BOOL GetReverseCenter() const { return m_reverseCenter; }
    UINT GetOutTime() const { return m_outTime; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("ReverseCenter", m_reverseCenter, FALSE);
        list("OutTime", m_outTime, 0);
    }

private:
    BOOL m_reverseCenter{};
    UINT m_outTime{};
};

class CCfgMessageBox : public KindBinder<uiMessageBox, CMessageBoxCfg> {
protected:
    // The time is set again only when OutTime itself has changed, so an update of other attributes
    // leaves it alone.
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("ReverseCenter")) SetReverseCenter(Cfg().GetReverseCenter());
        if (changed("OutTime")) SetOutTime(Cfg().GetOutTime(), 0);
    }

    // The keys are the link between layout and code: renaming one in only one of the two places
    // leaves that part unconnected.
    void LinkParts() override {
        SetLPOK(FindPart<uiButton>("KW_MESSAGE_BOX_OK"));
        SetLPCancel(FindPart<uiButton>("KW_MESSAGE_BOX_CANCEL"));
        SetLPClose(FindPart<uiButton>("KW_MESSAGE_BOX_CLOSE"));
        SetLPOutText(FindPart<uiBMText>("KW_MESSAGE_BOX_OUTTEXT"));
    }
};
