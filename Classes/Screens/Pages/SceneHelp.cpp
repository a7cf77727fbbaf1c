/*
 * Fills the help pages with their texts once, then watches the panel that holds them and counts a
 * turned page when it settles somewhere new.
 */
#include "Screens/Pages/SceneHelp.h"

#include "Library/GUI/Text/uiTextBase.h"
#include "Screens/Base/Counters.h"

namespace {

constexpr int kPageCount = 5;
constexpr UINT kMostPageCharacters = 5000;

}  // namespace

BOOL uiHelp::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    for (int page = 0; page < kPageCount; ++page) {
        auto* control = Find<uiTextBase>("KW_TEXT_HELP_" + std::to_string(page));
        if (!control) continue;
        std::string text;
        ISceneFlow::getHelpText(text, page);
        control->SetLineLimit(kMostPageCharacters);
        control->SetText(text.c_str());
    }
    m_pages = GetCfgGui("KW_HELP_PANEL");
    // The starting place is taken as the first rest, so opening the screen counts no turn.
    if (m_pages) m_lastRest = m_pages->GetStartPos();
    return TRUE;
}

// A page has been turned when the panel comes to rest somewhere new.
BOOL uiHelp::OnUpdate(float) {
    if (!m_pages || m_pages->IsAutoMoving() || m_pages->IsDragging()) return TRUE;
    const POINT rest = m_pages->GetStartPos();
    // The new rest is stored as it is compared, so staying there counts once.
    if (std::exchange(m_lastRest, rest) != rest) counters::Count(counters::kHelpPageTurned);
    return TRUE;
}

void uiHelp::OnControlCommand(const ControlCommand& command) {
    if (command.IsClickOf("KW_BTN_BACK")) GoTo(SCENE_MAINMENU);
}
