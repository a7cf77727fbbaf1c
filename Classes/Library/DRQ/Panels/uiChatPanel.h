// A log of chat lines, or a list of phrases. Item i carries line i, oldest first; at the maximum the oldest item is
// reused for the newest line.
#pragma once

#include <vector>

#include "Library/DRQ/Panels/GrowingPanel.h"
#include "Library/GUI/Text/uiBMText.h"

class uiChatPanel : public GrowingPanel {
public:
    GUI_DECLARE_CLASS(uiChatPanel);

    // Without a text template the lines are the frames of the emotion template. Null is ignored.
    void SetLPChatText(uiBMText* model);
    void SetLPEmotion(GUI* model);

    // Only the first maximum counts.
    BOOL SetChatMaxCount(UINT count) { return SetMaxCount(count); }
    BOOL InsertChat(const char* text);
    // Null for an emotion line.
    uiBMText* GetTextChat(UINT index) const;
    GUI* GetGuiEmotion(UINT index) const;
    BOOL ArrangeButton(UINT index);

    // Places the newest item only.
    BOOL Arrange() override;

protected:
    void ForgetParts() override;

private:
    BOOL CreateChat();
    void ReuseOldestLine();
    POINT PlaceAfter(const GUI& previous, const SIZE& item);

    std::vector<GuiPtr<GUI>> m_lines;
    GuiPtr<uiBMText> m_textTemplate;
    GuiPtr<GUI> m_emotionTemplate;
};
