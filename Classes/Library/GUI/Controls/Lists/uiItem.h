// One row of a list box: a background with up to four parts cloned from the layout's templates. The delete button
// hides in a collapsed crop and slides out when the open button is tapped.
#pragma once

#include <cstdint>

#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Containers/uiCrop.h"
#include "Library/GUI/Text/uiBMText.h"

class uiItem : public GUI {
public:
    // One set for all lists: rows are built from whichever templates were handed over last.
    static inline GuiPtr<uiButton> ms_lpHover;
    static inline GuiPtr<uiButton> ms_lpOpen;
    static inline GuiPtr<uiButton> ms_lpDelete;
    static inline GuiPtr<uiBMText> ms_lpText;

    void SetIndex(LONG index) { m_index = static_cast<std::int16_t>(index); }
    void ShowDeleteBtn(BOOL show);

    uiButton* GetRowButton() const { return m_rowButton; }
    uiButton* GetOpenButton() const { return m_openButton; }
    uiButton* GetDeleteButton() const { return m_deleteButton; }
    uiBMText* GetTextCtrl() const { return m_text; }

    // Runs each time the row joins a list: builds the missing parts and closes the row.
    BOOL OnCreate(LONG w, LONG h) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

private:
    uiButton* CloneButton(const char* caption, uiButton& model);
    void BuildDeleteSlot(uiButton& model);
    void OnPartClicked(GUI* part);

    GuiPtr<uiButton> m_rowButton;
    GuiPtr<uiButton> m_openButton;
    GuiPtr<uiButton> m_deleteButton;
    GuiPtr<uiCrop> m_crop;
    GuiPtr<uiBMText> m_text;
    std::int16_t m_index = -1;
    UINT m_rotateAction = 0;
    UINT m_sizeAction = 0;
    bool m_animating = false;
    bool m_deleteShown = false;
};
