// "PlayCard": a row of cards. With a remote control, left and right move a glow along them and OK checks the card that
// has it. Its Res is not used.
#pragma once

#include <string>
#include <vector>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/DRQ/Kinds/RemoteBinder.h"

class CPlayCardsCfg : public CCfg {
public:
    UINT GetPopupSpacing() const { return m_popupSpacing; }
    void SetPopupSpacing(UINT value) { m_popupSpacing = value; }
    UINT GetColsSpacing() const { return m_colsSpacing; }
    void SetColsSpacing(UINT value) { m_colsSpacing = value; }
    UINT GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(UINT value) { m_lineSpacing = value; }
    UINT GetLineLimit() const { return m_lineLimit; }
    void SetLineLimit(UINT value) { m_lineLimit = value; }
    BYTE GetSlowStyle() const { return m_slowStyle; }
    void SetSlowStyle(BYTE value) { m_slowStyle = value; }
    UINT GetSlowRates() const { return m_slowRates; }
    void SetSlowRates(UINT value) { m_slowRates = value; }
    UINT GetMaxSlowRates() const { return m_maxSlowRates; }
    void SetMaxSlowRates(UINT value) { m_maxSlowRates = value; }
    UINT GetMinSlowRates() const { return m_minSlowRates; }
    void SetMinSlowRates(UINT value) { m_minSlowRates = value; }
    LONG GetHorAlignType() const { return m_horAlignType; }
    void SetHorAlignType(LONG value) { m_horAlignType = value; }
    LONG GetVerAlignType() const { return m_verAlignType; }
    void SetVerAlignType(LONG value) { m_verAlignType = value; }
    BOOL GetCheckRect() const { return m_checkRect; }
    void SetCheckRect(BOOL value) { m_checkRect = value; }
    BYTE GetDefGroupID() const { return m_defGroupID; }
    void SetDefGroupID(BYTE value) { m_defGroupID = value; }
    const std::string& GetFlyMode() const { return m_flyMode; }
    void SetFlyMode(std::string value) { m_flyMode = std::move(value); }
    BOOL GetMoveReal() const { return m_moveReal; }
    void SetMoveReal(BOOL value) { m_moveReal = value; }
    UINT GetMaxColsSpacing() const { return m_maxColsSpacing; }
    void SetMaxColsSpacing(UINT value) { m_maxColsSpacing = value; }
    UINT GetWidenSpacing() const { return m_widenSpacing; }
    void SetWidenSpacing(UINT value) { m_widenSpacing = value; }
    UINT GetSuitSpacing() const { return m_suitSpacing; }
    void SetSuitSpacing(UINT value) { m_suitSpacing = value; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("PopupSpacing", m_popupSpacing, 20);
        list("ColsSpacing", m_colsSpacing, 20);
        list("LineSpacing", m_lineSpacing, 16);
        list("LineLimit", m_lineLimit, 0);
        list("FlyStyle", m_slowStyle, uiPlayCards::kSlowGlide);
        list("FlyRate", m_slowRates, 10);
        list("MaxFlyRate", m_maxSlowRates, 30);
        list("MinFlyRate", m_minSlowRates, 3);
        list("HorLayout", m_horAlignType, 0);
        list("VerLayout", m_verAlignType, 0);
        list("CheckRect", m_checkRect, TRUE);
        list("DefGroupID", m_defGroupID, 0);
        list("FlyMode", m_flyMode, "0");
        list("FlyReal", m_moveReal, TRUE);
        list("MaxColsSpacing", m_maxColsSpacing, 0);
        list("WidenSpacing", m_widenSpacing, 0);
        list("SuitSpacing", m_suitSpacing, 4);
    }

private:
    UINT m_popupSpacing{};
    UINT m_colsSpacing{};
    UINT m_lineSpacing{};
    UINT m_lineLimit{};
    BYTE m_slowStyle{};
    UINT m_slowRates{};
    UINT m_maxSlowRates{};
    UINT m_minSlowRates{};
    LONG m_horAlignType{};
    LONG m_verAlignType{};
    BOOL m_checkRect{};
    BYTE m_defGroupID{};
    std::string m_flyMode;
    BOOL m_moveReal{};
    UINT m_maxColsSpacing{};
    UINT m_widenSpacing{};
    UINT m_suitSpacing{};
};

class CCfgPlayCards : public RemoteBinder<KindBinder<uiPlayCards, CPlayCardsCfg>> {
public:
    // The row's size follows its cards, so its anchors place it again.
    void OnWillFlyCard() override { CBinder::SetStartPos(); }
    void OnAllCardFlyEnd() override { CBinder::SetStartPos(); }

    // Each of these may take the card that has the glow.
    using uiPlayCards::DeleteCards;
    using uiPlayCards::SetCards;
    using uiPlayCards::SetCheckedCards;
    UINT SetCards(const std::vector<BYTE>& cards, BOOL arrange) override;
    UINT SetCheckedCards(const std::vector<BYTE>& cards) override;
    UINT DeleteAllCards(BOOL arrange) override;
    UINT DeleteCards(const std::vector<BYTE>& cards, BOOL arrange) override;
    BOOL FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL fixedSpeed, BOOL cardsTogether,
                    BOOL ordersTogether) override;
    BOOL FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) override;

    // The card that the remote control is on; null without cards.
    uiCard* GetFocusGui();

protected:
    BOOL MakeControl(GUI* parent) override { return MakeWithoutRes(parent, {1, 1}); }
    void ApplyAttributes(const layout::Changed& changed) override;

    void TakeKeys() override;
    void HandKeysBack(LONG move) override;
    void OnKeyLeft() override { MoveFocus(-1); }
    void OnKeyRight() override { MoveFocus(1); }
    void OnKeyOK() override;
    void RefreshTVFocus() override;

private:
    template <class Result>
    Result KeepingFocus(Result result);
    void MoveFocus(int step);
    void ClearSlow(BOOL now);

    int m_focusIndex = 0;
};
