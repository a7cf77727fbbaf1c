// A panel that hides itself when its OK, cancel or close button is clicked, or when its countdown runs out.
#pragma once

#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Text/uiBMText.h"

class uiMessageBox : public GUI {
public:
    GUI_DECLARE_CLASS(uiMessageBox);

    // Null is ignored.
    void SetLPOK(uiButton* button);
    void SetLPCancel(uiButton* button);
    void SetLPClose(uiButton* button);
    void SetLPOutText(uiBMText* text);

    // Whether a box that was dragged aside returns to the middle of its parent when a button closes it.
    void SetReverseCenter(BOOL on) { m_reverseCenter = on; }
    // Starts the countdown; 0 seconds stops it.
    UINT SetOutTime(UINT seconds, UINT id);
    UINT GetOutTime() const { return m_outTime; }
    static UINT CURRENT_SECOND();

    BOOL OnUpdate(float dt) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

protected:
    void ForgetParts() override;

private:
    void CountDown();

    bool m_reverseCenter = false;
    GuiPtr<uiButton> m_okButton;
    GuiPtr<uiButton> m_cancelButton;
    GuiPtr<uiButton> m_closeButton;
    GuiPtr<uiBMText> m_outText;
    UINT m_outTime = 0;
    // The last second that the box stays up; 0 when it is not counting.
    UINT m_deadline = 0;
    UINT m_outId = 0;
};
