// The wall on one side of the table: stacks of two tiles. Each of its two layers is drawn as at most two runs of tiles,
// one on either side of the gap from which tiles were taken.
#pragma once

#include "Library/DRQ/Mahjong/MahSeats.h"
#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"

class WallMahUI : public StyledMahWidget<> {
public:
    GUI_DECLARE_CLASS(WallMahUI);

    // Two entries for each stack, the lower tile first. The value 0 is a tile that was taken.
    void SetMahs(const std::vector<TMAH_C>& positions);
    BOOL SetMahs(const std::vector<TMAH_C>* positions, BYTE group, BYTE seat);
    BOOL SetMahs(const TMAH_C* positions, BYTE count, BYTE group, BYTE seat);
    BOOL DeleteAllMahjongs();
    void SetLocal(std::int16_t seat);
    void ArrangeMahjongPosition();

    BOOL OnCreate(LONG, LONG) override;

protected:
    bool Rebuild() override;

private:
    struct Run {
        bool upper = false;
        // Counted in stacks.
        LONG start = 0;
        LONG length = 0;
        GuiPtr<HandMahUI> row = {};
    };

    void TakeStylesOfSeat(BYTE group);
    // Shows the next unbroken run of a layer, looking from the stack `from` on, and answers the stack after it.
    LONG Fill(Run& run, const std::vector<TMAH_C>& layer, LONG from);

    // The first runs of the upper and the lower layer, and then their second ones.
    std::array<Run, 4> m_runs{{{true}, {false}, {true}, {false}}};
    BYTE m_seat = mahjong::kNoSeat;
    BYTE m_positionCount = 0;
};
