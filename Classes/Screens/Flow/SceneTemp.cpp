/*
 * Loads the start scene's resources and, once entered, asks for the switch to SCENE_MAINMENU.
 */
#include "Screens/Flow/SceneTemp.h"

#include "Screens/Base/SceneCommon.h"

bool SceneTemp::Init() {
    if (!Layer::Init()) return false;
    LoadSceneResources(SCENE_START);
    return true;
}

void SceneTemp::OnTransitionFinished() {
    Layer::OnTransitionFinished();
    ISceneFlow::goScene(SCENE_START, SCENE_MAINMENU, 0);
}
