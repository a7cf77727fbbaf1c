// All the tiles in front of one seat: its melds, its hand, and the tile just drawn, which stands apart in a row of its
// own ("DanFang"). The hand and that single tile together are the standing tiles.
#pragma once

#include "Library/DRQ/Mahjong/MahSeats.h"
#include "Library/DRQ/Mahjong/Rows/CombMahUI.h"
#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"

class PlayerMahUI : public MahWidget<> {
public:
    GUI_DECLARE_CLASS(PlayerMahUI);

    using Tiles = std::vector<TMAH_C>;
    using Melds = std::vector<TCOMB_C>;

    // What SetMahs does with its tiles.
    enum Mode : BYTE {
        kReplace,
        // Ends with UICMD_SEAT_DEAL_END. The seat takes no touches until a sort has ended too.
        kDeal,
        // Shows the hand face down, then drops it in face up. Ends with UICMD_SEAT_HAND_READY.
        kSort,
        // Without a single tile, sets the hand's last one apart.
        kReplaceWithSingle,
        kReplaceNow,
        // These two take only the marks from the records.
        kMarkDisabled,
        kMarkJokers,
        // Drops in the single tile, and leaves the rest.
        kDraw,
        // As kReplace, for a hand that is laid open as melds.
        kLayOpen,
        kClear,
    };

    void SetParam(BYTE group, BYTE seat);
    // Some modes leave their changes in the caller's lists.
    virtual void SetMahs(Melds& melds, Tiles& hand, Tiles& single, BYTE mode);
    // Fills nothing: the tiles are read with the getters below.
    void GetMahs(Melds&, Tiles&, Tiles&) const {}
    void ArrangeMahjongPosition();

    UINT GetDanFangCount() const { return m_single ? m_single->GetMahCount() : 0; }
    // FALSE unless there is exactly one.
    BOOL GetDanFang(TMAH_C& tile) const;
    UINT GetHandMahCount() const { return m_hand ? m_hand->GetMahCount() : 0; }
    UINT GetStandMahCount() const { return GetHandMahCount() + GetDanFangCount(); }
    void GetHandMahs(Tiles& tiles) const { tiles = HandTiles(); }
    void GetStandMahs(Tiles& tiles) const { tiles = StandingTiles(); }
    void GetChosenMahs(Tiles& tiles) const { tiles = ChosenTiles(); }
    void GetHandMahs(std::span<TMAH_C> tiles, BYTE& count) const { mahjong::CopyOut(HandTiles(), tiles, count); }
    void GetStandMahs(std::span<TMAH_C> tiles, BYTE& count) const { mahjong::CopyOut(StandingTiles(), tiles, count); }
    void GetChosenMahs(std::span<TMAH_C> tiles, BYTE& count) const { mahjong::CopyOut(ChosenTiles(), tiles, count); }

    virtual void ClearChosenMah();
    void ClearDisabledMahs();
    void SetSubUICapture(BOOL capture);
    // Hints and shadows are for the melds alone.
    void ShowAlready4(std::int16_t meld, std::int16_t position, BYTE value, BOOL show);
    MahUI* GetAlready4(std::int16_t meld, std::int16_t position, BYTE value) const;
    UINT ShowExist(BYTE value, BOOL show);
    MahUI* GetOneExist(BYTE value) const { return mahjong::FirstOfValue(m_melds, value); }
    void ShowShadow(BOOL show);

    void DeleteAllMahjongs();
    void DeleteCombMahs() { m_spares.KeepEmptied(m_melds); }
    void DeleteHandMahs() { Empty(m_hand); }
    void DeleteDanFang() { Empty(m_single); }
    // Pairs go after the other melds.
    void ReSetMahs(const Melds& melds, const Tiles& hand, const Tiles& single);
    void ReSetCombMahs(const Melds* melds);
    void ReSetHandMahs(const Tiles* tiles);
    void ReSetDanFang(const Tiles* tiles);

    CombMahUI* GetCombMahUI(int index) const;
    CombMahUI* GetLastCombMah() const { return m_melds.empty() ? nullptr : m_melds.back(); }
    HandMahUI* GetHandMahUI() const { return m_hand; }
    HandMahUI* GetDanFangUI() const { return m_single; }

