// One mahjong tile: a block, a face, a joker mark and a disable mark, in a style of MahjongConfig.xml. The class also
// holds that file's tables.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Library/DRQ/Mahjong/MahRecords.h"
#include "Library/DRQ/Mahjong/Tile/MahConfig.h"
#include "Library/GUI/GUI.h"

class MahUI : public GUI {
public:
    GUI_DECLARE_CLASS(MahUI);

    static constexpr LONG kFadeOut = -1;
    static constexpr LONG kFadeIn = 1;

    static inline std::vector<tagMahFace> ms_tMahFaces;
    static inline std::map<BYTE, tagMahGroupConfig> ms_tMahGroupConfigs;
    static inline bool ms_bFacesLoaded = false;
    static inline bool ms_bConfigLoaded = false;

    // Each reads its table once in the life of the process, and keeps what came before a bad entry. The blocks are
    // measured then, so their animations must be registered before the first mahjong widget is constructed.
    static BOOL LoadMahFace();
    static BOOL LoadMahjongConfig();

    static std::string MahUIName(const TMAH_C& tile);
    // -1 for a value without a face.
    static int MahUIAniFrame(const TMAH_C& tile);
    // These give 0 or null for what the file does not define.
    static BYTE GetMahVal(std::string_view key);
    static BYTE FaceDownValue() { return GetMahVal("MV_BACK"); }
    static const tagMahGroupConfig* GetmahGroupConfig(BYTE group);
    static const tagMahGatherConfig* GetMahGatherConfig(BYTE group, BYTE gather);
    static int MahUIWidth(BYTE group, BYTE gather);
    static int MahUIHeight(BYTE group, BYTE gather);
    static POINT MahUIPopOffset(BYTE group, BYTE gather);

    MahUI();

    // Stores the tile, and shows it at once. FALSE when the style is not defined.
    BOOL SetMah(TMAH_C tile);
    TMAH_C& GetMah() { return m_tile; }
    const TMAH_C& GetMah() const { return m_tile; }

    // Drops the tile into its place from `rise` pixels above.
    UINT FlyMah(UINT frames, LONG rise, LONG fade, LONG delay);
    // Moves it by the distance from its parent's corner to a point of the window.
    UINT FlyMah(UINT frames, tagPOINT point, LONG delay);
    void FadeMah(UINT frames, LONG fade, LONG delay);

    // Only the flag: it is the row that raises the tile.
    void SetChoose(BYTE chosen) { m_tile.chosen = chosen; }
    BOOL IsChoose() const { return m_tile.chosen != 0; }
    BOOL SetDisable(BYTE disabled);
    BOOL IsDisable() const { return m_tile.disabled != 0; }
    BOOL SetJoker(BYTE mark);
    BOOL IsJoker() const { return m_tile.joker != TMAH_C::kNoJoker; }
    BOOL SetHintExist(BOOL on);
    BOOL SetHintAlready4(BOOL on);

    BYTE GetGroupID() const { return m_group; }
    BYTE GetGatherID() const { return m_gather; }
    // FALSE when nothing changes. The new style is drawn by the next UpdateMahUI.
    BOOL SetGroupID(BYTE group) { return Restyle(m_group, group); }
    BOOL SetGatherID(BYTE gather) { return Restyle(m_gather, gather); }
    void SetStyle(const tagMahParam& param);

    // Ends a running move at its target, without a report. FALSE when none runs.
    BOOL StopMoving();
    int GetDisWidth() const;
    int GetDisHeight() const;
    BOOL UpdateMahUI();
    // Undoes what flights, hints and touches have done to the tile, so that it can stand for another.
    void ClearEffects();

    UINT AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0) override;
    UINT AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0) override;
    UINT AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0) override;
    BOOL OnCreate(LONG, LONG) override;
    BOOL OnUpdate(float) override;
    void OnAutoMoveFinish() override { m_moveAction.reset(); }
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

private:
    const tagMahGatherConfig* Style() const { return GetMahGatherConfig(m_group, m_gather); }
    bool IsFaceDown() const { return m_tile.value == FaceDownValue(); }
    bool HasLayers() const { return m_block && m_face && m_joker; }
    std::array<GUI*, 3> FixedLayers() const { return {m_block, m_face, m_joker}; }

    BOOL Restyle(BYTE& field, BYTE id);
    bool DressLayers(const tagMahConfig& art);
    void ShowPictures(const tagMahConfig& art);
    void Tint(DWORD color);
    void FadeLayers(UINT frames, LONG fade, LONG delay, bool withJoker);
    UINT RememberMove(UINT action, POINT target);

    GuiPtr<GUI> m_block;
    GuiPtr<GUI> m_face;
    GuiPtr<GUI> m_joker;
    // Made for the first style that has one, and used instead of the tint from then on.
    GuiPtr<GUI> m_disableMark;
    bool m_dirty = false;
    std::optional<UINT> m_moveAction;
    BYTE m_group = 0;
    BYTE m_gather = 0;
    POINT m_moveTarget;
    TMAH_C m_tile;
};
