// A pop-up strip of candidate melds, such as the ways to claim a discard. It reports the touches on each.
#pragma once

#include "Library/DRQ/Mahjong/Rows/CombMahUI.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"

class CombMahListUI : public StyledMahWidget<uiStyleCtrl> {
public:
    GUI_DECLARE_CLASS(CombMahListUI);

    void SetEnabled(BOOL enabled);
    // At a point of the window, but kept inside the right and bottom edges of the area, or else of the parent.
    void ShowList(LONG x, LONG y, const GUI* area = nullptr);
    void AddListItem(const TCOMB_C& meld, DWORD /*data*/ = 0);
    // Candidates are only ever taken away all together.
    void DelListItem(UINT /*index*/) {}
    void UpdateList();
    void ClearList();
    BOOL CompareIntersect(POINT point, const GUI* control) const;

    UINT GetItemCount() const { return static_cast<UINT>(m_melds.size()); }
    CombMahUI* GetItem(UINT index) const { return index < m_melds.size() ? m_melds[index] : nullptr; }
    uiButton* GetBtnCancel() const { return m_cancel; }
    void SetBtnCancel(uiButton* button) { m_cancel = button; }

    // The gaps and margins count from the next UpdateList.
    void SetDistanceX(LONG gap) { m_distance.x = gap; }
    void SetDistanceY(LONG shift) { m_distance.y = shift; }
    void SetStartXHor(LONG margin) { m_margins.left = margin; }
    void SetStartYVer(LONG margin) { m_margins.top = margin; }
    void SetEndXHor(LONG margin) { m_margins.right = margin; }
    void SetEndYVer(LONG margin) { m_margins.bottom = margin; }
    void SetSelectEffect(std::string effect) { m_selectEffect = std::move(effect); }

    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM) override;

protected:
    bool Rebuild() override;
    void ForgetParts() override;

private:
    bool EnsureNextBackground(const std::string& art);
    void HideBackgrounds();

    mahjong::SpareList<CombMahUI> m_spares{"麻将"};
    // One for each slot that was ever used.
    std::vector<GUI*> m_backgrounds;
    std::vector<CombMahUI*> m_melds;
    std::vector<TCOMB_C> m_records;
    std::string m_selectEffect;
    GuiPtr<uiButton> m_cancel;
    POINT m_distance{10, 0};
    RECT m_margins{10, 20, 10, 20};
};
