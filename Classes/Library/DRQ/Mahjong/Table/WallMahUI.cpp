/*
 * Turns a flat list of wall positions into a lower and an upper layer, cuts each layer into runs
 * of tiles without a gap, and shows a run as one row widget. SetMahs empties the rows and refills
 * them through Fill, which also records where each run starts and how long it is. Rebuild passes
 * the current style to the rows and then has ArrangeMahjongPosition place them from those bounds,
 * the seat and the position count, so these must be set first.
 */
#include "Library/DRQ/Mahjong/Table/WallMahUI.h"

#include <algorithm>

GUI_DEFINE_CLASS(WallMahUI, GUI);

using namespace mahjong;

namespace {

bool IsPresent(const TMAH_C& position) {
    return position.value != 0;
}

}  // namespace

BOOL WallMahUI::OnCreate(LONG, LONG) {
    for (Run& run : m_runs) {
        if (run.row) continue;
        if (!EnsurePart(*this, run.row, "Mahjong", 1, TRUE)) return FALSE;
        run.row->SetRender(FALSE);
    }
    return TRUE;
}

void WallMahUI::SetLocal(std::int16_t seat) {
    if (Change(m_seat, static_cast<BYTE>(seat))) TakeStylesOfSeat(GetGroupID());
}

void WallMahUI::TakeStylesOfSeat(BYTE group) {
    // A seat without styles of its own borrows those of the opposite seat.
    const SeatStyles& styles = StylesOf(m_seat) ? *StylesOf(m_seat) : kSeatStyles[kOppositeSeat];
    SetParam(styles.Param(group, styles.wall));
}

BOOL WallMahUI::SetMahs(const TMAH_C* positions, BYTE count, BYTE group, BYTE seat) {
    const std::vector<TMAH_C> copy(positions, positions + count);
    return SetMahs(&copy, group, seat);
}

BOOL WallMahUI::SetMahs(const std::vector<TMAH_C>* positions, BYTE group, BYTE seat) {
    if (!positions) return FALSE;
    m_seat = seat;
    // Reads m_seat, so the seat is stored first; the rows take their style from this widget when
    // they are filled, so the style comes before the tiles.
    TakeStylesOfSeat(group);
    SetMahs(*positions);
    return TRUE;
}

void WallMahUI::SetMahs(const std::vector<TMAH_C>& positions) {
    m_positionCount = static_cast<BYTE>(positions.size());
    DeleteAllMahjongs();

    std::vector<TMAH_C> lower;
    std::vector<TMAH_C> upper;
    // An odd last entry has no partner and is dropped: five entries give two stacks.
    for (std::size_t index = 0; index + 1 < positions.size(); index += 2) {
        lower.push_back(positions[index]);
        upper.push_back(positions[index + 1]);
        // A tile does not stay up with nothing under it.
        if (!IsPresent(lower.back())) std::swap(lower.back(), upper.back());
    }

    // Each layer goes on from where its own previous run ended. With lower tiles 1 1 0 0 1 the
    // first run is start 0, length 2, and the second search begins at 2 and finds start 4, length
    // 1.
    LONG upperNext = 0;
    LONG lowerNext = 0;
    for (Run& run : m_runs) {
        LONG& next = run.upper ? upperNext : lowerNext;
        next = Fill(run, run.upper ? upper : lower, next);
    }
    MarkDirty();
}

LONG WallMahUI::Fill(Run& run, const std::vector<TMAH_C>& layer, LONG from) {
    // When nothing is left, both iterators are the layer's end: the length is 0 and the row stays
    // hidden, as DeleteAllMahjongs left it.
    const auto first = std::find_if(layer.begin() + from, layer.end(), IsPresent);
    const auto end = std::find_if_not(first, layer.end(), IsPresent);
    run.start = static_cast<LONG>(first - layer.begin());
    run.length = static_cast<LONG>(end - first);
    if (run.row && run.length > 0) {
        run.row->SetMahParam(GetMahParam());
        run.row->SetMahs({first, end});
        run.row->SetRender(TRUE);
        if (run.upper) run.row->BringToTop();
    }
    return run.start + run.length;
}

BOOL WallMahUI::DeleteAllMahjongs() {
    for (const Run& run : m_runs) {
        if (!run.row) continue;
        run.row->DeleteAllMahjongs();
        run.row->SetRender(FALSE);
    }
    return TRUE;
}

bool WallMahUI::Rebuild() {
    for (const Run& run : m_runs) {
        if (!run.row) continue;
        run.row->SetMahParam(GetMahParam());
        run.row->UpdateMahUI();
    }
    ArrangeMahjongPosition();
    return true;
}

void WallMahUI::ArrangeMahjongPosition() {
    const tagMahGatherConfig* style = Style();
    if (!style) return;
    const LONG stacks = m_positionCount / 2;
    const bool vertical = m_seat == kLeftSeat || m_seat == kRightSeat;
    for (const Run& run : m_runs) {
        if (!run.row) continue;
        // Mirrored seats count from the far end: of 17 stacks, a run at 3 with length 4 is placed
        // at stack 10.
        const LONG stack = IsMirrored(m_seat) ? stacks - run.start - run.length : run.start;
        const LONG sink = run.upper ? 0 : style->MahDisOverlap;
        run.row->SetStartPos(vertical ? POINT{0, stack * style->MahDisHeight + sink}
                                      : POINT{stack * style->MahDisWidth, sink - kRowLift});
    }
    SetSize((vertical ? 1 : stacks) * style->MahDisWidth,
            (vertical ? stacks : 1) * style->MahDisHeight + style->MahDisOverlap);
}
