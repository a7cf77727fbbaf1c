/*
 * Draws one meld and shows which seat its claimed tile came from, either by a turned style for
 * that tile or by an arrow picture. SetComb copies the meld, looks the seat up in kTurns, moves
 * the claimed tile to its place, builds the tiles and marks the widget dirty.
 * ArrangeMahjongPosition works from that state: it lays the tiles in a line and, for stacked
 * types, piles those past the third on top. ShowFrom reads the current meld's type, so showing the
 * arrow comes after SetComb.
 */
#include "Library/DRQ/Mahjong/Rows/CombMahUI.h"

#include <algorithm>

GUI_DEFINE_CLASS(CombMahUI, GUI);

namespace {

constexpr UINT kBottomTiles = 3;
constexpr UINT kKongTiles = 4;
constexpr UINT kDropFrames = 20;

bool IsKong(int type) {
    return type == 3 || type == 4 || type == 5;
}

bool IsStacked(int type) {
    return IsKong(type) || type == 8;
}

bool HasArrow(int type) {
    return type == 1 || type == 2 || type == 3 || type == 5;
}

// The edge on which a turned tile is lined up with its neighbours, when that is not the top or the left.
enum class Flush { None, Bottom, Right };

// claimedIndex counts the tiles as the meld lists them, slot as m_tiles holds them. Gathers 9 and
// 12 belong to seats with back order, so there slot is 2 - claimedIndex: index 0 ends up in slot
// 2. A -1 in both matches no tile.
struct Turn {
    int from;
    BYTE gather;
    BYTE turnedGather;
    int claimedIndex;
    int slot;
    Flush flush = Flush::None;
};

// The rows follow no rule, and tile art is drawn to match them.
// clang-format off
constexpr Turn kTurns[] = {
    {0, 2, 16, 0, 0, Flush::Bottom}, {0, 6, 6, 1, 1}, {0, 9, 9, 1, 1},               {0, 12, 9, 2, 0, Flush::Bottom},
    {1, 2, 2, 1, 1},                 {1, 6, 3, 2, 2}, {1, 9, 3, 0, 2, Flush::Right}, {1, 12, 3, 1, 1},
    {2, 2, 15, 2, 2, Flush::Bottom}, {2, 6, 6, 1, 1}, {2, 9, 9, -1, -1},             {2, 12, 6, 0, 2, Flush::Bottom},
    {3, 2, 2, 1, 1},                 {3, 6, 3, 0, 0}, {3, 9, 3, 2, 0, Flush::Right}, {3, 12, 12, -1, -1},
};
// clang-format on

}  // namespace

void CombMahUI::SetFromParam(int from) {
    if (!Group() || m_fromStyle != kFromTurned) return;
    const BYTE group = GetGroupID();
    const BYTE own = GetGatherID();
    m_fromParam = {group, m_fromParam.GatherID, GetMahArr(), GetMahOrder()};
    m_turnedCorrection = {};
    const Turn* turn =
        std::ranges::find_if(kTurns, [&](const Turn& row) { return row.from == from && row.gather == own; });
    if (turn == std::end(kTurns)) return;

    const BYTE turned = m_fromParam.GatherID = turn->turnedGather;
    m_claimedIndex = turn->claimedIndex;
    m_turnedSlot = turn->slot;
    if (turn->flush == Flush::Right) {
        // An own tile 50 wide and a turned one 36 wide give x = 14, so both end at 50.
        m_turnedCorrection.x = MahUI::MahUIWidth(group, own) - MahUI::MahUIWidth(group, turned);
    } else if (turn->flush == Flush::Bottom) {
        m_turnedCorrection.y = MahUI::MahUIHeight(group, own) - MahUI::MahUIHeight(group, turned);
    }
}

bool CombMahUI::IsTurned(UINT index, int turned) const {
    // Index 3 would count as 0 after the modulo, so the last of four tiles is ruled out. In a pile
    // of six, 1 and 4 both match a turned 1.
    const bool isFourth = m_meld.tiles.size() == kKongTiles && index == kBottomTiles;
    return m_fromStyle == kFromTurned && static_cast<int>(index % kBottomTiles) == turned && !isFourth;
}

