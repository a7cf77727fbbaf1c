// One meld. The tile that was claimed from another seat is turned or has an arrow on it, and the fourth tile of a kong
// lies on the middle one.
#pragma once

#include "Library/DRQ/Mahjong/Rows/TileRun.h"

class CombMahUI : public TileRun {
public:
    GUI_DECLARE_CLASS(CombMahUI);

    // Any other style leaves the claimed tile unmarked.
    enum FromStyle : BYTE { kFromTurned, kFromArrow };

    // Does nothing while the style is not defined.
    void SetComb(const TCOMB_C& meld);
    // As it is shown, with the claimed tile in the place that its seat asks for.
    void GetComb(TCOMB_C& meld) const { meld = m_meld; }

    void ArrangeMahjongPosition() override;
    void SetSubUIDisable(BYTE value, BOOL disabled);
    // FALSE unless the record has as many tiles as are shown.
    BOOL SetJoker(const TCOMB_C& meld);
    void ShowFrom(BOOL show);
    // For the tile at that index of the record, if it has that value.
    void ShowAlready4(int index, BYTE value, BOOL on);
    MahUI* GetAlready4(int index, BYTE value) const;
    void FlyMahs();

    // These two redraw nothing.
    void SetFromStyle(BYTE style) { m_fromStyle = style; }
    BYTE GetFromStyle() const { return m_fromStyle; }
    void SetFromDeltaOffset(POINT offset) { m_fromDeltaOffset = offset; }
    POINT GetFromDeltaOffset() const { return m_fromDeltaOffset; }

    LRESULT OnChildCommand(GUI*, UINT code, WPARAM w, LPARAM l) override;

protected:
    void OnParamChanged() override { SetFromParam(m_meld.from); }
    const tagMahParam& ParamOfTile(UINT index) const override { return ParamAt(index, m_turnedSlot); }

private:
    static constexpr int kNone = -1;

    // Chooses the tile to turn, and its style, for a tile claimed from that seat.
    void SetFromParam(int from);
    bool IsTurned(UINT index, int turned) const;
    const tagMahParam& ParamAt(UINT index, int turned) const;
    void MoveClaimedTile();
    void UpdateArrow();

    void SetFromStartPos(UINT index, LONG x, LONG y);
    // Lays the first tiles in a line, and answers its length.
    LONG LayInLine(UINT count);
    void StackUpperTiles(LONG overlap);

    GuiPtr<GUI> m_arrow;
    BYTE m_fromStyle = kFromTurned;
    tagMahParam m_fromParam;
    // The same tile by its place in the record and on the screen, which differ in a meld that is laid out backwards.
    int m_claimedIndex = kNone;
    int m_turnedSlot = kNone;
    // Lines a turned tile up with its neighbours.
    POINT m_turnedCorrection;
    POINT m_fromDeltaOffset;
    TCOMB_C m_meld;
};
