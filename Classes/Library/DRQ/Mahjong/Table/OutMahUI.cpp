/*
 * Shows one seat's discards as lines of HandMahUI with up to m_lineLimit tiles each, while m_tiles
 * keeps the records in one list. ReSetMahs splits a whole list into lines, and AddOneMah fills the
 * last line before it starts another. Rebuild passes the param down, updates the lines and then
 * places them by seat, as some seats run vertically, are mirrored or put the newest line first.
 * Lookups by position go through TileOf, which undoes the mirroring, and the lines' reports are
 * passed on to the owner.
 */
#include "Library/DRQ/Mahjong/Table/OutMahUI.h"

#include <algorithm>

GUI_DEFINE_CLASS(OutMahUI, GUI);

using namespace mahjong;

namespace {

MahUI* IfValueIs(MahUI* tile, BYTE value) {
    return tile && tile->GetMah().value == value ? tile : nullptr;
}

}  // namespace

void OutMahUI::ForgetParts() {
    m_lines.clear();
    m_tiles.clear();
}

void OutMahUI::SetLocal(std::int16_t seat) {
    const SeatStyles* styles = StylesOf(seat);
    if (Change(m_seat, seat) && styles) SetParam(styles->Param(GetGroupID(), styles->discards));
}

void OutMahUI::SetLineLimit(int limit) {
    // At least 1: ShowAlready4 divides by it, and with 0 ReSetMahs would never move past the first
    // tile.
    m_lineLimit = std::max(limit, 1);
}

void OutMahUI::SetMahs(const std::vector<TMAH_C>& tiles, BYTE mode) {
    if (mode == kReplace || mode == kReplaceNow) ReSetMahs(tiles);
    if (mode == kReplaceNow) UpdateMahUI();
    if (mode == kClear) DeleteAllMahjongs();
}

void OutMahUI::ReSetMahs(const std::vector<TMAH_C>& tiles) {
    DeleteAllMahjongs();
    m_tiles = tiles;
    for (auto first = m_tiles.begin(); first != m_tiles.end();) {
        // Stops at the end of the list: 14 tiles with a limit of 6 make lines of 6, 6 and 2.
        const auto end = std::ranges::next(first, m_lineLimit, m_tiles.end());
        if (!AddLine({first, end})) return;
        first = end;
    }
}

BOOL OutMahUI::AddOneMah(const TMAH_C& tile) {
    // The first line must come from ReSetMahs; without one the record is not kept either.
    if (m_lines.empty()) return FALSE;
    m_tiles.push_back(tile);
    MarkDirty();
    HandMahUI& last = *m_lines.back();
    // The tile is kept whatever its line does with it, so only a new line that cannot be made stops a run of discards.
    if (std::cmp_less(last.GetMahCount(), m_lineLimit)) {
        last.AddOneMah(tile);
    } else if (!AddLine({tile})) {
        return FALSE;
    }
    return TRUE;
}

int OutMahUI::AddMahs(const std::vector<TMAH_C>* tiles) {
    if (!tiles) return 0;
    for (const TMAH_C& tile : *tiles) {
        if (!AddOneMah(tile)) break;
    }
    return 0;
}

bool OutMahUI::AddLine(const std::vector<TMAH_C>& tiles) {
    HandMahUI* line = GetOneHandMahUI(this);
    if (!AppendChild(line)) return false;
    // Before SetMahs, which styles each new tile from the line's param.
    line->SetMahParam(GetMahParam());
    line->SetMahs(tiles);
    line->SetRender(TRUE);
    m_lines.push_back(line);
    MarkDirty();
    return true;
}

BOOL OutMahUI::DeleteAllMahjongs() {
    m_spares.KeepEmptied(m_lines);
    m_tiles.clear();
    return TRUE;
}

bool OutMahUI::Rebuild() {
    for (HandMahUI* line : m_lines) {
        line->SetMahParam(GetMahParam());
        // Lines first, because the layout below reads their sizes.
        line->UpdateMahUI();
    }
    ArrangeMahjongPosition();
    return true;
}

