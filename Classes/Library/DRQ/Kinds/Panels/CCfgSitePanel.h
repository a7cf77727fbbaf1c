// "SitePanel": the list of rooms or products. With a remote control, left and right go round its columns, and up and
// down leave it at a column's ends.
#pragma once

#include "Library/DRQ/Kinds/Panels/BrowseBinder.h"
#include "Library/DRQ/Kinds/RemoteBinder.h"
#include "Library/DRQ/Panels/uiSitePanel.h"

class CSitePanelCfg : public BrowseCfg {};

class CCfgSitePanel : public RemoteBinder<BrowseBinder<uiSitePanel, CSitePanelCfg>> {
protected:
    void LinkParts() override;

    void TakeKeys() override;
    void OnKeyLeft() override { MoveFocus(GetButtonCount() - ColumnLength()); }
    void OnKeyRight() override { MoveFocus(ColumnLength()); }
    void OnKeyUp() override;
    void OnKeyDown() override;
    void OnKeyOK() override;
    void RefreshTVFocus() override;

private:
    GUI* GetFocusGui() const { return GetButton(m_focusIndex); }
    UINT ColumnLength() const;
    // Forward and round the end.
    void MoveFocus(UINT items);

    UINT m_focusIndex = 0;
};
