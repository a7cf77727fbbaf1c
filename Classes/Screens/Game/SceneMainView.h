// The scene of a card table. When it is first shown it seats the user at the offline table, or wires the online one to
// the lobby.
#pragma once

#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "TableClient/Host/uiMainView.h"

class SceneMainView : public SceneCommon, public SceneFactory<SceneMainView> {
public:
    // For the next scene that is made.
    static void setConsole(bool console) { uiMainView::ms_bConsole = console; }
    static void startOnLine() { uiMainView::ms_bStartOnLine = true; }

    bool Init() override;
    void OnEnter() override;
    void OnExit() override;
    int GetSceneID() override { return m_console ? SCENE_GAME_CONSOLE : SCENE_GAME_ONLINE; }
    GUI* CreateRootGui() override;

private:
    std::vector<IMainView*> Views() const;
    void SeatUserOnce();
    void WireToLobby(ILobby& lobby);

    const bool m_console = uiMainView::ms_bConsole;
    GuiPtr<uiMainView> m_root;
    LobbyRegistration<&ILobby::GetGame, &ILobby::SetGame> m_registration;
};
