/*
 * Sets up a seat's tiles from the layout and runs the remote focus over the standing ones. One
 * index counts through the hand and then the single tile. FocusOn changes it and asks for the tile
 * to be raised, which RefreshTVFocusMah does when it next places the ring. Dealing pauses the ring
 * until the hand has flown in, and while the keys are here ClearChosenMah spares the tile in
 * focus.
 */
#include "Library/DRQ/Kinds/Mahjong/CCfgPlayerMahUI.h"

// Group and seat are read ahead of the rest, because InitParam needs both to look up the styles.
// The qualified call lists just these two attributes, where the virtual one would list them all.
BOOL CPlayerMahUICfg::OnLoadAttribute() {
    auto seat = layout::Attributes::Loading(GetLpCfg()->element);
    SeatedMahCfg::ListAttributes(seat);
    InitParam(GetGroupID(), GetLocal());
    return SeatedMahCfg::OnLoadAttribute();
}

void CPlayerMahUICfg::InitParam(BYTE group, BYTE seat) {
    const mahjong::SeatStyles* styles = mahjong::StylesOf(seat);
    // For a seat without styles, the meld and standing styles stay as they were.
    if (!styles) return;
    m_meld = MahStyleAttributes::Of(styles->Param(group, styles->melds));
    m_stand = MahStyleAttributes::Of(styles->Param(group, styles->hand));
}

void CPlayerMahUICfg::ListAttributes(layout::Attributes& list) {
    SeatedMahCfg::ListAttributes(list);
    list("CGroupID", m_meld.group, 0);
    list("CGatherID", m_meld.gather, 0);
    list("CVerArr", m_meld.vertical, FALSE);
    list("CBackOrder", m_meld.backOrder, FALSE);
    list("SGroupID", m_stand.group, 0);
    list("SGatherID", m_stand.gather, 0);
    list("SVerArr", m_stand.vertical, FALSE);
    list("SBackOrder", m_stand.backOrder, FALSE);
    list("GroupSpace", m_groupSpace, 6);
    list("COffset", m_meldOffset, {});
    list("SOffset", m_standOffset, {});
    list("SelEffect", m_selectEffect, "");
    list("PutEffect", m_putDownEffect, "");
    list("FromStyle", m_fromStyle, CombMahUI::kFromArrow);
    list("FromOffset", m_fromOffset, {});
}

void CCfgPlayerMahUI::ApplyAttributes(const layout::Changed& changed) {
    const tagMahParam meld = Cfg().GetCombParam();
    const tagMahParam stand = Cfg().GetStandParam();
    if (changed("GroupSpace")) SetGroupSpace(Cfg().GetGroupSpace());
    // Comes before the setters for single style values, so that those have the last word.
    if (changed("GroupID", "Local")) SetParam(Cfg().GetGroupID(), Cfg().GetLocal());
    if (changed("CGroupID")) SetCombMahGroupID(meld.GroupID);
    if (changed("CGatherID")) SetCombMahGatherID(meld.GatherID);
    if (changed("CVerArr")) SetCombMahMahArr(meld.VerArr);
    if (changed("CBackOrder")) SetCombMahMahOrder(meld.BackOrder);
    if (changed("SGroupID")) SetStandMahGroupID(stand.GroupID);
    if (changed("SGatherID")) SetStandMahGatherID(stand.GatherID);
    if (changed("SVerArr")) SetStandMahMahArr(stand.VerArr);
    if (changed("SBackOrder")) SetStandMahMahOrder(stand.BackOrder);
    if (changed("COffset")) SetCOffset(Cfg().GetCOffset());
    if (changed("SOffset")) SetSOffset(Cfg().GetSOffset());
    if (changed("PutEffect")) SetPutDownEffect(Cfg().GetPutDownEffect());
    if (changed("SelEffect")) SetSelectEffect(Cfg().GetSelectEffect());
    if (changed("FromStyle")) SetCombFromStyle(Cfg().GetFromStyle());
    if (changed("FromOffset")) SetCombFromOffset(Cfg().GetFromOffset());
}

LRESULT CCfgPlayerMahUI::OnChildCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam) {
    // The base's handling may destroy this control. The pointer is tested afterwards, before any
    // member is touched.
    const GuiPtr<GUI> self = GetGui();
    // Worked out before the base call, after which the sender may be gone.
    const bool handHasFlown = cmd == UICMD_HAND_MAH_FLY_END && sender == GetHandMahUI();
    const LRESULT result = RemoteBinder::OnChildCommand(sender, cmd, wparam, lparam);
    // The dealt hand has arrived: the pause ends and focus goes to its last tile, index 12 of 13.
    if (self && handHasFlown && IsDealing(GetMode()) && GetHandMahCount() > 0) {
        m_focusPaused = false;
        FocusOn(GetHandMahCount() - 1);
        if (IsKeyEnable()) RefreshTVFocusMah();
    }
    return result;
}

