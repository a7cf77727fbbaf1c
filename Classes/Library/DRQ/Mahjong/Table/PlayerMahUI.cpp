/*
 * Keeps the tiles of one seat as a list of meld widgets and two rows, and lays them out as one
 * line across or down the table. SetMahs stores its mode and picks the path: most modes refill the
 * widgets and mark the seat dirty, and Rebuild then styles the parts before it places them. The
 * dealing and sorting modes go on after the call: the hand row reports the end of its flight to
 * OnChildCommand, and the stored mode decides what follows. That mode therefore has to stay as it
 * is until the flight is over.
 */
#include "Library/DRQ/Mahjong/Table/PlayerMahUI.h"

#include <algorithm>

GUI_DEFINE_CLASS(PlayerMahUI, GUI);

using namespace mahjong;

namespace {

constexpr std::size_t kPairTiles = 2;

// The melds of a hand that is laid open, as against those that were claimed.
bool IsOpenHand(int type) {
    return type == 9 || type == 11 || type == 12 || type == 13;
}

// Takes the tile out of the caller's own list, so the total stays the same: 14 and 0 tiles become
// 13 and 1. A single tile that is already there is kept, and an empty hand stays empty.
void SetLastApart(PlayerMahUI::Tiles& hand, PlayerMahUI::Tiles& single) {
    if (hand.empty() || !single.empty()) return;
    single.push_back(hand.back());
    hand.pop_back();
}

// Lays groups of tiles one after the other.
struct Line {
    // The length always includes the space after the last group. Two groups of 100 and 50 with a
    // space of 6 start at 0 and 106, and the length ends at 162.
    bool vertical;
    LONG length = 0;

    void Skip(const GUI& group, LONG space) { length += (vertical ? group.GetGuiH() : group.GetGuiW()) + space; }
    // The offset shifts only this group; it does not add to the length, so the groups that follow
    // keep their places.
    void Place(GUI& group, POINT offset, LONG space) {
        group.SetStartPos(vertical ? POINT{offset.x, offset.y + length} : POINT{offset.x + length, offset.y});
        Skip(group, space);
    }
};

}  // namespace

BOOL PlayerMahUI::OnCreate(LONG, LONG) {
    if (m_hand && m_single) return TRUE;
    if (!EnsurePart(*this, m_hand, "手牌", 0, TRUE) || !EnsurePart(*this, m_single, "单放", 0, TRUE)) return FALSE;
    // A row stays hidden until Fill gives it tiles.
    for (HandMahUI* row : Rows()) row->SetRender(FALSE);
    return TRUE;
}

std::vector<HandMahUI*> PlayerMahUI::Rows() const {
    if (!m_hand || !m_single) return {};
    return {m_hand.Get(), m_single.Get()};
}

void PlayerMahUI::SetParam(BYTE group, BYTE seat) {
    // Only the group and the seat are compared, so a repeated call leaves a gather that was
    // changed in the meantime, as a sort does.
    if (group == m_meldParam.GroupID && group == m_standParam.GroupID && seat == m_seat) return;
    m_seat = seat;
    // For a seat without styles the old parameters stay in force, though the seat itself is
    // already stored.
    if (const SeatStyles* styles = StylesOf(seat)) {
        m_meldParam = styles->Param(group, styles->melds);
        m_standParam = styles->Param(group, styles->hand);
    }
    MarkDirty();
}

void PlayerMahUI::SetSelectEffect(const std::string& effect) {
    for (HandMahUI* row : Rows()) row->SetSelectEffect(effect);
    m_selectEffect = effect;
}

void PlayerMahUI::SetPutDownEffect(const std::string& effect) {
    for (HandMahUI* row : Rows()) row->SetPutDownEffect(effect);
    // AddMeld passes this on to later melds; those already on the table keep the effect they were
    // given.
    m_putDownEffect = effect;
}

void PlayerMahUI::SetMahs(Melds& melds, Tiles& hand, Tiles& single, BYTE mode) {
    // Stored even if the rows do not exist yet, because KeepsRoomForSingle and OnHandFlyEnd read
    // it long after this call.
    m_mode = mode;
    if (Rows().empty()) return;
    switch (mode) {
        case kReplace:
        case kLayOpen: ReSetMahs(melds, hand, single); return MarkDirty();
        case kDeal: ReSetMahs(melds, hand, single); return Deal();
        case kSort: return ShowFaceDown(melds, hand, single);
        // The split has to come before the refill, which then sees a hand of 13 and a single tile
        // instead of 14 in one row.
        case kReplaceWithSingle: SetLastApart(hand, single); [[fallthrough]];
        case kReplaceNow: ReSetMahs(melds, hand, single); return Redraw();
        case kMarkDisabled:
        case kMarkJokers: return TakeMarks(melds, hand, single);
        case kDraw:
            ReSetDanFang(&single);
            // Styles and places the row first, so that the tile flies to its final position.
            Redraw();
            return m_single->FlyLastMah();
        case kClear: return DeleteAllMahjongs();
        default: return;
    }
}

