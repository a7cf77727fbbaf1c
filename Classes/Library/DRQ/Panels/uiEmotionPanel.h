// The chat's grid of emotions. Item i shows frame i of the template's animation, since its index is what is sent.
#pragma once

#include <vector>

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"

class uiEmotionPanel : public uiBrowse {
public:
    GUI_DECLARE_CLASS(uiEmotionPanel);

    // Makes an item for each frame, so the other templates come first. Null is ignored.
    void SetLPEmotion(GUI* model);
    // Makes the items, unless there are some.
    void SetEmotionCount(UINT count);
    void ArrangeButton(UINT index);
    GUI* GetEmotionLogo(UINT index) const;

    BOOL OnCreate(LONG w, LONG h) override;
    // Fills rows instead of columns, and pages downward.
    BOOL Arrange() override;

protected:
    void ForgetParts() override;

private:
    std::vector<GuiPtr<GUI>> m_emotions;
    UINT m_emotionCount = 0;
    GuiPtr<GUI> m_emotionTemplate;
};
