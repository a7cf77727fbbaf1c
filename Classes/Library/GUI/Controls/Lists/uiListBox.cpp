/*
 * Keeps the rows in order, together with a store of retired rows for reuse. InsertItem and
 * DeleteItem adjust the list's height by the row's and then have UpdateListRes renew the
 * backgrounds, places and indexes. A row's report arrives in OnChildCommand, and OnRowButton turns
 * it into a selection, the closing of other rows or a delete. The entries of m_rows do not own
 * their rows and can turn null, so they are tested before use.
 */
#include "Library/GUI/Controls/Lists/uiListBox.h"

#include <algorithm>
#include <utility>

#include "Platform/Text.h"

GUI_DEFINE_CLASS(uiListBox, GUI);

namespace {

template <class Control>
void SetTemplate(GuiPtr<Control>& slot, Control* model) {
    slot = model;
    if (model) model->SetRender(FALSE, FALSE, FALSE);
}

}  // namespace

void uiListBox::SetLPHoverButton(uiButton* button) {
    SetTemplate(uiItem::ms_lpHover, button);
}

void uiListBox::SetLPOpenButton(uiButton* button) {
    SetTemplate(uiItem::ms_lpOpen, button);
}

void uiListBox::SetLPDeleteButton(uiButton* button) {
    SetTemplate(uiItem::ms_lpDelete, button);
}

void uiListBox::SetLPText(uiBMText* text) {
    SetTemplate(uiItem::ms_lpText, text);
}

// Clearing m_freeRows deletes the parked rows, which it owns, while the rows in m_rows are merely
// forgotten.
void uiListBox::ForgetParts() {
    m_rows.clear();
    m_freeRows.clear();
    m_pressedRow = nullptr;
}

// The bottom is tested first, so a single row wears the bottom piece. Three rows get top, centre
// and bottom.
const std::string& uiListBox::PieceFor(std::size_t index, std::size_t count) const {
    const std::string& piece = index + 1 == count ? m_bottomPiece : index == 0 ? m_topPiece : m_centerPiece;
    return piece.empty() ? m_centerPiece : piece;
}

LONG uiListBox::InsertItem(const char* text, LONG index) {
    const auto count = static_cast<LONG>(m_rows.size());
    if (index < 0 || index > count) index = count;
    // The piece is chosen for the count after the insert. If its key is empty, no row is made and
    // the list stays as it is.
    uiItem* row = TakeRow(PieceFor(index, count + 1)).release();
    if (!row) return index;

    row->SetRender(TRUE, FALSE, FALSE);
    // The width grows to the widest row so far and does not shrink when that row is deleted.
    SetSize(std::max(row->GetGuiW(), GetGuiW()), GetGuiH() + row->GetGuiH());
    AppendChild(row, 0, 0);
    m_rows.emplace(m_rows.begin() + index, row);
    // Set after AppendChild, because joining the list is what builds a new row's label.
    if (uiBMText* label = row->GetTextCtrl()) label->SetText(text, 0);
    UpdateListRes();
    return index;
}

// A reused row keeps the parts it was built with, even if the templates have changed since; only
// its background is replaced.
std::unique_ptr<uiItem> uiListBox::TakeRow(const std::string& piece) {
    if (piece.empty()) return nullptr;
    if (m_freeRows.empty()) {
        auto row = std::make_unique<uiItem>();
        return row->FromAnimate("ListBack", piece.c_str(), 0, 0, this, nullptr) ? std::move(row) : nullptr;
    }
    auto row = std::move(m_freeRows.back());
    m_freeRows.pop_back();
    row->DetachAnimate();
    row->AttachAnimate(piece.c_str(), FALSE);
    return row;
}

// Clearing m_pressedRow tells DeleteAfterTelling that the row has left. The row is parked rather
// than deleted, which also keeps it alive while its own click is still being handled.
void uiListBox::RetireRow(uiItem* row) {
    if (!row) return;
    if (row == m_pressedRow) m_pressedRow = nullptr;
    RemoveChild(row, FALSE);
    m_freeRows.emplace_back(row);
}

