// One playing card on screen, made of five stacked layers whose art comes from CardConfig.xml. Cards live in rows
// (uiPlayCards), which take them from one pool of idle cards and give them back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CardRules/Card.h"
#include "Engine/Core/RefCounted.h"
#include "Library/DRQ/Cards/CardCommands.h"
#include "Library/GUI/Controls/Containers/VFX.h"

class uiPlayCards;

inline constexpr CardByte CARDINDEX_FIRST = 1;

// The animations of one art group. An empty name leaves that layer without art.
struct uiCardProperty {
    std::string ResShadows;
    std::string ResSurface;
    std::string ResChecked;
    std::string ResOverlay;
    std::string ResGlowBox;

    void Reset() { *this = {}; }
};

class uiCard : public GUI {
public:
    GUI_DECLARE_CLASS(uiCard);

    // A card as new: face down, unchecked and without art. It gets its layers when it first joins a row.
    static uiCard* GetOneCard();
    // Takes the card out of its row and keeps it alive for the next GetOneCard.
    static void RecycleOneCard(uiCard* card);
    static UINT ClearListCards();

    // Cleared by whoever puts another file in place, so that the next use reads it.
    static inline BOOL ms_bCardPropLoaded = FALSE;
    static BOOL LoadCardProp();
    static BOOL GetCardProperty(BYTE group, uiCardProperty& property);
    static BOOL SetCardProperty(BYTE group, const uiCardProperty& property);
    static BOOL GetCardSize(BYTE group, LONG& w, LONG& h);

    // 0 is drawn as the back. FALSE, changing nothing, for a byte beyond the back's.
    BOOL SetCard(BYTE card);
    BYTE GetCard() const { return m_state.card; }
    BOOL SetGroupID(BYTE group, BOOL update);
    BYTE GetGroupID() const { return m_state.group; }
    // A row leaves a gap where the suit id changes.
    BYTE SetSuitID(BYTE suit) { return std::exchange(m_state.suit, suit); }
    BYTE GetSuitID() const { return m_state.suit; }

    // Only tints the card, and answers the previous state. Raising it is the row's business.
    BOOL SetCheckedCard(BOOL checked, BOOL now);
    BOOL IsCheckedCard() const { return m_state.checked; }
    void SlowShowGlow(BOOL now);
    void SlowHideGlow(BOOL now);
    BOOL ShowShadows(BOOL show);
    BOOL IsShowShadows() const { return m_shadow && m_shadow->IsRender(); }
    // Of the face layer.
    BOOL SetAlpha(BYTE alpha);
    // Undoes a fade.
    void RestoreFace();

    // The face that is shown when the current move ends.
    void SetRealCard(BYTE card);
    BYTE GetRealCard() const { return m_state.realCard; }
    BOOL HaveRealCard() const { return m_state.hasRealCard; }
    void ResetHaveRealCard() { m_state.hasRealCard = false; }
    // The frames that the next move takes.
    UINT SetSlowRates(UINT frames) { return std::exchange(m_state.slowRates, frames); }
    UINT GetSlowRates() const { return m_state.slowRates; }
    float SetSlowScale(float scale) { return std::exchange(m_state.slowScale, scale); }
    float GetSlowScale() const { return m_state.slowScale; }
    // The row that a flight delivered the card to.
    BOOL SetSlowOwner(uiPlayCards* row);
    uiPlayCards* GetSlowOwner() const { return m_state.slowOwner; }

    // Drops the move under way, whose end is then not reported.
    void JumpTo(const POINT& place);
    // Detaches the card without deleting it, and makes its row forget it.
    void LeaveRow();

    BOOL OnCreate(LONG w, LONG h) override;
    void OnAutoMoveFinish() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

    // Negative for a byte that is no card.
    virtual LONG AniIndexByCard(BYTE card) const;
    // Applies art, face, layer states and size. FALSE for an unknown group.
    virtual BOOL UpdateCard(BOOL now);
    // Lifts the card off its shadow and holds the queued move back by that many frames.
    virtual void SetFlyCard(UINT delay);
    // A place on the screen, which outlasts a change of row. Null stands for where the card is now.
    virtual void SavePositionMark(const LONG* x, const LONG* y);
    virtual void ResetPositionMark();
    virtual void ClearPositionMark() { m_state.mark.reset(); }
    // The mark of the cards that a drag sweeps.
    virtual void SetCheckedMark(BOOL show);
    virtual void OnCheckedCard(BOOL checked, BOOL now);
    virtual void OnClickCard(UINT state);

    // Each move ends with UICMD_CARD_MOVE_END, even one to where the card is. With `append` it follows the queued
    // path instead of replacing it. FALSE for no steps.
    virtual BOOL SmartMoveTo(LONG x, LONG y, UINT steps, BOOL append);
    // The short forms fade the face layer alone.
    virtual BOOL AutoFaceIn(UINT frames, UINT delay);
    virtual BOOL AutoFaceOut(UINT frames, UINT delay);
    UINT AutoFaceIn(UINT frames, UINT delay, BOOL recursive) override;
    UINT AutoFaceOut(UINT frames, UINT delay, BOOL recursive) override;
    virtual BOOL AutoMoveToEx(LONG x, LONG y, UINT steps, BOOL append);
    virtual BOOL AutoSpeedUpMoveToEx(LONG x, LONG y, UINT steps, BOOL append);
    virtual BOOL AutoSlowDownMoveToEx(LONG x, LONG y, UINT steps, BOOL append);
    virtual void OnMouseWheel(LONG /*x*/, LONG /*y*/, BOOL) {}

protected:
    void ForgetParts() override { m_state.artGroup.reset(); }

private:
    static constexpr UINT kDefaultSlowRates = 10;

    // All that a card forgets on its way through the pool.
    struct State {
        BYTE card = CARDINDEX_BACKFACES;
        BYTE suit = 0;
        bool checked = false;
        std::optional<POINT> mark;
        BYTE group = 0;
        // The group whose art the layers wear.
        std::optional<BYTE> artGroup;
        UINT slowRates = kDefaultSlowRates;
        float slowScale = 1;
        GuiPtr<uiPlayCards> slowOwner;
        BYTE realCard = CARDINDEX_BACKFACES;
        bool hasRealCard = false;
    };

    // How much of `distance` lies behind a card after `step` of `steps`.
    using Easing = LONG (*)(double step, double steps, double distance);

    static const uiCardProperty* FindProperty(BYTE group);

    void Renew();
    void WearArt(const uiCardProperty& art);
    void CenterLayers();
    void PlaceShadow(const POINT& offset);
    BOOL QueueMove(const POINT& target, UINT steps, BOOL append, Easing covered);

    static inline std::map<BYTE, uiCardProperty> m_theCardProperty;
    // The idle cards, held by their sprites. It is never destroyed, so that no card outlives the engine at exit.
    static std::vector<engine::Ref<CBaseSprite>>* const m_lpListCards;

    GuiPtr<VFX::uiBaseLayer> m_shadow;
    GuiPtr<VFX::uiBaseLayer> m_face;
    GuiPtr<VFX::uiSlowLayer> m_checkedTint;
    GuiPtr<VFX::uiSlowLayer> m_overlay;
    GuiPtr<VFX::uiSlowLayer> m_glow;
    State m_state;
};
