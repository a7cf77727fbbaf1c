// The check and radio button: frame 0 is unchecked, frame 1 checked. Radio buttons with the same id among the children
// of one owner form a group.
#pragma once

#include "Library/GUI/GUI.h"

class uiPushButton : public GUI {
public:
    GUI_DECLARE_CLASS(uiPushButton);

    static constexpr UINT kNoRadioGroup = 0xFFFFFFFF;

    using GUI::FromAnimate;
    using GUI::FromAnimateEx;
    BOOL FromAnimate(const char* caption, const char* animation, GUI* owner);
    BOOL FromAnimateEx(const char* caption, const char* animation, UINT frame, GUI* owner);

    // A disabled button keeps its look and ignores touches.
    void SetEnabled(BOOL enabled) { m_enabled = enabled; }
    BOOL IsEnabled() const { return m_enabled; }
    // Sends no command; `silent` skips the frame's sound. A radio button is unchecked only by another of its group.
    UINT SetCheck(UINT check, BOOL silent);
    UINT GetCheck() const { return m_check; }
    void SetRadio(UINT group) { m_radioGroup = group; }
    UINT GetRadio() const { return m_radioGroup; }

    void OnMouseLButton(LONG x, LONG y, UINT state) override;
    void OnMouseLeave() override;

    virtual void OnButtonClick();
    virtual void OnButtonState(BYTE state, BOOL silent);

protected:
    void ForgetParts() override;

private:
    bool IsRadioButton() const { return m_radioGroup != kNoRadioGroup; }
    void ShowCheck(UINT check, BOOL silent);
    void UncheckRestOfGroup(BOOL silent);

    bool m_pressed = false;
    UINT m_check = 0;
    BOOL m_enabled = TRUE;
    UINT m_radioGroup = kNoRadioGroup;
};
