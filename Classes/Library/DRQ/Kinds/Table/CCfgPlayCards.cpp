#include "Library/DRQ/Kinds/Table/CCfgPlayCards.h"

#include <algorithm>

#include "CardRules/BaseFunc.h"

namespace {

std::vector<LONG> ParseFlyModes(const std::string& text) {
    std::vector<LONG> modes;
    CBaseFunc::stovn(text, ",", modes);
    return modes;
}

}  // namespace

void CCfgPlayCards::ApplyAttributes(const layout::Changed& changed) {
    const CPlayCardsCfg& node = Cfg();
    if (changed("PopupSpacing")) SetPopupSpacing(node.GetPopupSpacing());
    if (changed("ColsSpacing")) SetColsSpacing(node.GetColsSpacing());
    if (changed("LineSpacing")) SetLineSpacing(node.GetLineSpacing());
    if (changed("LineLimit")) SetLineLimit(node.GetLineLimit());
    if (changed("FlyRate")) SetSlowRates(node.GetSlowRates());
    if (changed("MaxFlyRate")) SetMaxSlowRates(node.GetMaxSlowRates());
    if (changed("MinFlyRate")) SetMinSlowRates(node.GetMinSlowRates());
    if (changed("FlyStyle")) SetSlowStyle(node.GetSlowStyle());
    // Layout files rely on the crossing: "HorLayout" aligns the cards in height, and "VerLayout" across.
    if (changed("HorLayout")) SetAlignTypeH(node.GetHorAlignType());
    if (changed("VerLayout")) SetAlignType(node.GetVerAlignType());
    if (changed("CheckRect")) SetCheckRect(node.GetCheckRect());
    if (changed("FlyMode")) SetFlyMode(ParseFlyModes(node.GetFlyMode()));
    if (changed("DefGroupID")) SetGroupID(node.GetDefGroupID(), FALSE);
    if (changed("FlyReal")) SetMoveReal(node.GetMoveReal());
    if (changed("MaxColsSpacing")) SetMaxColsSpacing(node.GetMaxColsSpacing());
    if (changed("WidenSpacing")) SetWidenColsSpacing(node.GetWidenSpacing());
    if (changed("SuitSpacing")) SetWidenSuitSpacing(node.GetSuitSpacing());
}

template <class Result>
Result CCfgPlayCards::KeepingFocus(Result result) {
    if (IsKeyEnable()) RefreshTVFocus();
    return result;
}

UINT CCfgPlayCards::SetCards(const std::vector<BYTE>& cards, BOOL arrange) {
    const UINT made = uiPlayCards::SetCards(cards, arrange);
    // These cards do not fly, but they have resized the row all the same.
    if (arrange && GetCfg() && !GetCfg()->GetUnfixPos()) CBinder::SetStartPos();
    return KeepingFocus(made);
}

UINT CCfgPlayCards::SetCheckedCards(const std::vector<BYTE>& cards) {
    return KeepingFocus(uiPlayCards::SetCheckedCards(cards));
}

UINT CCfgPlayCards::DeleteAllCards(BOOL arrange) {
    return KeepingFocus(uiPlayCards::DeleteAllCards(arrange));
}

UINT CCfgPlayCards::DeleteCards(const std::vector<BYTE>& cards, BOOL arrange) {
    return KeepingFocus(uiPlayCards::DeleteCards(cards, arrange));
}

BOOL CCfgPlayCards::FlyCards07(const std::vector<TFLYCARDDATA>& orders, BOOL fixedSpeed, BOOL cardsTogether,
                               BOOL ordersTogether) {
    return KeepingFocus(uiPlayCards::FlyCards07(orders, fixedSpeed, cardsTogether, ordersTogether));
}

BOOL CCfgPlayCards::FlyCardsUp(const std::vector<TFLYCARDDATA>& orders) {
    return KeepingFocus(uiPlayCards::FlyCardsUp(orders));
}

uiCard* CCfgPlayCards::GetFocusGui() {
    std::vector<uiCard*> cards;
    GetCardPtrs(cards);
    if (cards.empty()) return nullptr;
    m_focusIndex = std::min(m_focusIndex, static_cast<int>(cards.size()) - 1);
    return cards[m_focusIndex];
}

void CCfgPlayCards::TakeKeys() {
    if (CountCards() != 0) RemoteBinder::TakeKeys();
}

void CCfgPlayCards::HandKeysBack(LONG move) {
    ClearSlow(TRUE);
    RemoteBinder::HandKeysBack(move);
}

void CCfgPlayCards::MoveFocus(int step) {
    const int count = static_cast<int>(CountCards());
    if (count == 0) return;
    m_focusIndex = (m_focusIndex + count + step) % count;
    RefreshTVFocus();
}

void CCfgPlayCards::OnKeyOK() {
    if (uiCard* card = GetFocusGui()) ClickCard(*card, kMouseClick);
}

void CCfgPlayCards::RefreshTVFocus() {
    SetTVCircleFocus(nullptr);
    ClearSlow(TRUE);
    if (uiCard* card = GetFocusGui()) card->SlowShowGlow(TRUE);
}

void CCfgPlayCards::ClearSlow(BOOL now) {
    std::vector<uiCard*> cards;
    GetCardPtrs(cards);
    for (uiCard* card : cards) card->SlowHideGlow(now);
}
