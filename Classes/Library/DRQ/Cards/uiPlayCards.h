// A hand, or the cards on the table: one or more lines of uiCard children, in display order. The player checks cards
// with a tap or a drag, and cards fly from row to row. CardCommands.h lists what the owner is told; its handler may
// refill the row or start the next flight.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Library/DRQ/Cards/CardOrders.h"
#include "Library/DRQ/Cards/uiCard.h"

class uiPlayCards : public GUI {
public:
    GUI_DECLARE_CLASS(uiPlayCards);

    // The slow styles: how cards reach their places, and what flown cards do on the way.
    static constexpr BYTE kSlowJump = 0;
    static constexpr BYTE kSlowGlide = 1;
    static constexpr BYTE kSlowFadeIn = 2;
    static constexpr BYTE kSlowFadeOut = 3;

    // Settings. A setter that has an answer gives the previous value.
    // How much higher checked cards stand.
    UINT SetPopupSpacing(UINT spacing) { return std::exchange(m_popupSpacing, spacing); }
    UINT GetPopupSpacing() const { return m_popupSpacing; }
    UINT SetColsSpacing(UINT spacing);
    UINT GetColsSpacing() const { return m_colsSpacing; }
    // A short hand spreads over the width of a full line, up to this spacing. Below the column spacing it does not.
    void SetMaxColsSpacing(UINT spacing);
    UINT GetMaxColsSpacing() const { return m_maxColsSpacing; }
    BOOL IsColsSelfAdaption() const { return m_maxColsSpacing != 0; }
    UINT SetLineSpacing(UINT spacing) { return std::exchange(m_lineSpacing, spacing); }
    UINT GetLineSpacing() const { return m_lineSpacing; }
    // Cards in a line; 0 for one line of any length. The first line holds the remainder.
    UINT SetLineLimit(UINT cards);
    UINT GetLineLimit() const { return m_lineLimit; }
    UINT SetWidenColsSpacing(UINT spacing) { return std::exchange(m_widenSpacing, spacing); }
    UINT GetWidenColsSpacing() const { return m_widenSpacing; }
    UINT SetWidenSuitSpacing(UINT spacing) { return std::exchange(m_suitSpacing, spacing); }
    UINT GetWidenSuitSpacing() const { return m_suitSpacing; }
    // Of the cards in the row, across and, with H, in height: -1 at the start, 0 centred, 1 at the end.
    void SetAlignType(int align) { m_horAlign = align; }
    int GetAlignType() const { return m_horAlign; }
    void SetAlignTypeH(int align) { m_verAlign = align; }
    int GetAlignTypeH() const { return m_verAlign; }
    BYTE SetSlowStyle(BYTE style) { return std::exchange(m_slowStyle, style); }
    BYTE GetSlowStyle() const { return m_slowStyle; }
    // The frames that a flight out of this row takes, and the range of a random one.
    UINT SetSlowRates(UINT frames) { return std::exchange(m_slowRates, frames); }
    UINT GetSlowRates() const { return m_slowRates; }
    void SetMaxSlowRates(UINT frames) { m_maxSlowRates = frames; }
    UINT GetMaxSlowRates() const { return m_maxSlowRates; }
    void SetMinSlowRates(UINT frames) { m_minSlowRates = frames; }
    UINT GetMinSlowRates() const { return m_minSlowRates; }
    // Each flight draws one. A mode adds up 1 (wait for earlier orders), 2 (leave one by one) and 4 (random speed).
    void SetFlyMode(const std::vector<LONG>& modes) { m_flyModes = modes; }
    const std::vector<LONG>& GetFlyMode() const { return m_flyModes; }
    void SetUpFlyDelay(LONG milliseconds) { m_dealDelay = milliseconds; }
    LONG GetUpFlyDelay() const { return m_dealDelay; }
    // Whether cards that fly into this row show their face at once rather than on arrival.
    void SetMoveReal(BOOL real) { m_moveReal = real; }
    BOOL GetMoveReal() const { return m_moveReal; }
    void SetCardFlag(CARD_FLAG flag) { m_cardFlag = flag; }
    CARD_FLAG GetCardFlag() const { return m_cardFlag; }
    // Whether a drag selects.
    void SetCheckRect(BOOL on) { m_checkRect = on; }
    BOOL GetCheckRect() const { return m_checkRect; }
    BOOL EnabledCurosr(BOOL enable) { return SetCapture(enable); }
    BOOL IsEnabledCurosr() const { return IsCapture(); }
    BOOL SetGroupID(BYTE group, BOOL update);
    BYTE GetGroupID() const { return m_group; }

