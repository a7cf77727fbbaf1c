// What the user sees while the first offline table is being made.
#pragma once

#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiLoading : public ScreenRoot<SCENE_LOADING> {
public:
    // The scene to go on to, and whether this one has been entered, so that it may.
    static inline int ms_nGoScene = -1;
    static inline bool ms_bGoScene = false;

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float) override;

private:
    DWORD m_createdAt = 0;
    bool m_indicatorShown = false;
};

class SceneLoading : public ScreenScene<SceneLoading, uiLoading> {
public:
    static void setGoScene(unsigned id) { uiLoading::ms_nGoScene = static_cast<int>(id); }

    ~SceneLoading() override;
    void OnTransitionFinished() override;
};
