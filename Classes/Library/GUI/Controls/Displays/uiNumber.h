// An integer shown with digit pictures. Its animation holds groups of twelve frames: 0 to 9, plus and minus.
#pragma once

#include <array>

#include "Library/GUI/GUI.h"

class uiNumber : public GUI {
public:
    GUI_DECLARE_CLASS(uiNumber);

    // The group of frames that the next SetNumber uses.
    void SetGroupType(BYTE group) { m_group = group; }

    void OnSize(LONG w, LONG h) override;
    LRESULT OnChildCommand(GUI*, UINT, WPARAM, LPARAM) override { return 1; }

    // Makes the digit places that are missing, hidden.
    virtual BOOL CreateEx(const char* animation);
    // Takes the width of the digits. FALSE, changing nothing, beyond nine places or below 0 without a sign.
    virtual BOOL SetNumber(int value, BOOL withSign);
    // Returns the width of the places shown.
    virtual LONG ArrangeNumber();

private:
    std::array<GuiPtr<GUI>, 10> m_places;
    BYTE m_group = 0;
};
