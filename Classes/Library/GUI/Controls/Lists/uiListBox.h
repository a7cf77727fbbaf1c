// A vertical list of rows that can be selected and deleted. The first, middle and last rows wear different background
// pieces, so that together they look like one frame. A deleted row is removed after the owner has been told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Library/GUI/Controls/Lists/uiItem.h"

class uiListBox : public GUI {
public:
    GUI_DECLARE_CLASS(uiListBox);

    // The templates serve every list, and null clears one. They are hidden, and read through ILayoutTemplate.
    void SetLPHoverButton(uiButton* button);
    void SetLPOpenButton(uiButton* button);
    void SetLPDeleteButton(uiButton* button);
    void SetLPText(uiBMText* text);

    // Animation keys. The centre piece stands in for a missing top or bottom.
    void SetResTop(const std::string& key) { m_topPiece = key; }
    void SetResCenter(const std::string& key) { m_centerPiece = key; }
    void SetResBottom(const std::string& key) { m_bottomPiece = key; }
    void SetDistanceX(LONG distance) { m_rowStep.cx = distance; }
    void SetDistanceY(LONG distance) { m_rowStep.cy = distance; }

    // An index outside the list appends. Returns the index used, also when no row could be made.
    LONG InsertItem(const char* text, LONG index);
    BOOL DeleteItem(UINT index);
    void DeleteAllItems();
    uiItem* GetItem(UINT index) const;
    uiBMText* GetTextCtrl(UINT index) const;
    const char* GetItemText(UINT index) const;

    // An emptied list takes the height 0.
    BOOL OnSizing(LONG& w, LONG& h) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

    // Gives every row its piece, place and index. FALSE for an empty list.
    virtual BOOL UpdateListRes();

protected:
    void ForgetParts() override;

private:
    const std::string& PieceFor(std::size_t index, std::size_t count) const;
    std::unique_ptr<uiItem> TakeRow(const std::string& piece);
    void RetireRow(uiItem* row);
    void OnRowButton(const uiItem& row, const GUI* button, UINT index);
    void DeleteAfterTelling(const uiItem& row, UINT index);

    std::vector<GuiPtr<uiItem>> m_rows;
    // Rows that left the list, detached and kept for the next insert.
    std::vector<std::unique_ptr<uiItem>> m_freeRows;
    // The row whose delete button the owner is hearing of; forgotten when it leaves the list meanwhile.
    GuiPtr<const uiItem> m_pressedRow;
    std::string m_topPiece;
    std::string m_centerPiece;
    std::string m_bottomPiece;
    SIZE m_rowStep;
};
