// The main menu's announcements, each as tall as its head, info and end texts together.
#pragma once

#include <vector>

#include "Library/DRQ/Panels/GrowingPanel.h"
#include "Library/GUI/Text/uiBMText.h"

// A text is null when the panel has no template for it.
struct AnInfo {
    GuiPtr<uiBMText> head;
    GuiPtr<uiBMText> info;
    GuiPtr<uiBMText> end;
};

class uiAnnouncePanel : public GrowingPanel {
public:
    GUI_DECLARE_CLASS(uiAnnouncePanel);

    // Null is ignored.
    void SetLPAnnounceText_Head(uiBMText* model);
    void SetLPAnnounceText_Info(uiBMText* model);
    void SetLPAnnounceText_End(uiBMText* model);

    // Recorded, but the panel grows without limit.
    BOOL SetAnnounceMaxCount(UINT count) { return SetMaxCount(count); }
    // FALSE when head and info are both null. Otherwise null is the empty text.
    BOOL InsertAnnounce(const char* head, const char* info, const char* end);
    AnInfo GetTextAnnounce(UINT index) const;
    BOOL ArrangeButton(UINT index);
    // The y at which an item starts, or the next one would.
    LONG GetStartPosByIndex(UINT index) const;

    // Places the newest item only.
    BOOL Arrange() override;

protected:
    void ForgetParts() override;

private:
    BOOL CreateAnnounce(const char* head, const char* info, const char* end);

    std::vector<AnInfo> m_entries;
    std::vector<SIZE> m_sizes;
    AnInfo m_templates;
};