    // Reading. An array that is too small is left alone.
    static uiCard* ToCard(GUI* control) { return dynamic_cast<uiCard*>(control); }
    uiCard* GetNextCard(const uiCard* card) const;
    uiCard* GetPrevCard(const uiCard* card) const;
    UINT CountCards() const;
    UINT CountCheckedCards() const;
    // Appends.
    virtual UINT GetCards(std::vector<BYTE>& cards);
    UINT GetCards(BYTE* cards, UINT capacity);
    // During a sorted deal in sorted order.
    UINT GetCardPtrs(std::vector<uiCard*>& cards) const;
    BOOL GetCardPtrIndex(const GUI* card, UINT& index) const;
    UINT GetCheckedCards(std::vector<BYTE>& cards) const;
    UINT GetCheckedCards(BYTE* cards, UINT capacity) const;
    // From the first checked card to the last, with all between them.
    UINT GetCheckedCardsEx(std::vector<BYTE>& cards) const;
    UINT GetCheckedCardsEx(BYTE* cards, UINT capacity) const;
    // As many as fit.
    UINT GetUnCheckedCards(BYTE* cards, UINT capacity) const;
    BOOL HintTestCards(LONG x, LONG y) const;
    static BOOL ACARDS_TCARDS(const BYTE* cards, UINT count, std::vector<BYTE>& list);
    static BOOL TCARDS_ACARDS(const std::vector<BYTE>& list, BYTE* cards, UINT& count);

    // Checking. The counts are of the cards switched.
    BOOL SwitchCheckedCard(uiCard* card, BOOL checked, BOOL now);
    virtual UINT SetCheckedCards(const std::vector<BYTE>& cards);
    UINT SetCheckedCards(const BYTE* cards, UINT count);
    UINT ClearCheckedCards();
    // Marks the cards that a screen rectangle sweeps or, with `apply`, toggles those of the last one.
    BOOL SetCheckedRect(const RECT* rect, BOOL apply);

    // Filling. The front of the row is its end, where the card on top lies.
    virtual UINT SetCards(const std::vector<BYTE>& cards, BOOL arrange);
    UINT SetCards(const BYTE* cards, UINT count, BOOL arrange);
    BOOL AddCardPtr(uiCard* card, BOOL arrange);
    BOOL AddCard(BYTE card, BOOL arrange);
    UINT AddFrontCards(const BYTE* cards, UINT count, BOOL arrange);
    UINT AddBackCards(const BYTE* cards, UINT count, BOOL arrange);

    // Emptying. Hidden hands hold only card backs, so a value that matches no card takes another: the first one left,
    // or for DeleteForceCards the last.
    virtual UINT DeleteAllCards(BOOL arrange);
    virtual UINT DeleteCards(const std::vector<BYTE>& cards, BOOL arrange);
    UINT DeleteCards(const BYTE* cards, UINT count, BOOL arrange);
    UINT DeleteForceCards(const BYTE* cards, UINT count, BOOL arrange);
    // The first cards and the last.
    UINT DeleteFrontCards(UINT count, BOOL arrange);
    UINT DeleteBackCards(UINT count, BOOL arrange);
    UINT DeleteCheckedCards(BOOL arrange);
    // Detaches a card for a flight and passes it to the caller: a checked one of that value, else an unchecked one,
    // else any.
    uiCard* PickCardPtr(BYTE card, BOOL arrange, BOOL fromEnd);

    void UpdateAllCards();
    void ShowChildrenGlow(BOOL show);
    void SetChildrenCapture(BOOL capture);

    // Geometry. A count of 0 stands for all the row's cards.
    // The block that so many cards cover or, with `own`, the size of a row that holds them. Answers the spacing.
    UINT GetSizeByCards(LONG* w, LONG* h, UINT count, BOOL own) const;
    void CalMaxSize();
    void CalSuitMaxSize();
    void ResizeByCards(UINT count);
    // `restart` drops the moves under way instead of following them.
    void ArrangePositionByCards(BOOL now, BOOL restart);
    // Spreads the cards of a long hand around the one under the finger, until the next arrangement.
    void ArrangeWidenPosition(uiCard* card);
    // The block's top-left corner in the parent.
    POINT GetCardPos() const;
    LONG GetCardPosX() const { return GetCardPos().x; }
    LONG GetCardPosY() const { return GetCardPos().y; }
    // What shows of a card on the screen.
    RECT GetCardRect(int index, const uiCard* card, UINT count, float scaleX, float scaleY) const;
    POINT GetAddCardPos(UINT extra) const;

    // Flights out of this row.
    BOOL FlyCards(const TFLYCARDDATA& order, BYTE mode);
    BOOL FlyCards(const std::vector<TFLYCARDDATA>& orders, BYTE mode);
    virtual BOOL FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL fixedSpeed, BOOL cardsTogether,
                            BOOL ordersTogether);
    virtual BOOL FlyCardsUp(const std::vector<TFLYCARDDATA>& orders);

    // Flights into it. An id that is still pending is reported first, so that each is reported exactly once.
    void SetNotifyID(LONG id);
    LONG GetNotifyID() const { return m_notifyId; }
    void SendAllCardFlyEnd(LONG id);
    void InitUpCardSortIndex(const std::vector<BYTE>& sortIndexes);
    BOOL SortUpCards(const TSORTUPCARDDATA& order);
    void UpCardsAppendPath(UINT step);
    // Before cards start to move, and after all have come to rest.
    virtual void OnWillFlyCard() {}
    virtual void OnAllCardFlyEnd() {}

    BOOL OnUpdate(float dt) override;
    void OnSize(LONG w, LONG h) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;
    void OnCursorDown(UINT id, LONG x, LONG y) override;
    void OnCursorUp(UINT id, LONG x, LONG y) override;
    void OnCursorRelease(UINT id, LONG x, LONG y) override;