const tagMahParam& CombMahUI::ParamAt(UINT index, int turned) const {
    return IsTurned(index, turned) ? m_fromParam : *GetMahParam();
}

void CombMahUI::SetComb(const TCOMB_C& meld) {
    if (!Style()) return;
    m_meld = meld;
    // SetFromParam comes first: it finds the index that MoveClaimedTile fills and the style that
    // ParamAt hands out below.
    SetFromParam(m_meld.from);
    MoveClaimedTile();
    DeleteAllMahjongs();
    for (UINT index = 0; index < m_meld.tiles.size(); ++index) {
        MahUI* tile = GetOneMahUI(this);
        // A kong's fourth tile goes to the end even in back order, because StackUpperTiles takes
        // it from m_tiles.back().
        const bool liesOnTop = index == kBottomTiles && IsKong(m_meld.type);
        if (!AttachTile(tile, GetMahOrder() && !liesOnTop)) return;
        tile->SetStyle(ParamAt(index, m_claimedIndex));
        tile->SetMah(m_meld.tiles[index]);
    }
    UpdateArrow();
    MarkDirty();
}

void CombMahUI::MoveClaimedTile() {
    std::vector<TMAH_C>& tiles = m_meld.tiles;
    const bool hasPlace = m_claimedIndex != kNone && m_claimedIndex < std::ssize(tiles);
    if (m_fromStyle != kFromTurned || m_meld.claimed.empty() || !hasPlace) return;
    // Only the widget's copy changes. With 3, 4, 5, a claimed 5 and index 0, the swap gives 5, 4,
    // 3.
    const auto claimed = std::ranges::find(tiles, m_meld.claimed.front().value, &TMAH_C::value);
    if (claimed != tiles.end()) std::iter_swap(claimed, tiles.begin() + m_claimedIndex);
}

void CombMahUI::UpdateArrow() {
    if (m_fromStyle == kFromTurned && m_arrow) m_arrow->SetRender(FALSE);
    if (m_fromStyle != kFromArrow) return;
    if (!m_arrow && Group()) m_arrow = mahjong::AddPicture(*this, "From", Group()->ResCombFrom);
    if (!m_arrow) return;
    m_arrow->SetCapture(FALSE);
    // The tiles attached just before would otherwise cover it.
    m_arrow->BringToTop();
    m_arrow->GoAniFrame(m_meld.from);
}

void CombMahUI::ShowFrom(BOOL show) {
    if (m_fromStyle == kFromArrow && m_arrow) m_arrow->SetRender(show && HasArrow(m_meld.type));
}

void CombMahUI::SetFromStartPos(UINT index, LONG x, LONG y) {
    if (IsTurned(index, m_turnedSlot)) {
        x += m_turnedCorrection.x + m_fromDeltaOffset.x;
        y += m_turnedCorrection.y + m_fromDeltaOffset.y;
    }
    m_tiles[index]->SetStartPos(x, y);
}

// The last tile counts with its full size, the others with their Dis size. With 46 and 40, three
// tiles start at 0, 40 and 80, and the length is 126.
LONG CombMahUI::LayInLine(UINT count) {
    LONG along = 0;
    for (UINT index = 0; index < count; ++index) {
        const MahUI& tile = *m_tiles[index];
        const bool isLast = index + 1 == count;
        if (GetMahArr()) {
            SetFromStartPos(index, 0, along);
            along += isLast ? tile.GetGuiH() : tile.GetDisHeight();
        } else {
            SetFromStartPos(index, along, 0);
            along += isLast ? tile.GetGuiW() : tile.GetDisWidth();
        }
    }
    return along;
}

// A kong's fourth tile lies on the middle one. Longer melds are piled up in layers of three.
void CombMahUI::StackUpperTiles(LONG overlap) {
    if (GetMahCount() == kKongTiles) {
        // In a horizontal meld the middle tile starts at the first one's GetDisWidth: with 40 and
        // an overlap of 12, the fourth goes to (40, -12).
        m_tiles.back()->SetStartPos(GetMahArr() ? POINT{0, m_tiles[1]->GetStartPosY() - overlap}
                                                : POINT{m_tiles[0]->GetDisWidth(), -overlap});
        return;
    }
    for (UINT index = kBottomTiles; index < GetMahCount(); ++index) {
        // Rising order matters: tile 6 lies on tile 3, which must already be raised, and so ends
        // two overlaps up.
        const POINT below = m_tiles[index - kBottomTiles]->GetStartPos();
        m_tiles[index]->SetStartPos(below.x, below.y - overlap);
    }
}