BOOL uiListBox::DeleteItem(UINT index) {
    if (index >= m_rows.size()) return FALSE;
    uiItem* row = GetItem(index);
    m_rows.erase(m_rows.begin() + index);
    RetireRow(row);
    // The row lives on in m_freeRows, so its height can still be read. For an entry whose row was
    // already gone, the height stays.
    if (row) SetSize(GetGuiW(), GetGuiH() - row->GetGuiH());
    UpdateListRes();
    return TRUE;
}

void uiListBox::DeleteAllItems() {
    // The exchange empties m_rows before the first row is removed, so the loop runs over a copy
    // that nothing else changes.
    for (const auto& row : std::exchange(m_rows, {})) RetireRow(row);
    SetSize(GetGuiW(), 0);
}

uiItem* uiListBox::GetItem(UINT index) const {
    return index < m_rows.size() ? m_rows[index].Get() : nullptr;
}

uiBMText* uiListBox::GetTextCtrl(UINT index) const {
    const uiItem* row = GetItem(index);
    return row ? row->GetTextCtrl() : nullptr;
}

const char* uiListBox::GetItemText(UINT index) const {
    uiBMText* text = GetTextCtrl(index);
    return text ? text->GetText() : nullptr;
}

BOOL uiListBox::UpdateListRes() {
    // Must come first: the loop dereferences each entry, and dead ones would shift the indexes and
    // the choice of pieces.
    std::erase_if(m_rows, [](const auto& row) { return !row; });
    POINT place;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        uiItem& row = *m_rows[index];
        const std::string& piece = PieceFor(index, m_rows.size());
        // Appending to two rows turns the second from bottom to centre, while the first keeps its
        // piece and is not attached again.
        if (platform::TextOf(row.GetResName()) != piece) row.AttachAnimate(piece.c_str(), FALSE);
        row.SetStartPos(place);
        row.SetIndex(static_cast<LONG>(index));
        // Rows 30 high with a vertical step of 5 stand 35 apart. The horizontal step shifts each
        // row further than the one before.
        place.x += m_rowStep.cx;
        place.y += row.GetGuiH() + m_rowStep.cy;
    }
    return !m_rows.empty();
}

BOOL uiListBox::OnSizing(LONG& w, LONG& h) {
    // TRUE if exactly one side is 0, as for the 200 by 0 of an emptied list; 200 by 90 and 0 by 0
    // give FALSE.
    return (w == 0) != (h == 0);
}

LRESULT uiListBox::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (code == UICMD_LIST_ROW_BUTTON)
        if (const auto* row = dynamic_cast<uiItem*>(sender))
            OnRowButton(*row, reinterpret_cast<GUI*>(w), static_cast<UINT>(l));
    return GUI::OnChildCommand(sender, code, w, l);
}

void uiListBox::OnRowButton(const uiItem& row, const GUI* button, UINT index) {
    if (button == row.GetRowButton()) {
        SendChildCommand(UICMD_LIST_SELECT, index, 0);
    } else if (button == row.GetOpenButton()) {
        // Leaves at most the tapped row open. Rows report this button only when they open, so a
        // closing tap does not get here.
        for (const auto& other : m_rows)
            if (other && other.Get() != &row) other->ShowDeleteBtn(FALSE);
    } else if (button == row.GetDeleteButton()) {
        DeleteAfterTelling(row, index);
    }
}

// The owner may refill the list while it hears of the delete, and a row that left meanwhile may already be back with
// new content, so the row goes only if it never left, from wherever it stands now.
void uiListBox::DeleteAfterTelling(const uiItem& row, UINT index) {
    // The owner may also destroy the list during the call. This pointer then turns null, and no
    // member may be touched any more.
    const GuiPtr<uiListBox> list(this);
    m_pressedRow = &row;
    SendChildCommand(UICMD_LIST_DELETE, index, 0);
    if (!list) return;
    const uiItem* pressed = std::exchange(m_pressedRow, nullptr);
    if (!pressed) return;
    // The index from the click may be out of date: if the owner inserts a row at 0 while hearing
    // of row 2, the pressed row is found at 3.
    const auto place = std::ranges::find(m_rows, pressed, [](const auto& each) { return each.Get(); });
    if (place != m_rows.end()) DeleteItem(static_cast<UINT>(place - m_rows.begin()));
}
