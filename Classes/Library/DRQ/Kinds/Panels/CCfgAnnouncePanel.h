// "AnnouncePanel": announcements of up to three texts each.
#pragma once

#include "Library/DRQ/Kinds/Panels/BrowseBinder.h"
#include "Library/DRQ/Panels/uiAnnouncePanel.h"

// Links an announcement panel to its item button and its three texts, while its attributes are
// handled by GrowingBinder.
class CAnnouncePanelCfg : public GrowingCfg {};

class CCfgAnnouncePanel : public GrowingBinder<uiAnnouncePanel, CAnnouncePanelCfg> {
protected:
    // LinkPageSign is not called, so this panel links no page sign.
    void LinkParts() override {
        LinkItemButton();
        SetLPAnnounceText_Head(FindPart<uiBMText>("KW_TEXT_ANNOUNCE_HEAD"));
        SetLPAnnounceText_Info(FindPart<uiBMText>("KW_TEXT_ANNOUNCE_INFO"));
        SetLPAnnounceText_End(FindPart<uiBMText>("KW_TEXT_ANNOUNCE_END"));
    }
};
