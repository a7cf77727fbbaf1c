#include "Library/DRQ/Kinds/Panels/CCfgSitePanel.h"

void CCfgSitePanel::LinkParts() {
    LinkItemButton();
    LinkPageSign();
    SetLPNameText(FindPart<uiBMText>("KW_SITE_NAME_TEXT"));
    SetLPInfoText(FindPart<uiBMText>("KW_SITE_INFO_TEXT"));
    SetLPMaxLogo(FindPart("KW_SITE_MAX_LOGO"));
}

void CCfgSitePanel::TakeKeys() {
    if (GetButtonCount() == 0) return;
    m_focusIndex = 0;
    RemoteBinder::TakeKeys();
}

// GetColCount looks for the start of the second column, and answers 0 when there is none.
UINT CCfgSitePanel::ColumnLength() const {
    return GetColCount() != 0 ? GetColCount() : GetButtonCount();
}

void CCfgSitePanel::MoveFocus(UINT items) {
    if (GetButtonCount() == 0) return;
    m_focusIndex = (m_focusIndex + items) % GetButtonCount();
    RefreshTVFocus();
}

// The list may have been emptied under the focus, and must not trap it then.
void CCfgSitePanel::OnKeyUp() {
    const bool atTop = !GetFocusGui() || m_focusIndex % ColumnLength() == 0;
    atTop ? HandKeysBack(kTVMoveUp) : MoveFocus(GetButtonCount() - 1);
}

void CCfgSitePanel::OnKeyDown() {
    const UINT next = m_focusIndex + 1;
    const bool atBottom = next >= GetButtonCount() || next % ColumnLength() == 0;
    atBottom ? HandKeysBack(kTVMoveDown) : MoveFocus(1);
}

void CCfgSitePanel::OnKeyOK() {
    const GuiPtr<GUI> item = GetFocusGui();
    if (!item) return;
    uiTVTool::PlayTap(item);
    SendChildCommand(UICMD_BUTTON_CLICK, kMouseClick, m_focusIndex);
}

void CCfgSitePanel::RefreshTVFocus() {
    if (GUI* item = GetFocusGui()) SetTVCircleFocus(item);
}