void CombMahUI::ArrangeMahjongPosition() {
    const tagMahGatherConfig* style = Style();
    if (!style || m_tiles.empty()) return;
    // The bottom line reads three tiles, so a shorter meld must not count as stacked.
    const bool stacked = IsStacked(m_meld.type) && GetMahCount() >= kBottomTiles;
    const LONG length = LayInLine(stacked ? kBottomTiles : GetMahCount());
    SIZE size = GetMahArr() ? SIZE{style->art.blockWidth, length} : SIZE{length, style->art.blockHeight};
    if (stacked) {
        StackUpperTiles(style->MahDisOverlap);
        const LONG count = static_cast<LONG>(GetMahCount());
        // Integer division counts the added layers. Vertically, 4 to 6 tiles add one overlap.
        // Horizontally, four tiles add 5 / 3 - 1 = 0 and six add 7 / 3 - 1 = 1 times MahDisHeight.
        size.cy += GetMahArr() ? (count - 1) / 3 * style->MahDisOverlap : ((count + 1) / 3 - 1) * style->MahDisHeight;
    }
    Resize(size, *style);

    if (m_fromStyle != kFromArrow || !m_arrow || m_meld.claimed.empty()) return;
    if (const MahUI* tile = GetOneExist(m_meld.claimed.front().value)) {
        m_arrow->SetStartPos(tile->GetStartPosX() + style->FromOffset.x, tile->GetStartPosY() + style->FromOffset.y);
    }
}

void CombMahUI::SetSubUIDisable(BYTE value, BOOL disabled) {
    for (MahUI* tile : m_tiles) {
        if (tile->GetMah().value == value) tile->SetDisable(disabled);
    }
}

BOOL CombMahUI::SetJoker(const TCOMB_C& meld) {
    if (meld.tiles.size() != m_tiles.size()) return FALSE;
    for (UINT index = 0; index < GetMahCount(); ++index) m_tiles[index]->SetJoker(meld.tiles[index].joker);
    return TRUE;
}

MahUI* CombMahUI::GetAlready4(int index, BYTE value) const {
    if (index < 0 || index >= std::ssize(m_tiles)) return nullptr;
    // In kTurns the two numbers differ only for gathers 9 and 12. The index then counts from the
    // end, so that 0 of three tiles is m_tiles[2].
    const bool backwards = m_claimedIndex != m_turnedSlot && !IsKong(m_meld.type);
    MahUI* tile = backwards ? m_tiles.rbegin()[index] : m_tiles[index];
    return tile->GetMah().value == value ? tile : nullptr;
}

void CombMahUI::ShowAlready4(int index, BYTE value, BOOL on) {
    if (MahUI* tile = GetAlready4(index, value)) tile->SetHintAlready4(on);
}

void CombMahUI::FlyMahs() {
    // Fading in shows a control, and the arrow of a concealed kong must stay hidden.
    if (m_fromStyle == kFromArrow && m_arrow && m_arrow->IsRender()) {
        // The resting place is read before the arrow is lifted by kDropHeight, because the slide
        // has to end there.
        const POINT place = m_arrow->GetStartPos();
        m_arrow->SetAlpha(0, TRUE);
        m_arrow->AutoFaceIn(kDropFrames);
        m_arrow->SetStartPos(place.x, place.y - kDropHeight);
        m_arrow->AutoSlowDownMoveTo(place.x, place.y, kDropFrames);
    }
    for (MahUI* tile : m_tiles) tile->FlyMah(kDropFrames, kDropHeight, MahUI::kFadeIn, 0);
    PlaySound(GetPutDownEffect());
}

// Passed on in the meld's own name, so that CombMahListUI can find the meld, not the tile, as the
// sender.
LRESULT CombMahUI::OnChildCommand(GUI*, UINT code, WPARAM w, LPARAM l) {
    SendChildCommand(code, w, l);
    return 0;
}
