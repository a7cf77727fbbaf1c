// The row's tiles, their places, and the choosing and playing of them.
#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"

#include <algorithm>

GUI_DEFINE_CLASS(HandMahUI, GUI);

HandMahUI::Drag HandMahUI::ms_drag;

namespace {

constexpr UINT kChooseFrames = 10;

}  // namespace

void HandMahUI::ForgetParts() {
    ForgetFlights();
    TileRun::ForgetParts();
}

// ForgetFlights leaves m_sortStart running, so it is reset here too; otherwise the pause would end
// with a report about tiles that are gone.
UINT HandMahUI::DeleteAllMahjongs() {
    ForgetFlights();
    m_sortStart.reset();
    return TileRun::DeleteAllMahjongs();
}

UINT HandMahUI::SetMahs(const std::vector<TMAH_C>& tiles) {
    DeleteAllMahjongs();
    const UINT added = AddMahs(tiles);
    for (MahUI* tile : m_tiles) tile->SetRender(TRUE);
    return added;
}

UINT HandMahUI::AddMahs(const std::vector<TMAH_C>& tiles) {
    MarkDirty();
    UINT added = 0;
    while (added < tiles.size() && AddOneMah(tiles[added])) ++added;
    return added;
}

BOOL HandMahUI::AddOneMah(const TMAH_C& record) {
    MahUI* tile = GetOneMahUI(this);
    if (!tile) return FALSE;
    tile->SetStyle(*GetMahParam());
    tile->SetMah(record);
    return AddOneMahUI(tile);
}

UINT HandMahUI::GetMahs(std::vector<BYTE>& values) const {
    values.clear();
    for (const MahUI* tile : m_tiles) values.push_back(tile->GetMah().value);
    return GetMahCount();
}

UINT HandMahUI::GetMahs(std::vector<TMAH_C>& tiles) const {
    tiles.clear();
    for (const MahUI* tile : m_tiles) tiles.push_back(tile->GetMah());
    return GetMahCount();
}

UINT HandMahUI::GetMahs(std::span<BYTE> values, BYTE& count) const {
    std::vector<BYTE> all;
    GetMahs(all);
    return mahjong::CopyOut(all, values, count);
}

UINT HandMahUI::GetMahs(std::span<TMAH_C> tiles, BYTE& count) const {
    std::vector<TMAH_C> all;
    GetMahs(all);
    return mahjong::CopyOut(all, tiles, count);
}

// The keys are places in the row, so a filtered map can have gaps: if the middle one of three
// tiles is disabled, Enabled gives keys 0 and 2.
UINT HandMahUI::Collect(Pick pick, std::map<int, MahUI*>& tiles) const {
    tiles.clear();
    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        const Pick own = m_tiles[index]->IsDisable() ? Pick::Disabled : Pick::Enabled;
        if (pick == Pick::All || pick == own) tiles[index] = m_tiles[index];
    }
    return static_cast<UINT>(tiles.size());
}

UINT HandMahUI::Collect(Pick pick, std::vector<MahUI*>& tiles) const {
    std::map<int, MahUI*> picked;
    const UINT count = Collect(pick, picked);
    tiles.clear();
    for (const auto& [index, tile] : picked) tiles.push_back(tile);
    return count;
}

UINT HandMahUI::Collect(Pick pick, std::span<MahUI*> tiles, BYTE& count) const {
    std::vector<MahUI*> picked;
    Collect(pick, picked);
    return mahjong::CopyOut(picked, tiles, count);
}

// A tile outside the row also sets index to 0, so only the answer tells it from the first tile.
BOOL HandMahUI::GetMahUIIndex(const MahUI* tile, UINT& index) const {
    const auto found = std::ranges::find(m_tiles, tile);
    index = found == m_tiles.end() ? 0 : static_cast<UINT>(found - m_tiles.begin());
    return found != m_tiles.end();
}

// In a row, PopOffset.y is kept free above the resting tiles for a chosen one to rise into. With
// MahDisWidth 40 and PopOffset.y 20, the third tile rests at (80, 20) and is chosen at (80, 0). In
// a column a chosen tile moves up along the column instead. Without a style, or for a tile outside
// the row, the answer is the tile's present start position.
POINT HandMahUI::PlaceOf(const MahUI& tile) const {
    const tagMahGatherConfig* style = Style();
    UINT index = 0;
    if (!style || !GetMahUIIndex(&tile, index)) return tile.GetStartPos();
    const LONG steps = static_cast<LONG>(index);
    const LONG rise = tile.IsChoose() ? style->PopOffset.y : 0;
    if (GetMahArr()) return {0, steps * style->MahDisHeight - rise};
    return {steps * style->MahDisWidth, style->PopOffset.y - rise};
}

