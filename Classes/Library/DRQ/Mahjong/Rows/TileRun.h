// Tiles side by side on a stretched shadow: what a row and a meld have in common.
#pragma once

#include <span>

#include "Library/DRQ/Mahjong/MahParts.h"
#include "Library/DRQ/Mahjong/MahWidget.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

class TileRun : public StyledMahWidget<> {
public:
    virtual void ArrangeMahjongPosition() = 0;
    // Answers how many there were.
    virtual UINT DeleteAllMahjongs();

    UINT GetMahCount() const { return static_cast<UINT>(m_tiles.size()); }
    // From the left or the top. Null past the end.
    MahUI* GetMahUI(UINT index) const { return index < m_tiles.size() ? m_tiles[index] : nullptr; }

    // Tints the tiles of a value.
    void ShowExist(BYTE value, BOOL on);
    // The first tile of a value, or null.
    MahUI* GetOneExist(BYTE value) const;

    void SetSubUICapture(BOOL capture);
    void ShowShadow(BOOL show);
    BOOL UpdateShadow();
    void SetPutDownEffect(std::string effect) { m_putDownEffect = std::move(effect); }
    std::string GetPutDownEffect() const { return m_putDownEffect; }

    MahUI* GetOneMahUI(GUI* owner) { return m_spares.Take(owner); }
    void RecycleOneMahUI(MahUI* tile);
    void ClearSleepMahUIs() { m_spares.Clear(); }

    BOOL OnCreate(LONG, LONG) override;

protected:
    // How far above their places tiles begin to drop.
    static constexpr LONG kDropHeight = 100;

    bool Rebuild() override;
    void ForgetParts() override { m_tiles.clear(); }
    virtual const tagMahParam& ParamOfTile(UINT /*index*/) const { return *GetMahParam(); }

    // At the end, or else at the front and beneath the others.
    bool AttachTile(MahUI* tile, bool atFront);
    // Beneath the other tiles, but still above the shadow.
    void SendToBack(MahUI& tile);
    // Sizes the widget, and its shadow with it.
    void Resize(SIZE size, const tagMahGatherConfig& style);
    void PlaySound(const std::string& effect);

    std::vector<MahUI*> m_tiles;

private:
    mahjong::SpareList<MahUI> m_spares{"mah"};
    GuiPtr<uiStyleCtrl> m_shadow;
    std::string m_putDownEffect;
};

namespace mahjong {

// The first tile of a value in any of the rows or melds, or null.
MahUI* FirstOfValue(const auto& runs, BYTE value) {
    for (const TileRun* run : runs) {
        if (MahUI* tile = run->GetOneExist(value)) return tile;
    }
    return nullptr;
}

}  // namespace mahjong
