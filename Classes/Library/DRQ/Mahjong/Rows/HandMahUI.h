// A row or column of tiles. A press chooses a tile, and a second press or a drag over the parent's top edge plays it.
// The row also drops its tiles in for a deal or a sort, and flies jokers to the front.
#pragma once

#include <map>

#include "Library/DRQ/Mahjong/Rows/TileRun.h"

class HandMahUI : public TileRun {
public:
    GUI_DECLARE_CLASS(HandMahUI);

    // The two halves of a sort: a pause with the tiles face down, and their drop.
    enum SortStep : BYTE { kSortPause = 1, kSortDrop = 2 };

    // Also ends any flight, without a report.
    UINT DeleteAllMahjongs() override;
    // Those that take several tiles answer how many were added.
    UINT SetMahs(const std::vector<TMAH_C>& tiles);
    UINT SetMahs(const TMAH_C* tiles, BYTE count) { return SetMahs({tiles, tiles + count}); }
    UINT AddMahs(const std::vector<TMAH_C>& tiles);
    BOOL AddOneMah(const TMAH_C& tile);
    BOOL AddOneMahUI(MahUI* tile) { return AttachTile(tile, GetMahOrder()); }
    // Where in the window the next tile will lie.
    POINT GetAddMahPos() const;

    // The tiles' values or their whole records. An array takes as many as it holds.
    UINT GetMahs(std::vector<BYTE>& values) const;
    UINT GetMahs(std::vector<TMAH_C>& tiles) const;
    UINT GetMahs(std::span<BYTE> values, BYTE& count) const;
    UINT GetMahs(std::span<TMAH_C> tiles, BYTE& count) const;

    // Each into a vector, a map by index, or an array with a count.
    UINT GetMahUIs(auto&&... out) const { return Collect(Pick::All, out...); }
    UINT GetEnabledMahUIs(auto&&... out) const { return Collect(Pick::Enabled, out...); }
    UINT GetDisabledMahUIs(auto&&... out) const { return Collect(Pick::Disabled, out...); }
    BOOL GetMahUIIndex(const MahUI* tile, UINT& index) const;

    // FALSE unless there is one record for each tile.
    BOOL SetDisable(const std::vector<TMAH_C>& tiles);
    UINT ClearDisabledMahs();

    // Raises one tile for each record, at once and without a report.
    BOOL SetChosenMah(const std::vector<TMAH_C>* tiles);
    BOOL GetChosenMah(std::vector<TMAH_C>& tiles) const;
    MahUI* GetChosenMahUI() const;
    UINT ClearChosenMah();
    void SetChooseMahUI(MahUI* tile, BOOL chosen);

    void SetEnableOut(BOOL enable);
    // Only reports: taking the tile out of the row is up to the owner.
    BOOL OutMah(MahUI* tile, WPARAM how);
    void SetSelectEffect(std::string effect) { m_selectEffect = std::move(effect); }
    std::string GetSelectEffect() const { return m_selectEffect; }
    // Whether a point is at or below the control's top edge.
    BOOL CompareIntersect(POINT point, const GUI* control) const;

    void ArrangeMahjongPosition() override;

    // Deals four tiles at a time. Fewer than four are only hidden.
    void FlyTakeFirstMahs();
    void FlyNext4Mah(UINT first);
    void FlySortMahs(BYTE step);
    void FlyLastMah();
    // Brings the tiles whose records are marked as jokers to the front. FALSE unless there is one record for each tile.
    BOOL FlyJokerMah(const std::vector<TMAH_C>& tiles);
    void StopMahMoving();

    BOOL OnUpdate(float dt) override;
    void OnCursorDown(UINT, LONG x, LONG y) override;
    void OnCursorUp(UINT, LONG x, LONG y) override;
    void OnChildDragTest(GUI* child, POINT* proposed) override;
    void OnChildDragging(GUI* child) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM) override;

protected:
    void ForgetParts() override;

private:
    enum class Pick { All, Enabled, Disabled };
    enum class JokerStage { None, Vanishing, Landing, Done };

    // One finger drags one tile, so all rows share this.
    struct Drag {
        POINT start;
        bool started = false;
        // The child that was above the tile before it was lifted.
        GuiPtr<GUI> sibling;
    };
    static Drag ms_drag;

    UINT Collect(Pick pick, std::map<int, MahUI*>& tiles) const;
    UINT Collect(Pick pick, std::vector<MahUI*>& tiles) const;
    UINT Collect(Pick pick, std::span<MahUI*> tiles, BYTE& count) const;

    // Where a tile of the row belongs, which is higher while it is chosen.
    POINT PlaceOf(const MahUI& tile) const;
    void SlideHome(MahUI& tile, UINT frames);
    void OnTilePressed(MahUI* tile);

    void DropTiles(UINT first, UINT end, UINT frames, LONG delay);
    void FlyJokerMah(JokerStage stage);
    void LandJokers();
    void OnWatchedTileReport(UINT code);
    void RunFlightTimers();
    void ForgetFlights();

    bool m_enableOut = false;
    std::string m_selectEffect;

    // The tile whose landing or fading takes the running flight on.
    GuiPtr<MahUI> m_watched;
    std::optional<UINT> m_nextBatch;
    std::optional<DWORD> m_sortStart;
    std::optional<DWORD> m_putDownTime;
    // The jokers in flight are this many tiles at the front.
    UINT m_jokerCount = 0;
    JokerStage m_jokerStage = JokerStage::None;
    bool m_jokersTookCapture = false;
};

namespace mahjong {

// The array form of a getter: copies as many items as fit, and answers their number.
template <class T>
UINT CopyOut(const std::vector<T>& items, std::span<T> out, BYTE& count) {
    count = 0;
    for (; count < items.size() && count < out.size() && count < UINT8_MAX; ++count) out[count] = items[count];
    return count;
}

}  // namespace mahjong
