// The push button. It shows its state with the frames of its animation or, when there is only one, by tinting and
// shrinking that picture.
#pragma once

#include "Library/GUI/GUI.h"

class uiButton : public GUI {
public:
    GUI_DECLARE_CLASS(uiButton);

    static constexpr BYTE kStateNormal = 0;
    static constexpr BYTE kStateHighlighted = 1;
    static constexpr BYTE kStatePushed = 2;
    static constexpr BYTE kStateDisabled = 3;

    using GUI::FromAnimate;
    using GUI::FromAnimateEx;
    BOOL FromAnimate(const char* caption, const char* animation, GUI* owner);
    BOOL FromAnimateEx(const char* caption, const char* animation, UINT frame, GUI* owner);

    void SetEnabled(BOOL enabled);
    BOOL IsEnabled() const { return m_enabled; }
    void SetPushColor(DWORD color) { m_pushColor = color; }
    DWORD GetPushColor() const { return m_pushColor; }
    void SetPushScale(float scale) { m_pushScale = scale; }
    float GetPushScale() const { return m_pushScale; }
    // 1 while this is the control under the touch.
    UINT GetCheck() const;

    void OnMouseLButton(LONG x, LONG y, UINT state) override;
    void OnMouseLeave() override;

    virtual void OnButtonClick();
    virtual void OnButtonState(BYTE state, BOOL silent);

protected:
    void ForgetParts() override;

private:
    static constexpr DWORD kGrey = 0xFFC0C0C0;

    void ShowStateByFrame(BOOL silent);
    void ShowStateByTint();

    BOOL m_enabled = TRUE;
    BYTE m_state = kStateNormal;
    bool m_oneFrameArt = false;
    DWORD m_pushColor = kGrey;
    float m_pushScale = 0.95F;
};
