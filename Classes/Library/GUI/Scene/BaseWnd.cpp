/*
 * Attaches a new scene to the parent node first, then passes its root control to OnFrameworkInit,
 * ignoring the answer.
 */
#include "Library/GUI/Scene/BaseWnd.h"

#include "Library/GUI/Scene/CBaseScene.h"

GUI_DEFINE_CLASS(BaseWnd, BaseWnd);

CBaseScene* BaseWnd::Create(void* parent) {
    CBaseScene* scene = parent ? CBaseScene::CreateScene() : nullptr;
    if (!scene) return nullptr;
    static_cast<engine::Node*>(parent)->AttachNode(scene);
    OnFrameworkInit(scene->GetRootGui());
    return scene;
}