void PlayerMahUI::Redraw() {
    MarkDirty();
    UpdateMahUI();
}

void PlayerMahUI::Deal() {
    Redraw();
    SetCapture(FALSE);
    m_hand->FlyTakeFirstMahs();
    // Filling the row has just shown it if it holds one tile. It is hidden again here so that the
    // drawn tile does not appear before the hand; in a sort, RevealHand brings it back.
    m_single->SetRender(FALSE);
}

// First half of a sort; RevealHand is the second. Unlike ReSetMahs, it lays the melds in the order
// of the list, without moving pairs to the end.
void PlayerMahUI::ShowFaceDown(const Melds& melds, Tiles& hand, const Tiles& single) {
    ReSetCombMahs(&melds);
    ReSetDanFang(&single);
    // The copy must be made before the loop below overwrites the values. The caller's list is left
    // holding nothing but backs.
    m_keptHand = hand;
    // Set before the hand is filled, because Fill hands this parameter to the row.
    m_standParam.GatherID = kOwnMeldGather;
    // A seat that has shown no tile yet has not read the faces.
    MahUI::LoadMahFace();
    for (TMAH_C& tile : hand) tile.value = MahUI::FaceDownValue();
    ReSetHandMahs(&hand);
    Redraw();
    SetCapture(FALSE);
    m_single->SetRender(FALSE);
    // When the pause is over the row reports kSortPauseOver, and OnHandFlyEnd calls RevealHand.
    m_hand->FlySortMahs(HandMahUI::kSortPause);
}

void PlayerMahUI::RevealHand() {
    m_standParam.GatherID = kOwnHandGather;
    ReSetHandMahs(&m_keptHand);
    Redraw();
    // The second flight ends with kTilesLanded, which gives the seat its touches back.
    m_hand->FlySortMahs(HandMahUI::kSortDrop);
    m_single->SetRender(TRUE);
    m_single->FlyLastMah();
}

void PlayerMahUI::TakeMarks(const Melds& melds, Tiles& hand, Tiles& single) {
    // The list may still include the drawn tile. With 13 tiles in the row and 14 in the list, the
    // last one is split off so that each list matches its row.
    if (GetHandMahCount() + 1 == hand.size()) SetLastApart(hand, single);
    if (m_mode == kMarkDisabled) {
        m_hand->SetDisable(hand);
        m_single->SetDisable(single);
        return;
    }
    // Marks are matched to the melds by index, so they are skipped when the counts differ.
    if (melds.size() == m_melds.size()) {
        for (std::size_t index = 0; index < melds.size(); ++index) m_melds[index]->SetJoker(melds[index]);
    }
    m_hand->FlyJokerMah(hand);
    m_single->FlyJokerMah(single);
}

LRESULT PlayerMahUI::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (!sender) return 0;
    // The owner may destroy this seat while it handles the command sent from OnHandFlyEnd. The
    // pointer is then null, and no member may be touched any more.
    const GuiPtr<GUI> self = this;
    if (code == UICMD_HAND_MAH_FLY_END && sender == m_hand) OnHandFlyEnd(l);
    if (self) SendChildCommand(code, w, l);
    return 0;
}

// A sort comes through here twice, first after the pause and then after the drop. A flight end in
// any other mode is ignored.
void PlayerMahUI::OnHandFlyEnd(LPARAM end) {
    if (m_mode == kDeal) {
        SendChildCommand(UICMD_SEAT_DEAL_END, reinterpret_cast<WPARAM>(this));
    } else if (m_mode == kSort && end == kSortPauseOver) {
        RevealHand();
    } else if (m_mode == kSort && end == kTilesLanded) {
        SetCapture(TRUE);
        SendChildCommand(UICMD_SEAT_HAND_READY, reinterpret_cast<WPARAM>(this));
    }
}

// The row that is touched comes to the top, so that a tile dragged out of it passes over the other.
void PlayerMahUI::OnCursorDown(UINT, LONG x, LONG y) {
    if (m_seat != kOwnSeat) return;
    for (HandMahUI* row : Rows()) {
        if (!row->TestPointIn(x, y)) continue;
        row->BringToTop();
        return;
    }
}

