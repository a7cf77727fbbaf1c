// The discards of one seat, in lines that grow from the seat towards the middle of the table.
#pragma once

#include "Library/DRQ/Mahjong/MahSeats.h"
#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"

class OutMahUI : public StyledMahWidget<> {
public:
    GUI_DECLARE_CLASS(OutMahUI);

    enum Mode : BYTE { kReplace, kReplaceNow, kClear };

    void SetMahs(const std::vector<TMAH_C>& tiles, BYTE mode);
    void ReSetMahs(const std::vector<TMAH_C>& tiles);
    // FALSE in an area that is still empty.
    BOOL AddOneMah(const TMAH_C& tile);
    int AddMahs(const std::vector<TMAH_C>* tiles);
    BOOL DeleteAllMahjongs();
    void ArrangeMahjongPosition();

    UINT GetMahCount() const { return static_cast<UINT>(m_tiles.size()); }
    UINT GetMahs(std::span<TMAH_C> tiles, BYTE& count) const { return mahjong::CopyOut(m_tiles, tiles, count); }
    UINT GetMahs(std::vector<TMAH_C>& tiles) const { return static_cast<UINT>((tiles = m_tiles).size()); }
    void GetMahUIs(std::vector<HandMahUI*>& lines) const { lines = m_lines; }
    // The latest discard, or null.
    MahUI* GetLastMah() const;

    // These three answer the number of lines.
    UINT ShowExist(BYTE value, BOOL show);
    UINT SetSubUICapture(BOOL capture);
    UINT SetSubUIEnableOut(BOOL enable);
    MahUI* GetOneExist(BYTE value) const;
    // Tints the discard with that number, if it has that value.
    void ShowAlready4(std::int16_t index, BYTE value, BOOL show);
    // Here the index counts within the last line.
    MahUI* GetAlready4(std::int16_t index, BYTE value) const;

    void SetLocal(std::int16_t seat);
    // For the tiles that come next. A line holds one tile at least.
    void SetLineLimit(int limit);
    // Played when the shown tile lands here.
    void SetPutDownEffect(std::string effect) { m_putDownEffect = std::move(effect); }
    std::string GetPutDownEffect() const { return m_putDownEffect; }

    HandMahUI* GetOneHandMahUI(GUI* owner) { return m_spares.Take(owner); }
    void RecycleOneHandMahUI(HandMahUI* line) { m_spares.Keep(line); }
    void ClearSleepHandMahUIs() { m_spares.Clear(); }

    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

protected:
    bool Rebuild() override;
    void ForgetParts() override;

private:
    UINT LineCount() const { return static_cast<UINT>(m_lines.size()); }
    bool AddLine(const std::vector<TMAH_C>& tiles);
    // In the order of discarding; null outside the line.
    MahUI* TileOf(const HandMahUI& line, int position) const;
    SIZE SizeFor(const tagMahGatherConfig& style) const;

    mahjong::SpareList<HandMahUI> m_spares{"麻将"};
    std::vector<HandMahUI*> m_lines;
    int m_lineLimit = 10;
    std::int16_t m_seat = mahjong::kNoSeat;
    std::string m_putDownEffect;
    std::vector<TMAH_C> m_tiles;
};
