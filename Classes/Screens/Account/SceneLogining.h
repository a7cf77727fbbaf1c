// The wait for the lobby's answer to a login. A login that succeeds is remembered here.
#pragma once

#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiLogining : public ScreenRoot<SCENE_LOGINING>, public ILogin {
public:
    BOOL OnCreate(LONG w, LONG h) override;
    int OnRespLogin(int code, const std::string& message) override;

private:
    void OnControlCommand(const ControlCommand& command) override;

    LobbyRegistration<&ILobby::GetLogin, &ILobby::SetLogin> m_registration;
};

class SceneLogining : public ScreenScene<SceneLogining, uiLogining> {};