void PlayerMahUI::DeleteAllMahjongs() {
    DeleteCombMahs();
    DeleteHandMahs();
    DeleteDanFang();
}

// The row widget itself stays attached for the next tiles; only its content goes.
void PlayerMahUI::Empty(HandMahUI* row) {
    if (!row) return;
    row->DeleteAllMahjongs();
    row->SetRender(FALSE);
}

void PlayerMahUI::Fill(HandMahUI* row, const Tiles& tiles, bool shown) {
    if (!row) return;
    row->SetParam(m_standParam);
    row->SetMahs(tiles);
    row->SetRender(shown);
}

void PlayerMahUI::ReSetHandMahs(const Tiles* tiles) {
    // Null leaves the row as it is, while an empty list clears and hides it.
    if (tiles) Fill(m_hand, *tiles, !tiles->empty());
}

void PlayerMahUI::ReSetDanFang(const Tiles* tiles) {
    // Shown with exactly one tile, the same condition under which GetDanFang answers TRUE.
    if (tiles) Fill(m_single, *tiles, tiles->size() == 1);
}

CombMahUI* PlayerMahUI::GetOneCombMahUI(GUI* owner) {
    CombMahUI* meld = m_spares.Take(owner);
    // A recycled meld may still show the mark from its earlier use. ReSetMahs switches it on again
    // where it is wanted.
    if (meld) meld->ShowFrom(FALSE);
    return meld;
}

CombMahUI* PlayerMahUI::AddMeld(const TCOMB_C& record) {
    CombMahUI* meld = GetOneCombMahUI(this);
    if (!AppendChild(meld)) return nullptr;
    meld->SetParam(m_meldParam);
    meld->SetFromStyle(m_fromStyle);
    meld->SetFromDeltaOffset(m_fromOffset);
    meld->SetPutDownEffect(m_putDownEffect);
    meld->SetComb(record);
    meld->SetRender(TRUE);
    // Only melds that were attached get into the list, so a failed append leaves no entry behind.
    m_melds.push_back(meld);
    return meld;
}

void PlayerMahUI::ReSetCombMahs(const Melds* melds) {
    if (!melds) return;
    DeleteCombMahs();
    for (const TCOMB_C& record : *melds) {
        if (!AddMeld(record)) return;
    }
}

void PlayerMahUI::ReSetMahs(const Melds& melds, const Tiles& hand, const Tiles& single) {
    DeleteAllMahjongs();
    // Two passes over the records, first without the pairs and then with them alone. Melds of 3, 2
    // and 4 tiles end up as 3, 4, 2.
    for (const bool pairs : {false, true}) {
        for (const TCOMB_C& record : melds) {
            if ((record.tiles.size() == kPairTiles) != pairs) continue;
            CombMahUI* meld = AddMeld(record);
            if (!meld) return;
            // A meld that came from the seat itself has no other seat to point to.
            meld->ShowFrom(record.from != m_seat);
        }
    }
    ReSetHandMahs(&hand);
    ReSetDanFang(&single);
    OrderForDrawing();
}

// On the right the melds are nearest to the viewer, and the first of them is the nearest of all.
void PlayerMahUI::OrderForDrawing() {
    if (m_seat == kRightSeat && m_hand) {
        m_hand->BringToTop();
        // The last one raised lies on top, hence the reverse order: melds A, B, C are raised as C,
        // B, A, and A covers the rest.
        std::for_each(m_melds.rbegin(), m_melds.rend(), [](CombMahUI* meld) { meld->BringToTop(); });
    } else if (StylesOf(m_seat)) {
        for (HandMahUI* row : Rows()) row->BringToTop();
    }
}

bool PlayerMahUI::Rebuild() {
    const auto restyle = [](const auto& runs, const tagMahParam& param) {
        for (TileRun* run : runs) {
            run->SetParam(param);
            run->UpdateMahUI();
        }
    };
    restyle(m_melds, m_meldParam);
    restyle(Rows(), m_standParam);
    // Has to come last, because it measures the melds and rows that were just restyled.
    ArrangeMahjongPosition();
    return true;
}