void CCfgPlayerMahUI::SetMahs(Melds& melds, Tiles& hand, Tiles& single, BYTE mode) {
    // Has to come before the base call, since it marks tiles in the very lists that are handed on.
    if (IsKeyEnable() && hand.size() + single.size() > 0) KeepFocusIn(hand, single, mode);
    if (IsDealing(mode)) m_focusPaused = true;
    PlayerMahUI::SetMahs(melds, hand, single, mode);
    UpdateMahUI();
    if (IsKeyEnable()) RefreshTVFocusMah();
}

// Marks the tile that will be in focus, so that the new hand appears with it raised.
void CCfgPlayerMahUI::KeepFocusIn(Tiles& hand, Tiles& single, BYTE mode) {
    // The old index may lie past the new end. If the single tile at 13 was in focus and 13 hand
    // tiles remain, focus goes to 12.
    if (m_focusIndex >= hand.size() + single.size() && !hand.empty()) FocusOn(static_cast<UINT>(hand.size()) - 1);
    // In a deal no tile is marked and the pause is not lifted.
    if (IsDealing(mode)) return;
    if (m_focusIndex == hand.size() && !single.empty()) single.front().chosen = TRUE;
    if (m_focusIndex < hand.size()) hand[m_focusIndex].chosen = TRUE;
    m_focusPaused = false;
}

void CCfgPlayerMahUI::ClearChosenMah() {
    if (!IsKeyEnable()) return PlayerMahUI::ClearChosenMah();
    UINT standing = 0;
    for (HandMahUI* row : {GetHandMahUI(), GetDanFangUI()}) {
        // `standing` runs on from the hand into the single row, so it counts as m_focusIndex does.
        // A missing row is skipped.
        for (UINT index = 0; row && index < row->GetMahCount(); ++index, ++standing) {
            if (standing != m_focusIndex) row->SetChooseMahUI(row->GetMahUI(index), FALSE);
        }
    }
}

void CCfgPlayerMahUI::TakeKeys() {
    // Set before the base takes the keys, so that the next refresh raises the tile.
    m_refocus = true;
    RemoteBinder::TakeKeys();
}

void CCfgPlayerMahUI::HandKeysBack(LONG move) {
    // Must precede the clearing: with the keys still enabled, ClearChosenMah would leave the tile
    // in focus raised.
    SetKeyEnable(FALSE);
    ClearChosenMah();
    RemoteBinder::HandKeysBack(move);
}

void CCfgPlayerMahUI::FocusOn(UINT index) {
    m_focusIndex = index;
    m_refocus = true;
}

void CCfgPlayerMahUI::MoveFocus(UINT tiles) {
    // Guards the modulo against zero, and also drops the wrapped value that OnKeyLeft passes when
    // there are no tiles.
    if (GetStandMahCount() == 0) return;
    // With 14 tiles, left passes 13, so 0 goes to 13 and 5 to (5 + 13) % 14 = 4.
    FocusOn((m_focusIndex + tiles) % GetStandMahCount());
    RefreshTVFocusMah();
}

void CCfgPlayerMahUI::OnKeyOK() {
    MahUI* tile = GetTVFocusMahUI();
    if (!tile) return;
    // A raised tile is played; one that is not raised yet is only raised, and needs a second
    // press.
    if (tile->IsChoose()) {
        GetTVFoucusHandMahUI()->OutMah(tile, mahjong::kPlayedByKey);
    } else {
        GetTVFoucusHandMahUI()->SetChooseMahUI(tile, TRUE);
    }
}

HandMahUI* CCfgPlayerMahUI::GetTVFoucusHandMahUI() const {
    // Null for an index past the end, which GetTVFocusMahUI passes on as a null tile.
    if (m_focusIndex >= GetStandMahCount()) return nullptr;
    return m_focusIndex == GetHandMahCount() ? GetDanFangUI() : GetHandMahUI();
}

MahUI* CCfgPlayerMahUI::GetTVFocusMahUI() const {
    const HandMahUI* row = GetTVFoucusHandMahUI();
    // The single tile is number 0 in its own row, whatever its place in the overall count.
    return row ? row->GetMahUI(row == GetDanFangUI() ? 0 : m_focusIndex) : nullptr;
}

void CCfgPlayerMahUI::RefreshTVFocusMah() {
    if (GetStandMahCount() == 0 || m_focusPaused) return SetTVCircleFocus(nullptr);
    // Tiles may have left since the last refresh. FocusOn also requests a raise for the new tile.
    if (m_focusIndex >= GetStandMahCount() && GetHandMahCount() > 0) FocusOn(GetHandMahCount() - 1);
    MahUI* tile = GetTVFocusMahUI();
    if (!tile) return;
    // The request to raise stays pending for a face-down tile, and is met by a refresh that finds
    // it face up.
    if (tile->GetMah().value == MahUI::FaceDownValue()) return SetTVCircleFocus(nullptr);

    // Reads and clears the request in one step, so that later refreshes move the ring without
    // raising the tile again.
    if (std::exchange(m_refocus, false)) {
        HandMahUI* row = GetTVFoucusHandMahUI();
        // Lowers the other tiles first, so that the one in focus is the only one raised.
        ClearChosenMah();
        row->SetChooseMahUI(tile, TRUE);
    }
    SetTVCircleFocus(GetTVFocusMahUI());
}
