// The tables of a room, for choosing a seat by hand. No button leads here: the site screen finds the seat itself.
#pragma once

#include "Library/DRQ/Panels/uiRoomPanel.h"
#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiRoom : public ScreenRoot<SCENE_ROOM>, public IRoom {
public:
    BOOL OnCreate(LONG w, LONG h) override;

    // These two answer 0 when they have nothing to show it on.
    int OnTableInfo(int table) override;
    int OnPlayerInfo(int table, int seat) override;
    int OnRespSitDown(int code, const std::string& message) override;

private:
    void ListTables();
    void OnControlCommand(const ControlCommand& command) override;

    GuiPtr<uiRoomPanel> m_tables;
    LobbyRegistration<&ILobby::GetRoom, &ILobby::SetRoom> m_registration;
};

class SceneRoom : public ScreenScene<SceneRoom, uiRoom> {};
