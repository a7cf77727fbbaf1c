// The rules of the game, on pages that the user drags.
#pragma once

#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiHelp : public ScreenRoot<SCENE_HELP> {
public:
    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float) override;

private:
    void OnControlCommand(const ControlCommand& command) override;

    GuiPtr<GUI> m_pages;
    POINT m_lastRest;
};

class SceneHelp : public ScreenScene<SceneHelp, uiHelp> {};
