/*
 * Hands the layout's spacing, margins and styles to the strip of candidate melds and moves the
 * remote focus along it. The focus is a single index: below the item count it means a candidate,
 * and equal to the count it means the cancel button. TakeKeys sets it, MoveFocus steps it, and
 * GetFocusGui turns it into the control that RefreshTVFocus rings.
 */
#include "Library/DRQ/Kinds/Mahjong/CCfgCombMahListUI.h"

namespace {

constexpr const char* kCancelButton = "KW_BTN_COMB_LIST_CANCEL";

}  // namespace

void CCombMahListUICfg::ListAttributes(layout::Attributes& list) {
    CStyleCtrlCfg::ListAttributes(list);
    list("GroupID", m_group, 1);
    list("GatherID", m_gather, 2);
    list("DisX", m_distance.x, 10);
    list("DisY", m_distance.y, 0);
    list("StartXHor", m_margins.left, 10);
    list("StartYVer", m_margins.top, 20);
    list("EndXHor", m_margins.right, 10);
    list("EndYVer", m_margins.bottom, 20);
    list("SelEffect", m_selectEffect, "");
}

void CCfgCombMahListUI::ApplyAttributes(const layout::Changed& changed) {
    if (changed("Vertical")) SetVertical(Cfg().GetVertical());
    if (changed("DisX")) SetDistanceX(Cfg().GetDistanceX());
    if (changed("DisY")) SetDistanceY(Cfg().GetDistanceY());
    if (changed("StartXHor")) SetStartXHor(Cfg().GetStartXHor());
    if (changed("StartYVer")) SetStartYVer(Cfg().GetStartYVer());
    if (changed("EndXHor")) SetEndXHor(Cfg().GetEndXHor());
    if (changed("EndYVer")) SetEndYVer(Cfg().GetEndYVer());
    if (changed("GroupID")) SetGroupID(Cfg().GetGroupID());
    if (changed("GatherID")) SetGatherID(Cfg().GetGatherID());
    if (changed("SelEffect")) SetSelectEffect(Cfg().GetSelectEffect());
}

void CCfgCombMahListUI::LinkParts() {
    SetBtnCancel(FindPart<uiButton>(kCancelButton));
}

// Only the place: arranging would also undo the size that the candidates gave the list.
void CCfgCombMahListUI::OnArrange() {
    CBinder::SetStartPos();
    if (CBinder* cancel = FindBinder(kCancelButton)) cancel->Arrange();
}

void CCfgCombMahListUI::TakeKeys() {
    // An empty strip does not take the keys at all, as the base is not called.
    if (GetItemCount() == 0) return;
    // Focus starts on the last candidate. The index is set first so that the base already finds it
    // in place.
    m_focusIndex = GetItemCount() - 1;
    RemoteBinder::TakeKeys();
}

GUI* CCfgCombMahListUI::GetFocusGui() const {
    // The count check keeps an empty strip, where index and count are both 0, from choosing the
    // button.
    if (GetItemCount() > 0 && m_focusIndex == GetItemCount()) return GetBtnCancel();
    return GetItem(m_focusIndex);
}

void CCfgCombMahListUI::MoveFocus(UINT places) {
    if (GetItemCount() == 0) return;
    // The extra place is the cancel button. With 3 candidates, right from the button gives (3 + 1)
    // % 4 = 0, and left, which passes 3, goes from 0 to 3.
    m_focusIndex = (m_focusIndex + places) % (GetItemCount() + 1);
    RefreshTVFocus();
}

void CCfgCombMahListUI::RefreshTVFocus() {
    if (GUI* control = GetFocusGui()) SetTVCircleFocus(control);
}
