/*
 * Lines up candidate melds, each centred on a background picture, and reports presses, clicks and
 * leaves with the candidate's record. Melds and records run in step by index, and there are at
 * least as many backgrounds. AddListItem only prepares a hidden meld and marks the strip dirty;
 * the next Rebuild lets each meld arrange itself, then UpdateList sizes the strip and shows
 * everything. ClearList keeps melds and backgrounds for reuse.
 */
#include "Library/DRQ/Mahjong/Rows/CombMahListUI.h"

#include <algorithm>

#include "Library/DRQ/Mahjong/MahSeats.h"

GUI_DEFINE_CLASS(CombMahListUI, uiStyleCtrl);

namespace {

constexpr SIZE kSmallest{216, 86};
constexpr LONG kEdgeClearance = 10;
constexpr LONG kSlotLift = 9;

}  // namespace

void CombMahListUI::ForgetParts() {
    m_backgrounds.clear();
    m_melds.clear();
    m_records.clear();
}

void CombMahListUI::SetEnabled(BOOL enabled) {
    SetRender(enabled);
    SetCapture(enabled);
}

void CombMahListUI::ShowList(LONG x, LONG y, const GUI* area) {
    if (!area) area = GetParent();
    if (!area) return;
    RECT bounds;
    area->GetWorldRectInScale(bounds);
    BringToTop();
    SetRender(TRUE);
    // The size is the one set by the last UpdateList. With an area ending at 1280 and a strip 300
    // wide, x is held to 970 at most.
    SetWorldPos(std::min(x, bounds.right - kEdgeClearance - GetGuiW()),
                std::min(y, bounds.bottom - kEdgeClearance - GetGuiH()));
}

BOOL CombMahListUI::CompareIntersect(POINT point, const GUI* control) const {
    if (!control) return FALSE;
    RECT rect;
    control->GetWorldRect(rect);
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

void CombMahListUI::AddListItem(const TCOMB_C& meld, DWORD) {
    if (!Group() || !EnsureNextBackground(Group()->ResCombListBack)) return;
    CombMahUI* item = m_spares.Take(this);
    if (!AppendChild(item)) return;

    // As if it came from the player's own seat, which turns no tile.
    TCOMB_C shown = meld;
    shown.from = mahjong::kOwnSeat;
    item->ShowFrom(FALSE);
    // The style goes in before the meld, since SetComb gives up without a known one and dresses
    // the tiles in it.
    item->SetMahParam(GetMahParam());
    item->SetComb(shown);
    item->SetRender(FALSE);
    item->SetSubUICapture(FALSE);
    if (!meld.claimed.empty()) item->SetSubUIDisable(meld.claimed.front().value, TRUE);

    m_melds.push_back(item);
    // The record keeps the real `from`; only the drawn copy was changed.
    m_records.push_back(meld);
    HideBackgrounds();
    MarkDirty();
}

bool CombMahListUI::EnsureNextBackground(const std::string& art) {
    if (m_backgrounds.size() > m_melds.size()) return true;
    constexpr const char* kCaption = "列表背景";
    // Unknown art leaves the slot null, and EnsurePart then fills it with a plain control of side
    // 0, so the candidate can still be added.
    GuiPtr<GUI> background = mahjong::AddPicture(*this, kCaption, art);
    if (!mahjong::EnsurePart(*this, background, kCaption, 0, TRUE)) return false;
    m_backgrounds.push_back(background);
    return true;
}

void CombMahListUI::HideBackgrounds() {
    for (GUI* background : m_backgrounds) background->SetRender(FALSE);
}

void CombMahListUI::ClearList() {
    m_spares.KeepEmptied(m_melds);
    m_records.clear();
    HideBackgrounds();
}

bool CombMahListUI::Rebuild() {
    for (CombMahUI* meld : m_melds) {
        meld->SetGroupID(GetGroupID());
        // Arranged now, not a frame later, because UpdateList centres the meld on its background.
        meld->UpdateMahUI();
    }
    UpdateList();
    return true;
}

void CombMahListUI::UpdateList() {
    const LONG count = static_cast<LONG>(GetItemCount());
    SIZE content = kSmallest;
    if (count > 0) {
        const SIZE slot = m_backgrounds.front()->GetSize();
        // Each slot counts its gap, the last one too: three slots of 100 by 80 with the default
        // gaps and margins make 10 + 3 * 110 + 10 = 350 wide and 20 + 80 + 20 = 120 high.
        content = {count * (slot.cx + m_distance.x), slot.cy + count * m_distance.y};
    }
    SetSize(std::max(m_margins.left + content.cx + m_margins.right, kSmallest.cx),
            std::max(m_margins.top + content.cy + m_margins.bottom, kSmallest.cy));

    HideBackgrounds();
    POINT place{m_margins.left, m_margins.top - kSlotLift};
    for (LONG index = 0; index < count; ++index) {
        GUI* background = m_backgrounds[index];
        background->SetStartPos(place);
        background->SetRender(TRUE);
        m_melds[index]->SetCenter(background);
        m_melds[index]->BringToTop();
        m_melds[index]->SetRender(TRUE);
        place = {place.x + background->GetGuiW() + m_distance.x, place.y + m_distance.y};
    }
}

LRESULT CombMahListUI::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM) {
    const auto item = std::ranges::find(m_melds, sender);
    if (item == m_melds.end()) return 0;
    const auto report = [&](mahjong::ListTouch touch) {
        // The address points into m_records, so it holds only until the next AddListItem or
        // ClearList.
        SendChildCommand(UICMD_COMB_LIST_ITEM, touch, reinterpret_cast<LPARAM>(&m_records[item - m_melds.begin()]));
    };
    if (code == UICMD_MOUSE_LEAVE) {
        report(mahjong::kCandidateLeft);
    } else if (code == UICMD_MOUSE_BUTTON && w == kMouseDown) {
        if (!m_selectEffect.empty()) PlayEffect(m_selectEffect.c_str());
        report(mahjong::kCandidatePressed);
    } else if (code == UICMD_MOUSE_BUTTON && w == kMouseClick) {
        report(mahjong::kCandidateClicked);
    }
    return 0;
}