    void SetCombMahParam(tagMahParam param) { Change(m_meldParam, param); }
    const tagMahParam* GetCombMahParam() const { return &m_meldParam; }
    void SetCombMahGroupID(BYTE group) { Change(m_meldParam.GroupID, group); }
    BYTE GetCombMahGroupID() const { return m_meldParam.GroupID; }
    void SetCombMahGatherID(BYTE gather) { Change(m_meldParam.GatherID, gather); }
    BYTE GetCombMahGatherID() const { return m_meldParam.GatherID; }
    void SetCombMahMahArr(BYTE vertical) { Change(m_meldParam.VerArr, vertical); }
    BYTE GetCombMahMahArr() const { return m_meldParam.VerArr; }
    void SetCombMahMahOrder(BYTE backOrder) { Change(m_meldParam.BackOrder, backOrder); }
    BYTE GetCombMahMahOrder() const { return m_meldParam.BackOrder; }

    void SetStandMahParam(tagMahParam param) { Change(m_standParam, param); }
    const tagMahParam* GetStandMahParam() const { return &m_standParam; }
    void SetStandMahGroupID(BYTE group) { Change(m_standParam.GroupID, group); }
    BYTE GetStandMahGroupID() const { return m_standParam.GroupID; }
    void SetStandMahGatherID(BYTE gather) { Change(m_standParam.GatherID, gather); }
    BYTE GetStandMahGatherID() const { return m_standParam.GatherID; }
    void SetStandMahMahArr(BYTE vertical) { Change(m_standParam.VerArr, vertical); }
    BYTE GetStandMahMahArr() const { return m_standParam.VerArr; }
    void SetStandMahMahOrder(BYTE backOrder) { Change(m_standParam.BackOrder, backOrder); }
    BYTE GetStandMahMahOrder() const { return m_standParam.BackOrder; }

    // These count from the next arrangement, or for the next meld.
    void SetGroupSpace(int space) { m_groupSpace = space; }
    void SetSOffset(POINT offset) { m_standOffset = offset; }
    POINT GetSOffset() const { return m_standOffset; }
    void SetCOffset(POINT offset) { m_meldOffset = offset; }
    POINT GetCoffset() const { return m_meldOffset; }
    void SetCombFromStyle(BYTE style) { m_fromStyle = style; }
    BYTE GetCombFromStyle() const { return m_fromStyle; }
    void SetCombFromOffset(POINT offset) { m_fromOffset = offset; }
    POINT GetCombFromOffset() const { return m_fromOffset; }

    void SetSelectEffect(const std::string& effect);
    std::string GetSelectEffect() const { return m_selectEffect; }
    void SetPutDownEffect(const std::string& effect);
    std::string GetPutDownEffect() const { return m_putDownEffect; }

    CombMahUI* GetOneCombMahUI(GUI* owner);
    void RecycleOneCombMahUI(CombMahUI* meld) { m_spares.Keep(meld); }
    void ClearSleepCombMahUIs() { m_spares.Clear(); }

    BOOL OnCreate(LONG, LONG) override;
    void OnCursorDown(UINT, LONG x, LONG y) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

protected:
    static bool IsDealing(BYTE mode) { return mode == kDeal || mode == kSort; }
    BYTE GetMode() const { return m_mode; }

    bool Rebuild() override;
    void ForgetParts() override { m_melds.clear(); }

private:
    // Both, or none before the widget is attached.
    std::vector<HandMahUI*> Rows() const;
    Tiles HandTiles() const;
    Tiles StandingTiles() const;
    Tiles ChosenTiles() const;

    static void Empty(HandMahUI* row);
    void Fill(HandMahUI* row, const Tiles& tiles, bool shown);
    CombMahUI* AddMeld(const TCOMB_C& meld);
    void OrderForDrawing();
    void Redraw();

    void Deal();
    void ShowFaceDown(const Melds& melds, Tiles& hand, const Tiles& single);
    void RevealHand();
    void TakeMarks(const Melds& melds, Tiles& hand, Tiles& single);
    void OnHandFlyEnd(LPARAM end);
    bool KeepsRoomForSingle() const;

    mahjong::SpareList<CombMahUI> m_spares{"麻将"};
    std::vector<CombMahUI*> m_melds;
    GuiPtr<HandMahUI> m_hand;
    GuiPtr<HandMahUI> m_single;
    BYTE m_mode = kReplace;
    // The real tiles, while a sort shows their backs.
    Tiles m_keptHand;
    tagMahParam m_meldParam;
    tagMahParam m_standParam;
    BYTE m_seat = mahjong::kNoSeat;
    BYTE m_fromStyle = CombMahUI::kFromArrow;
    POINT m_fromOffset;
    int m_groupSpace = 6;
    POINT m_standOffset;
    POINT m_meldOffset;
    std::string m_selectEffect;
    std::string m_putDownEffect;
};
