/*
 * Runs an optional countdown for a panel and hides the panel on timeout or on a click of one of
 * its three buttons. SetOutTime turns the seconds into a deadline on the tick clock, which
 * OnUpdate checks until a timeout or a click sets it to 0.
 */
#include "Library/GUI/Controls/Displays/uiMessageBox.h"

#include "Library/GUI/Basics/TickCount.h"

GUI_DEFINE_CLASS(uiMessageBox, GUI);

void uiMessageBox::SetLPOK(uiButton* button) {
    if (button) m_okButton = button;
}

void uiMessageBox::SetLPCancel(uiButton* button) {
    if (button) m_cancelButton = button;
}

void uiMessageBox::SetLPClose(uiButton* button) {
    if (button) m_closeButton = button;
}

void uiMessageBox::SetLPOutText(uiBMText* text) {
    if (text) m_outText = text;
}

void uiMessageBox::ForgetParts() {
    m_outTime = m_deadline = 0;
}

UINT uiMessageBox::CURRENT_SECOND() {
    return GetTickCount() / 1000;
}

UINT uiMessageBox::SetOutTime(UINT seconds, UINT id) {
    if (m_outText) m_outText->SetRender(seconds != 0, FALSE, FALSE);
    if (seconds != 0) m_outId = id;
    m_outTime = seconds;
    m_deadline = seconds != 0 ? CURRENT_SECOND() + seconds : 0;
    return m_outTime;
}

BOOL uiMessageBox::OnUpdate(float dt) {
    if (m_deadline != 0) CountDown();
    return GUI::OnUpdate(dt);
}

void uiMessageBox::CountDown() {
    const UINT now = CURRENT_SECOND();
    // The deadline second still counts: 5 seconds set at second 100 show 5 down to 0 at 105, and
    // time out from 106.
    if (now > m_deadline) {
        // Cleared before the command goes out, so a countdown that the receiver starts is not
        // wiped.
        m_deadline = 0;
        const GuiPtr<uiMessageBox> box(this);
        SendChildCommand(UICMD_MSGBOX_TIMEOUT, m_outId, 0);
        if (box) SetRender(FALSE, FALSE, FALSE);
    } else if (m_outText) {
        m_outText->Format("%d秒后关闭", static_cast<int>(m_deadline - now));
    }
}

LRESULT uiMessageBox::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    const bool closes = sender == m_okButton || sender == m_cancelButton || sender == m_closeButton;
    // The sender test keeps a null sender from matching a button that was not set.
    if (code == UICMD_BUTTON_CLICK && sender && closes) {
        m_deadline = 0;
        if (m_reverseCenter) SetCenter(GetParent(), 0, 0);
        SetRender(FALSE, FALSE, FALSE);
    }
    return GUI::OnChildCommand(sender, code, w, l);
}
