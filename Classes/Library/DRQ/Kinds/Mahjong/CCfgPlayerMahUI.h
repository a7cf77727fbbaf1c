// "PlayerMah": the tiles of a seat. With a remote control, left and right go round the standing tiles and raise the one
// in focus, and OK plays it.
#pragma once

#include "Library/DRQ/Kinds/Mahjong/MahBinder.h"
#include "Library/DRQ/Kinds/RemoteBinder.h"
#include "Library/DRQ/Mahjong/Table/PlayerMahUI.h"

class CPlayerMahUICfg : public SeatedMahCfg {
public:
    // The seat gives the styles of the melds and the standing tiles, and single attributes then change them.
    BOOL OnLoadAttribute() override;
    void InitParam(BYTE group, BYTE seat);

    tagMahParam GetCombParam() const { return m_meld.Param(); }
    tagMahParam GetStandParam() const { return m_stand.Param(); }
    LONG GetGroupSpace() const { return m_groupSpace; }
    POINT GetSOffset() const { return m_standOffset; }
    POINT GetCOffset() const { return m_meldOffset; }
    const std::string& GetSelectEffect() const { return m_selectEffect; }
    const std::string& GetPutDownEffect() const { return m_putDownEffect; }
    BYTE GetFromStyle() const { return m_fromStyle; }
    POINT GetFromOffset() const { return m_fromOffset; }

protected:
    void ListAttributes(layout::Attributes& list) override;

private:
    MahStyleAttributes m_meld;
    MahStyleAttributes m_stand;
    LONG m_groupSpace{};
    POINT m_standOffset;
    POINT m_meldOffset;
    std::string m_selectEffect;
    std::string m_putDownEffect;
    BYTE m_fromStyle{};
    POINT m_fromOffset;
};

class CCfgPlayerMahUI : public RemoteBinder<AnchoredMahBinder<PlayerMahUI, CPlayerMahUICfg>> {
public:
    LRESULT OnChildCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam) override;
    void SetMahs(Melds& melds, Tiles& hand, Tiles& single, BYTE mode) override;
    // While it has the keys, the tile in focus stays raised.
    void ClearChosenMah() override;

    HandMahUI* GetTVFoucusHandMahUI() const;
    MahUI* GetTVFocusMahUI() const;
    void RefreshTVFocusMah();

protected:
    void ApplyAttributes(const layout::Changed& changed) override;

    void TakeKeys() override;
    void HandKeysBack(LONG move) override;
    void OnKeyLeft() override { MoveFocus(GetStandMahCount() - 1); }
    void OnKeyRight() override { MoveFocus(1); }
    void OnKeyOK() override;
    void RefreshTVFocus() override { RefreshTVFocusMah(); }

private:
    void FocusOn(UINT index);
    // Forward and round the end.
    void MoveFocus(UINT tiles);
    void KeepFocusIn(Tiles& hand, Tiles& single, BYTE mode);

    // The single tile comes after those of the hand.
    UINT m_focusIndex = 0;
    // The tile in focus has yet to be raised.
    bool m_refocus = false;
    // No ring is shown before the tiles have been dealt.
    bool m_focusPaused = true;
};
