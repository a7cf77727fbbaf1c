// "ChatPanel": chat lines or phrases.
#pragma once

#include "Library/DRQ/Kinds/Panels/BrowseBinder.h"
#include "Library/DRQ/Panels/uiChatPanel.h"

class CChatPanelCfg : public GrowingCfg {};

class CCfgChatPanel : public GrowingBinder<uiChatPanel, CChatPanelCfg> {
protected:
    void LinkParts() override {
        LinkItemButton();
        SetLPChatText(FindPart<uiBMText>("KW_CHAT_TEXT"));
        SetLPEmotion(FindPart("KW_CHAT_EMOTION"));
    }
};
