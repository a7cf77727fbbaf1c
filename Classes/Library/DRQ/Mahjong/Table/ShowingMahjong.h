// The tile that was just played, shown large on a blinking background until it flies to where it belongs. The widget
// hides itself after the flight, and it is for its user to show it again.
#pragma once

#include "Library/DRQ/Mahjong/Table/OutMahUI.h"
#include "Library/DRQ/Mahjong/Table/PlayerMahUI.h"
#include "Library/GUI/CTickTimer.h"

class ShowingMahjong : public StyledMahWidget<> {
public:
    GUI_DECLARE_CLASS(ShowingMahjong);

    enum Flight : BYTE { kHide, kIntoLastMeld, kIntoDiscards, kOntoSeat };

    ShowingMahjong() : StyledMahWidget({.GatherID = mahjong::kOwnMeldGather}) {}

    int GetMahjong(TMAH_C& tile) const;
    BOOL SetMahjong(const TMAH_C& tile);
    // The meld or the discard is in its place already; it is hidden until the tile arrives. A flight that does not suit
    // the destination does nothing.
    void FlyMahjong(PlayerMahUI* seat, BYTE flight);
    void FlyMahjong(OutMahUI* area, BYTE flight);

    void SetSubUICapture(BOOL capture);
    void SetBlinkBack(GUI* control) { m_blinkBack = control; }
    GUI* GetBlinkBack() const { return m_blinkBack; }
    BOOL UpdateShadow();

    BOOL OnCreate(LONG, LONG) override;
    BOOL OnUpdate(float dt) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM, LPARAM l) override;

protected:
    bool Rebuild() override;

private:
    enum class Blink { Stopped, Fading, Due };

    void OnGameTickTimer();
    void MahBackAutoBlink();
    void StartBlink();
    void OnBlinkFaded(bool fadedIn);
    void HideShadowAndBlink();

    void Hide();
    void FlyIntoMeld(CombMahUI& meld);
    void FlyOnto(const GUI& seat);
    void FlyIntoDiscards(OutMahUI& area);
    float ScaleFor(const tagMahParam& target) const;
    // False when no discard awaits the tile.
    bool ShowAwaitedDiscard();
    void OnTileArrived();
    void OnTileFaded();
    void EndFlight();

    GuiPtr<MahUI> m_tileUI;
    GuiPtr<GUI> m_shadow;
    GuiPtr<GUI> m_blinkBack;
    TMAH_C m_tile;
    // Ends the shadow and the blink when a discard sets off.
    CTickTimer m_timer{this};
    GuiPtr<OutMahUI> m_discardTarget;
    GuiPtr<CombMahUI> m_meldTarget;
    Blink m_blink = Blink::Stopped;
    UINT m_blinkAction = 0;
};