// So that the tiles do not shift when one is drawn. An open hand needs the room unless it has its winning tile.
bool PlayerMahUI::KeepsRoomForSingle() const {
    if (GetHandMahCount() > 0) return true;
    if (m_seat != kOwnSeat || m_mode != kLayOpen) return false;
    std::size_t openTiles = 0;
    for (const CombMahUI* meld : m_melds) {
        TCOMB_C record;
        meld->GetComb(record);
        if (IsOpenHand(record.type)) openTiles += record.tiles.size();
    }
    // A complete hand is groups of three and a pair. 14 open tiles leave 2 and need no room; 13
    // leave 1, so the winning tile is still to come.
    return openTiles % 3 != kPairTiles;
}

void PlayerMahUI::ArrangeMahjongPosition() {
    if (!StylesOf(m_seat) || Rows().empty()) return;
    Line line{StylesOf(m_seat)->vertical};
    const auto placeMeld = [&](CombMahUI* meld) { line.Place(*meld, m_meldOffset, m_groupSpace); };
    const auto placeHand = [&] {
        if (GetHandMahCount() > 0) line.Place(*m_hand, m_standOffset, m_groupSpace);
    };
    const auto placeSingle = [&](LONG space) {
        if (GetDanFangCount() > 0) {
            line.Place(*m_single, m_standOffset, space);
        } else if (KeepsRoomForSingle()) {
            line.Skip(*m_single, space);
        }
    };

    // Mirrored seats run the other way, so the single tile comes first and needs a space after it.
    // With a meld of 100, a hand of 400, a single of 40 and a space of 6, they start at 452, 46
    // and 0; otherwise at 0, 106 and 512.
    if (IsMirrored(m_seat)) {
        placeSingle(m_groupSpace);
        placeHand();
        std::for_each(m_melds.rbegin(), m_melds.rend(), placeMeld);
    } else {
        std::ranges::for_each(m_melds, placeMeld);
        placeHand();
        placeSingle(0);
    }
    // Across the line the hand row alone sets the size, whatever the melds measure.
    SetSize(line.vertical ? m_hand->GetGuiW() : line.length, line.vertical ? line.length : m_hand->GetGuiH());
}

BOOL PlayerMahUI::GetDanFang(TMAH_C& tile) const {
    if (GetDanFangCount() != 1) return FALSE;
    tile = m_single->GetMahUI(0)->GetMah();
    return TRUE;
}

PlayerMahUI::Tiles PlayerMahUI::HandTiles() const {
    Tiles tiles;
    if (m_hand) m_hand->GetMahs(tiles);
    return tiles;
}

PlayerMahUI::Tiles PlayerMahUI::StandingTiles() const {
    Tiles tiles = HandTiles();
    // The drawn tile always comes last, so behind a hand of 13 it has index 13.
    if (TMAH_C single; GetDanFang(single)) tiles.push_back(single);
    return tiles;
}

PlayerMahUI::Tiles PlayerMahUI::ChosenTiles() const {
    Tiles tiles;
    if (m_hand) m_hand->GetChosenMah(tiles);
    if (Tiles single; m_single && m_single->GetChosenMah(single) && single.size() == 1) tiles.push_back(single.front());
    return tiles;
}

CombMahUI* PlayerMahUI::GetCombMahUI(int index) const {
    // Any index outside the list gives null, which the hint methods rely on for their own check.
    return index >= 0 && index < std::ssize(m_melds) ? m_melds[index] : nullptr;
}

void PlayerMahUI::ClearChosenMah() {
    for (HandMahUI* row : Rows()) row->ClearChosenMah();
}

void PlayerMahUI::ClearDisabledMahs() {
    for (HandMahUI* row : Rows()) row->ClearDisabledMahs();
}

void PlayerMahUI::SetSubUICapture(BOOL capture) {
    for (HandMahUI* row : Rows()) row->SetCapture(capture);
}

void PlayerMahUI::ShowShadow(BOOL show) {
    for (CombMahUI* meld : m_melds) meld->ShowShadow(show);
}

UINT PlayerMahUI::ShowExist(BYTE value, BOOL show) {
    for (CombMahUI* meld : m_melds) meld->ShowExist(value, show);
    // The number of melds asked, not of tiles found.
    return static_cast<UINT>(m_melds.size());
}

void PlayerMahUI::ShowAlready4(std::int16_t meld, std::int16_t position, BYTE value, BOOL show) {
    if (!GetCombMahUI(meld)) return;
    // Drawing a new tile for the first time would wipe the tint.
    UpdateMahUI();
    GetCombMahUI(meld)->ShowAlready4(position, value, show);
}

MahUI* PlayerMahUI::GetAlready4(std::int16_t meld, std::int16_t position, BYTE value) const {
    return GetCombMahUI(meld) ? GetCombMahUI(meld)->GetAlready4(position, value) : nullptr;
}
