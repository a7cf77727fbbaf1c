/*
 * Gives the scenes a common start and a common way to quit. Init loads the scene's resources
 * before the base class starts, and the back key opens a quit box that any later scene can take
 * over.
 */
#include "Screens/Base/SceneCommon.h"

#include "Engine/System/Log.h"
#include "Lobby/Boxes.h"
#include "Screens/Base/SaveNotice.h"

void LoadSceneResources(int sceneId) {
    std::string first, second;
    ISceneFlow::getSceneRes(sceneId, first, second);
    GUI::LoadRes(first);
    GUI::LoadRes(second);
}

SceneCommon::~SceneCommon() {
    MsgBoxInvoke::ReleaseListener(this);
}

bool SceneCommon::Init() {
    LoadSceneResources(GetSceneID());
    m_baseLayer = this;
    if (!CBaseScene::Init()) return false;
    EnableKeys(true);
    TakeOverQuitBox();
    return true;
}

void SceneCommon::OnTransitionFinished() {
    CBaseScene::OnTransitionFinished();
    EnableTouches(true);
    // A scene that comes back from under a popped one was not made anew.
    TakeOverQuitBox();
    save_notice::ScreenIsUp();
}

void SceneCommon::TakeOverQuitBox() {
    // The box can outlast the scene that opened it. While ms_bNotify is set, the scene now showing
    // becomes its listener.
    if (ms_bNotify) MsgBoxInvoke::AttachListener(this, boxes::kQuit);
}

void SceneCommon::OnBackKey() {
    engine::Log("keyBackClicked");
    ms_bNotify = true;
    MsgBoxInvoke::SysMessageBox("", "确定退出游戏?", this, "确定|取消", boxes::kQuit);
}

void SceneCommon::OnMessageBoxNotify(int box, int button) {
    if (box != boxes::kQuit) return;
    // Cleared for either button, so that later scenes do not attach to an answered box.
    ms_bNotify = false;
    if (button == boxes::kFirstButton) menuCloseCallback(nullptr);
}
