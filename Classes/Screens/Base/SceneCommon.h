// The scene of every screen: it loads the screen's resources and answers the back key by asking whether to quit.
#pragma once

#include "Library/GUI/Scene/CBaseScene.h"
#include "Lobby/ISceneFlow.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Screens/Base/SceneFactory.h"

class SceneCommon : public CBaseScene, public MsgBoxListern {
public:
    // The quit box is open. It outlives a change of screen, so each new scene takes over its answer.
    static inline bool ms_bNotify = false;

    ~SceneCommon() override;

    bool Init() override;
    void OnTransitionFinished() override;
    void OnBackKey() override;
    void OnMessageBoxNotify(int box, int button) override;
    virtual int GetSceneID() = 0;

    // Null until Init.
    engine::Layer* GetBaseLayer() const { return m_baseLayer; }

private:
    void TakeOverQuitBox();

    engine::Layer* m_baseLayer = nullptr;
};

// The scene class `Self` of a screen that has one id and one kind of root control.
template <class Self, class Root>
class ScreenScene : public SceneCommon, public SceneFactory<Self> {
public:
    static constexpr int kSceneId = Root::kSceneId;

    int GetSceneID() override { return kSceneId; }
    GUI* CreateRootGui() override { return new Root; }
};

// Reads the resource index files of a scene.
void LoadSceneResources(int sceneId);
