// "EmotionPanel": an item for each frame of its emotion template.
#pragma once

#include "Library/DRQ/Kinds/Panels/BrowseBinder.h"
#include "Library/DRQ/Panels/uiEmotionPanel.h"

class CEmotionPanelCfg : public BrowseCfg {};

class CCfgEmotionPanel : public BrowseBinder<uiEmotionPanel, CEmotionPanelCfg> {
protected:
    void LinkParts() override {
        LinkPageSign();
        LinkItemButton();
        // This builds the items, so it comes last.
        SetLPEmotion(FindPart("KW_CHAT_EMOTION"));
    }
};
