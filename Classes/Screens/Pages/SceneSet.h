// The settings screen, pushed over whichever screen opened it.
#pragma once

#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"
#include "TableClient/Settings/SettingsPanel.h"

class uiSet : public ScreenRoot<SCENE_SET> {
public:
    // Static, so that an opener can set it before the screen exists. It keeps its value from one
    // visit to the next and is 0 until first set.
    static inline unsigned ms_nBackScene = 0;

    uiSet();
    BOOL OnCreate(LONG w, LONG h) override;

private:
    void OnControlCommand(const ControlCommand& command) override;

    SettingsPanel m_panel;
};

class SceneSet : public ScreenScene<SceneSet, uiSet> {
public:
    static void setBackScene(unsigned id) { uiSet::ms_nBackScene = id; }
};
