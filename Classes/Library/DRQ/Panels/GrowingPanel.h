// What the chat and the announcement panel share: they grow downward item by item, with separator lines between.
#pragma once

#include <string>

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"

class GrowingPanel : public uiBrowse {
public:
    // The separators' animations; empty for none.
    void SetResHorLine(const std::string& animation) { m_horLine = animation; }
    void SetResVerLine(const std::string& animation) { m_verLine = animation; }
    BOOL CreateHorLine(LONG x, LONG y);
    BOOL CreateVerLine(LONG x, LONG y);

    BOOL OnCreate(LONG w, LONG h) override;

protected:
    void ForgetParts() override;

    // FALSE, changing nothing, once a maximum has been set.
    BOOL SetMaxCount(UINT count);
    // 0 for none.
    UINT MaxCount() const { return m_maxCount; }
    GUI* NewestItem() const { return GetButton(GetButtonCount() - 1); }
    // Places the newest item beneath the separators, and grows the panel to hold its content.
    void SettleItem(GUI& item, const POINT& place, LONG contentHeight);

private:
    BOOL CreateLine(const char* caption, const std::string& animation, const POINT& place);

    UINT m_maxCount = 0;
    std::string m_horLine;
    std::string m_verLine;
};