protected:
    void ForgetParts() override;
    // Does what a tap on the card does: toggles it, and tells the owner. Answers what the owner does.
    LRESULT ClickCard(uiCard& card, UINT state);

private:
    friend class uiCard;

    using Cards = std::vector<uiCard*>;

    struct TSUITDATA {
        // The indexes of the cards that start a new suit, each with the value 1.
        std::map<UINT, BYTE> breaks;
        // What the gaps add to each line.
        std::vector<LONG> lineExtras;

        void reset() { *this = {}; }
    };

    struct TUPCARDDATA {
        std::vector<GuiPtr<uiCard>> arrivalOrder;
        std::vector<GuiPtr<uiCard>> sortedOrder;
        // Of the whole hand.
        POINT blockStart;
        SIZE blockSize;
        UINT nextStep = 0;

        void reset() { *this = {}; }
    };

    // How a number of cards fills lines.
    struct Grid {
        LONG columns = 0;
        LONG lines = 1;
        // 0 when the spacing does not adapt.
        LONG adaptedSpacing = 0;
        LONG suitExtra = 0;
    };

    struct Drag {
        bool active = false;
        POINT start;
        // The drag's start follows this card when widening shifts it.
        GuiPtr<uiCard> anchor;
        LONG anchorX = 0;
    };

    Cards AllCards() const;
    Cards ShownCards() const;
    Cards CardPtrs() const;
    Cards ShownCardsThatAre(bool checked) const;
    bool Admit(uiCard* card, const POINT& place);
    uiCard* AdmitNew(BYTE value, const POINT& place);
    static Cards TakeMatches(Cards& cards, std::span<const BYTE> values);
    Cards MatchOrSubstitute(std::span<const BYTE> values, bool fromEnd) const;
    UINT Discard(const Cards& cards, BOOL arrange);
    void ForgetCard(const uiCard& card);

    UINT SwitchInTurn(const Cards& cards, BOOL checked);
    Cards CardsMeeting(const RECT& rect) const;
    uiCard* CardAtPoint(POINT point) const;
    BOOL ApplyDrag();
    bool FollowDrag();
    void EndDrag();

    bool Glides() const { return m_slowStyle != kSlowJump; }
    bool EndsLine(LONG index, LONG count) const;
    LONG SuitGapBefore(UINT index) const;
    LONG DropOf(const uiCard& card) const { return card.IsCheckedCard() ? 0 : m_popupSpacing; }
    Grid GridOf(UINT count, LONG cardWidth) const;
    std::optional<SIZE> CardSizeInFullLines() const;
    SIZE BlockSize(UINT count, BOOL own = FALSE) const;
    POINT BlockOrigin(UINT count) const;
    std::vector<POINT> Slots(POINT origin, std::size_t count) const;
    void MoveToSlots(const Cards& cards, bool glide, BOOL restart);

    uiCard* HandOver(const TFLYCARDDATA& order, std::size_t index);
    static void Receive(const TFLYCARDDATA& order);
    UINT DrawFlightFrames() const;
    void PrepareFade(uiCard& card) const;
    void StartFade(uiCard& card) const;
    void OnCardMoveEnd(const GUI* card);
    void ReportFlightEnd();

    bool IsDealing() const;
    const uiCard* LastDealtCard() const;
    bool PlanDeal(const Cards& cards, std::span<const BYTE> sortIndexes);
    void StartDeal();
    void DealNextCard();
    void EndDeal();

    // Spacings are signed here because the sums that they enter go below 0.
    LONG m_popupSpacing = 20;
    // As adapted by the last arrangement; the base is what was set.
    LONG m_colsSpacing = 20;
    LONG m_baseColsSpacing = 0;
    LONG m_maxColsSpacing = 0;
    LONG m_lineSpacing = 16;
    LONG m_widenSpacing = 0;
    LONG m_suitSpacing = 4;
    UINT m_lineLimit = 0;
    int m_horAlign = 0;
    int m_verAlign = 0;
    BYTE m_group = 0;
    // Of a full line.
    SIZE m_maxSize;
    TSUITDATA m_suits;

    bool m_checkRect = false;
    Drag m_drag;
    RECT m_dragRect;

    BYTE m_slowStyle = kSlowGlide;
    UINT m_slowRates = 10;
    UINT m_maxSlowRates = 30;
    UINT m_minSlowRates = 3;
    std::vector<LONG> m_flyModes;
    bool m_moveReal = true;
    UINT m_movingCount = 0;
    UINT m_arrivedCount = 0;
    LONG m_notifyId = 0;

    CARD_FLAG m_cardFlag = CARD_FLAG_PLAIN;
    TUPCARDDATA m_deal;
    LONG m_dealDelay = 240;
    // When the last card was dealt; 0 until a deal starts.
    DWORD m_dealTick = 0;
};
