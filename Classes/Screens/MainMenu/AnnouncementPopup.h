// The main menu's announcement panel, which grows out of its button and shrinks back into it.
#pragma once

#include "Library/GUI/GUI.h"

class AnnouncementPopup {
public:
    // Shrinks the panel onto the button. Without either, nothing ever opens.
    void Attach(GUI* panel, GUI* button);

    bool IsOpen() const { return m_panel && m_panel->IsRender(); }
    // While it grows or shrinks, Open and Close do nothing.
    bool IsMoving() const { return m_moving; }
    void Open();
    void Close();
    void OnScaleFinished() { m_moving = false; }

private:
    bool CanMove() const { return m_panel && m_button && !m_moving; }
    float Shrinkage() const;

    GuiPtr<GUI> m_panel;
    GuiPtr<GUI> m_button;
    POINT m_openPlace;
    POINT m_closedPlace;
    bool m_moving = false;
};
