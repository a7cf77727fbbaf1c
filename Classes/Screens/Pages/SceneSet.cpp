/*
 * Hosts the settings panel: shows the stored settings on opening, passes commands that are not
 * mouse buttons on to the panel, and handles the screen's own buttons here.
 */
#include "Screens/Pages/SceneSet.h"

#include "Platform/SysFunc.h"

uiSet::uiSet()
    : m_panel([this](const std::string& key) { return GetCfgGui(key); },
              [this](const std::string& key) { ArrangeCfgGui(key); }, {.switches = 6, .music = 4, .effects = 5}) {}

BOOL uiSet::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    m_panel.ShowStored();
    // Pairs with CountVolumeChanges, which runs when the back button is clicked.
    SettingsPanel::RememberVolumes();
    return TRUE;
}

void uiSet::OnControlCommand(const ControlCommand& command) {
    if (command.code != UICMD_MOUSE_BUTTON) {
        m_panel.OnCommand(std::string(command.key), command.code, command.w, command.l);
    } else if (command.key == "KW_BTN_BACK" && command.w == kMouseClick) {
        GoTo(static_cast<int>(ms_nBackScene));
        m_panel.CountVolumeChanges();
    } else if (command.key == "KW_SCROLL_BTN_MOVE") {
        SysFunc::SaveStringData("KW_DATA_LESS_ELEC", "0");
    }
}
