/*
 * Keeps a check value that a completed press toggles or, in a radio group, sets while clearing the
 * others. SetCheck decides whether a request is allowed, and ShowCheck stores and shows a value
 * unconditionally. That is how UncheckRestOfGroup can clear radio buttons for which SetCheck would
 * ignore a 0. The click command follows the change, so it carries the new value.
 */
#include "Library/GUI/Controls/Buttons/uiPushButton.h"

GUI_DEFINE_CLASS(uiPushButton, GUI);

BOOL uiPushButton::FromAnimate(const char* caption, const char* animation, GUI* owner) {
    return FromAnimateEx(caption, animation, 0, owner);
}

BOOL uiPushButton::FromAnimateEx(const char* caption, const char* animation, UINT frame, GUI* owner) {
    return GUI::FromAnimateEx(caption, animation, frame, 0, 0, 0, owner, nullptr);
}

void uiPushButton::ForgetParts() {
    m_enabled = TRUE;
    m_pressed = false;
    m_check = 0;
}

UINT uiPushButton::SetCheck(UINT check, BOOL silent) {
    if (!IsRadioButton()) {
        // Values above 1 are ignored, and the caller gets the unchanged check back.
        if (check <= 1) ShowCheck(check, silent);
    } else if (check != 0) {
        UncheckRestOfGroup(silent);
        ShowCheck(1, silent);
    }
    return m_check;
}

void uiPushButton::ShowCheck(UINT check, BOOL silent) {
    m_check = check;
    OnButtonState(static_cast<BYTE>(check), silent);
}

void uiPushButton::UncheckRestOfGroup(BOOL silent) {
    GUI* owner = GetOwner();
    if (!owner) return;
    for (UINT index = 0; GUI* child = owner->GetChildByIndex(index); ++index) {
        // The kind test is what makes the static_cast below valid, since an owner can hold other
        // controls too.
        if (child == this || !child->TestKindOf(GetThisClassInfo())) continue;
        auto* button = static_cast<uiPushButton*>(child);
        if (button->m_radioGroup == m_radioGroup) button->ShowCheck(0, silent);
    }
}

void uiPushButton::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (m_enabled && state == kMouseDown) {
        m_pressed = true;
    } else if (m_enabled && state == kMouseUp && m_pressed) {
        // A check button flips, as 1 - 0 is 1 and 1 - 1 is 0.
        SetCheck(IsRadioButton() ? 1 : 1 - m_check, FALSE);
        OnButtonClick();
    }
    GUI::OnMouseLButton(x, y, state);
}

void uiPushButton::OnMouseLeave() {
    if (m_enabled) m_pressed = false;
    GUI::OnMouseLeave();
}

void uiPushButton::OnButtonClick() {
    SendChildCommand(IsRadioButton() ? UICMD_RADIO_CLICK : UICMD_CHECK_CLICK, m_check, 0);
}

void uiPushButton::OnButtonState(BYTE state, BOOL silent) {
    if (state <= 1) GoAniFrame(state, silent, FALSE);
}
