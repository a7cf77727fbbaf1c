// "CombMahList": the strip of candidate melds, with a cancel button among its children. With a remote control, left and
// right go round the candidates and that button.
#pragma once

#include "Library/DRQ/Kinds/Basic/CCfgStyleCtrl.h"
#include "Library/DRQ/Kinds/RemoteBinder.h"
#include "Library/DRQ/Mahjong/Rows/CombMahListUI.h"

class CCombMahListUICfg : public CStyleCtrlCfg {
public:
    BYTE GetGroupID() const { return m_group; }
    BYTE GetGatherID() const { return m_gather; }
    LONG GetDistanceX() const { return m_distance.x; }
    LONG GetDistanceY() const { return m_distance.y; }
    LONG GetStartXHor() const { return m_margins.left; }
    LONG GetStartYVer() const { return m_margins.top; }
    LONG GetEndXHor() const { return m_margins.right; }
    LONG GetEndYVer() const { return m_margins.bottom; }
    const std::string& GetSelectEffect() const { return m_selectEffect; }

protected:
    void ListAttributes(layout::Attributes& list) override;

private:
    BYTE m_group{};
    BYTE m_gather{};
    POINT m_distance;
    RECT m_margins;
    std::string m_selectEffect;
};

class CCfgCombMahListUI : public RemoteBinder<KindBinder<CombMahListUI, CCombMahListUICfg>> {
public:
    void OnArrange() override;

protected:
    void ApplyAttributes(const layout::Changed& changed) override;
    void ArrangeCreated() override { ArrangeEx(); }
    void LinkParts() override;

    void TakeKeys() override;
    void OnKeyLeft() override { MoveFocus(GetItemCount()); }
    void OnKeyRight() override { MoveFocus(1); }
    void OnKeyOK() override { uiTVTool::PlayTap(GetFocusGui()); }
    void RefreshTVFocus() override;

private:
    GUI* GetFocusGui() const;
    // Forward and round the end.
    void MoveFocus(UINT places);

    // The cancel button comes after the last candidate.
    UINT m_focusIndex = 0;
};