// As long as a full line, and as deep as the lines that there are.
SIZE OutMahUI::SizeFor(const tagMahGatherConfig& style) const {
    // The limit, not the real number of tiles: with 6 to a line, 40 apart and 44 wide, the length
    // is 5 * 40 + 44 = 244 even for a line of two.
    const LONG tileSteps = m_lineLimit - 1;
    const LONG lineSteps = static_cast<LONG>(LineCount()) - 1;
    const SIZE line = m_lines.front()->GetSize();
    if (StylesOf(m_seat)->vertical) {
        return {lineSteps * style.MahDisWidth + line.cx, tileSteps * style.MahDisHeight + style.art.blockHeight};
    }
    return {tileSteps * style.MahDisWidth + style.art.blockWidth, lineSteps * style.MahDisHeight + line.cy - kRowLift};
}

void OutMahUI::ArrangeMahjongPosition() {
    const tagMahGatherConfig* style = Style();
    if (m_lines.empty() || !style || !StylesOf(m_seat)) return;

    // The first line stays where it is, so these two areas grow up and to the left.
    const SIZE size = SizeFor(*style);
    // GetGuiH and GetGuiW still give the old size here, so this must come before SetSize. Growing
    // from 100 to 130 gives -30.
    if (m_seat == kOwnSeat) SetOffsetVert(GetGuiH() - size.cy);
    if (m_seat == kRightSeat) SetOffsetHorz(GetGuiW() - size.cx);
    SetSize(size.cx, size.cy);

    const bool newestFirst = m_seat == kOwnSeat || m_seat == kRightSeat;
    for (LONG slot = 0; slot < std::ssize(m_lines); ++slot) {
        HandMahUI& line = newestFirst ? *m_lines.rbegin()[slot] : *m_lines[slot];
        if (StylesOf(m_seat)->vertical) {
            line.SetStartPos(slot * style->MahDisWidth, IsMirrored(m_seat) ? size.cy - line.GetGuiH() : 0);
        } else {
            line.SetStartPos(IsMirrored(m_seat) ? size.cx - line.GetGuiW() : 0, slot * style->MahDisHeight - kRowLift);
        }
        line.BringToTop();
    }
}

// The position counts in the order of discarding: in a mirrored line of four, position 0 is the
// tile at index 3.
MahUI* OutMahUI::TileOf(const HandMahUI& line, int position) const {
    const int count = static_cast<int>(line.GetMahCount());
    if (position < 0 || position >= count) return nullptr;
    return line.GetMahUI(IsMirrored(m_seat) ? count - 1 - position : position);
}

MahUI* OutMahUI::GetLastMah() const {
    if (m_lines.empty() || !StylesOf(m_seat)) return nullptr;
    return TileOf(*m_lines.back(), static_cast<int>(m_lines.back()->GetMahCount()) - 1);
}

void OutMahUI::ShowAlready4(std::int16_t index, BYTE value, BOOL show) {
    // The index counts through the whole area: with 6 to a line, 8 is the third tile of the second
    // line. A negative index needs its own test, since -1 / 6 is 0.
    const int line = index / m_lineLimit;
    if (index < 0 || line >= std::ssize(m_lines)) return;
    // Drawing a new tile for the first time would wipe the tint.
    UpdateMahUI();
    if (MahUI* tile = IfValueIs(TileOf(*m_lines[line], index % m_lineLimit), value)) tile->SetHintAlready4(show);
}

MahUI* OutMahUI::GetAlready4(std::int16_t index, BYTE value) const {
    return m_lines.empty() ? nullptr : IfValueIs(TileOf(*m_lines.back(), index), value);
}

UINT OutMahUI::ShowExist(BYTE value, BOOL show) {
    for (HandMahUI* line : m_lines) line->ShowExist(value, show);
    return LineCount();
}

MahUI* OutMahUI::GetOneExist(BYTE value) const {
    return FirstOfValue(m_lines, value);
}

UINT OutMahUI::SetSubUICapture(BOOL capture) {
    for (HandMahUI* line : m_lines) line->SetCapture(capture);
    return LineCount();
}

UINT OutMahUI::SetSubUIEnableOut(BOOL enable) {
    for (HandMahUI* line : m_lines) line->SetEnableOut(enable);
    return LineCount();
}

LRESULT OutMahUI::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (sender) SendChildCommand(code, w, l);
    return 0;
}
