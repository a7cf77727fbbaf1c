/*
 * Turns touches into button states and each state into a look. Touch events and SetEnabled go
 * through OnButtonState, which records the state and then either jumps to a frame or tints and
 * scales the picture. Which of the two applies is settled in FromAnimateEx, once the animation is
 * loaded. A click is sent as a child command only if the release finds the button still pushed.
 */
#include "Library/GUI/Controls/Buttons/uiButton.h"

GUI_DEFINE_CLASS(uiButton, GUI);

namespace {

constexpr DWORD kUntinted = 0xFFFFFFFF;
constexpr UINT kScaleFrames = 3;

}  // namespace

BOOL uiButton::FromAnimate(const char* caption, const char* animation, GUI* owner) {
    return FromAnimateEx(caption, animation, 0, owner);
}

BOOL uiButton::FromAnimateEx(const char* caption, const char* animation, UINT frame, GUI* owner) {
    if (!GUI::FromAnimateEx(caption, animation, frame, 0, 0, 0, owner, nullptr)) return FALSE;
    // Totals of 0 and 1 both select tinting; from two frames on, the state picks a frame.
    m_oneFrameArt = GetAniFrameTotal() < 2;
    return TRUE;
}

void uiButton::ForgetParts() {
    m_enabled = TRUE;
    m_state = kStateNormal;
    m_oneFrameArt = false;
}

void uiButton::SetEnabled(BOOL enabled) {
    m_enabled = enabled;
    SetCapture(enabled);
    // Enabling an already enabled button in mid-press keeps it pushed, so the coming release still
    // clicks. One that was disabled goes to normal.
    const bool held = GetCheck() && m_state == kStatePushed;
    OnButtonState(!enabled ? kStateDisabled : held ? kStatePushed : kStateNormal, TRUE);
}

UINT uiButton::GetCheck() const {
    return GetHoverFocus() == this;
}

void uiButton::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (m_enabled) {
        switch (state) {
            case kMouseDown: OnButtonState(kStatePushed, IsSilentEffect()); break;
            case kMouseUp:
                // Leaving the button resets the state to normal, so a release after dragging off
                // and back sends no click.
                if (m_state == kStatePushed) OnButtonClick();
                break;
            case kMouseClick:
            case kMouseCancel: break;
            default: OnButtonState(kStateNormal, TRUE);
        }
    }
    GUI::OnMouseLButton(x, y, state);
}

void uiButton::OnMouseLeave() {
    if (m_enabled) OnButtonState(kStateNormal, FALSE);
    GUI::OnMouseLeave();
}

void uiButton::OnButtonClick() {
    SendChildCommand(UICMD_BUTTON_CLICK, m_enabled, 0);
}

void uiButton::OnButtonState(BYTE state, BOOL silent) {
    m_state = state;
    if (m_oneFrameArt)
        ShowStateByTint();
    else
        ShowStateByFrame(silent);
}

void uiButton::ShowStateByFrame(BOOL silent) {
    // Highlighted and pushed share frame 1, and disabled shows frame 2.
    static constexpr LONG kFrameOfState[] = {0, 1, 1, 2};
    if (m_state <= kStateDisabled) GoAniFrame(kFrameOfState[m_state], silent, FALSE);
}

void uiButton::ShowStateByTint() {
    switch (m_state) {
        case kStateNormal:
            SetColor(kUntinted);
            AutoScaleTo(kScaleFrames, 1, 1, 0);
            break;
        case kStateHighlighted: SetColor(kUntinted); break;
        case kStatePushed:
            SetColor(m_pushColor);
            AutoScaleTo(kScaleFrames, m_pushScale, m_pushScale, 0);
            break;
        case kStateDisabled: SetColor(kGrey); break;
        default: break;
    }
}