POINT HandMahUI::GetAddMahPos() const {
    const POINT corner = GetWorldPos();
    const tagMahGatherConfig* style = Style();
    if (!style || m_tiles.empty()) return corner;
    // One step past the last tile. A row of 13 with its corner at (100, 500), MahDisWidth 40 and
    // PopOffset.y 20 gives (620, 520).
    const LONG steps = static_cast<LONG>(GetMahCount());
    if (GetMahArr()) return {corner.x, corner.y + steps * style->MahDisHeight};
    return {corner.x + steps * style->MahDisWidth, corner.y + style->PopOffset.y};
}

void HandMahUI::ArrangeMahjongPosition() {
    StopMahMoving();
    const tagMahGatherConfig* style = Style();
    if (!style) return;
    const SIZE block{style->art.blockWidth, style->art.blockHeight};
    if (m_tiles.empty()) {
        SetSize(block.cx, block.cy + style->PopOffset.y);
        return;
    }
    // The steps between tiles, to which one whole block is added: 13 tiles 40 apart and 44 wide
    // take 12 * 40 + 44 = 524. The empty row has already returned, so this is never negative.
    const LONG steps = static_cast<LONG>(GetMahCount()) - 1;
    Resize(GetMahArr() ? SIZE{block.cx, steps * style->MahDisHeight + block.cy}
                       : SIZE{steps * style->MahDisWidth + block.cx, block.cy + style->PopOffset.y},
           *style);
    for (MahUI* tile : m_tiles) tile->SetStartPos(PlaceOf(*tile));
}

// PlaceOf looks at IsChoose, so a choice must be changed before the slide starts.
void HandMahUI::SlideHome(MahUI& tile, UINT frames) {
    tile.StopMoving();
    const POINT place = PlaceOf(tile);
    tile.AutoSlowDownMoveTo(place.x, place.y, frames);
}

BOOL HandMahUI::SetDisable(const std::vector<TMAH_C>& tiles) {
    if (tiles.size() != m_tiles.size()) return FALSE;
    for (std::size_t index = 0; index < tiles.size(); ++index) m_tiles[index]->SetDisable(tiles[index].disabled);
    return TRUE;
}

UINT HandMahUI::ClearDisabledMahs() {
    std::vector<MahUI*> disabled;
    const UINT count = GetDisabledMahUIs(disabled);
    for (MahUI* tile : disabled) tile->SetDisable(FALSE);
    return count;
}

// Clearing the old choice goes through SetChooseMahUI and so reports each lowered tile; only the
// raising is silent.
BOOL HandMahUI::SetChosenMah(const std::vector<TMAH_C>* tiles) {
    if (!tiles || tiles->empty()) return FALSE;
    ClearChosenMah();
    for (const TMAH_C& wanted : *tiles) {
        // Passing over tiles already raised lets equal records raise different tiles: two records
        // of value 5 raise the first two fives. A record with no tile left is ignored.
        const auto found = std::ranges::find_if(
            m_tiles, [&](const MahUI* tile) { return tile->GetMah().value == wanted.value && !tile->IsChoose(); });
        if (found != m_tiles.end()) (*found)->SetChoose(TRUE);
    }
    ArrangeMahjongPosition();
    return TRUE;
}

BOOL HandMahUI::GetChosenMah(std::vector<TMAH_C>& tiles) const {
    GetMahs(tiles);
    std::erase_if(tiles, [](const TMAH_C& tile) { return !tile.chosen; });
    return !tiles.empty();
}

MahUI* HandMahUI::GetChosenMahUI() const {
    const auto found = std::ranges::find_if(m_tiles, &MahUI::IsChoose);
    return found == m_tiles.end() ? nullptr : *found;
}

// By index, because the owner may answer any of the reports with new tiles.
UINT HandMahUI::ClearChosenMah() {
    UINT cleared = 0;
    for (UINT index = 0; index < GetMahCount(); ++index) {
        if (!m_tiles[index]->IsChoose()) continue;
        SetChooseMahUI(m_tiles[index], FALSE);
        ++cleared;
    }
    return cleared;
}

// Ignores a tile outside the row and a choice that changes nothing, so a report means a real
// change. The ! on both sides compares truth, since any nonzero BOOL counts as TRUE.
void HandMahUI::SetChooseMahUI(MahUI* tile, BOOL chosen) {
    UINT index = 0;
    if (!Style() || !GetMahUIIndex(tile, index) || !tile->IsChoose() == !chosen) return;
    tile->SetChoose(chosen != FALSE);
    SlideHome(*tile, kChooseFrames);
    SendChildCommand(UICMD_MAH_CHOOSE, tile->IsChoose(), tile->GetMah().value);
}

void HandMahUI::SetEnableOut(BOOL enable) {
    m_enableOut = enable;
    if (enable) return;
    for (MahUI* tile : m_tiles) tile->SetDragDrop(FALSE);
}

BOOL HandMahUI::OutMah(MahUI* tile, WPARAM how) {
    if (!tile || !m_enableOut) return FALSE;
    tile->SetDragDrop(FALSE);
    SendChildCommand(UICMD_MAH_OUT, how, tile->GetMah().value);
    return TRUE;
}

BOOL HandMahUI::CompareIntersect(POINT point, const GUI* control) const {
    RECT rect;
    return control && point.y >= control->GetWorldRectInScale(rect).top;
}

BOOL HandMahUI::OnUpdate(float dt) {
    TileRun::OnUpdate(dt);
    RunFlightTimers();
    return TRUE;
}

LRESULT HandMahUI::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM) {
    const auto tile = std::ranges::find(m_tiles, sender);
    if (tile == m_tiles.end()) return 0;
    if (code == UICMD_MOUSE_BUTTON && w == kMouseDown) {
        OnTilePressed(*tile);
    } else if (*tile == m_watched) {
        OnWatchedTileReport(code);
    }
    return 0;
}

void HandMahUI::OnTilePressed(MahUI* tile) {
    PlaySound(m_selectEffect);
    if (tile->IsChoose()) {
        OutMah(tile, mahjong::kPlayedByPress);
        return;
    }
    ClearChosenMah();
    SetChooseMahUI(tile, TRUE);
    ms_drag.start = GetCursorPos();
    // The reports sent by the two calls above may have changed the row, so the tile must still be
    // the chosen one before it can be dragged.
    if (m_enableOut && tile == GetChosenMahUI()) tile->SetDragDrop(TRUE);
}

void HandMahUI::OnCursorDown(UINT, LONG x, LONG y) {
    // Left from an earlier drag, it would make OnCursorUp reorder a tile that was never lifted.
    ms_drag.sibling = nullptr;
    if (!TestPointIn(x, y)) ClearChosenMah();
}

void HandMahUI::OnChildDragTest(GUI* child, POINT* proposed) {
    if (!child || !proposed || child != GetChosenMahUI()) return;
    const LONG height = MahUI::MahUIHeight(GetGroupID(), GetGatherID());
    const POINT cursor = GetCursorPos();
    // The longer of the two axes, not the true distance. With tiles 80 high, a drag starts at 41
    // pixels either way, so a slightly unsteady press stays a press.
    const LONG distance = std::max(std::abs(cursor.x - ms_drag.start.x), std::abs(cursor.y - ms_drag.start.y));
    if (!ms_drag.started && distance > height / 2) {
        ms_drag.started = true;
        // Must be read before BringToTop, which changes the tile's neighbours.
        ms_drag.sibling = GetNextChild(child);
        child->BringToTop();
    }
    // Above the finger, where it can be seen.
    if (ms_drag.started) proposed->y = cursor.y - height * 3 / 2;
}

void HandMahUI::OnChildDragging(GUI* child) {
    MahUI* tile = GetChosenMahUI();
    if (tile && tile == child && !ms_drag.started) tile->SetStartPos(PlaceOf(*tile));
}

void HandMahUI::OnCursorUp(UINT, LONG x, LONG y) {
    // Cleared before the early return, because all rows share ms_drag and a flag left set would
    // lift the next tile at its first movement.
    ms_drag.started = false;
    MahUI* tile = GetChosenMahUI();
    if (!GetParent() || !tile || !m_enableOut) return;
    tile->StopMoving();
    // A release above the parent's top edge plays the tile. After that it is left alone, since the
    // owner may have taken it out of the row while handling the report.
    if (!CompareIntersect({x, y}, GetParent()) && OutMah(tile, mahjong::kPlayedByDrag)) return;
    SlideHome(*tile, kChooseFrames);
    // The neighbour may have left the row during the drag, so it is looked up before the tile goes
    // back to its old depth.
    if (FindChild(ms_drag.sibling)) tile->BringToPre(ms_drag.sibling);
}
