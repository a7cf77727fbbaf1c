// Carries out the switches that ISceneFlow is asked for: each pair of scene ids is a push, a pop or a replacement on
// the director's stack. The new scene is built at once, and shown from the next frame on.
#pragma once

#include "Engine/Scene/Scene.h"
#include "Lobby/ISceneFlow.h"

class CSceneFlow : public ISceneFlow {
public:
    static void Install();

    // The online table, built while the user waits for a seat and retained until it is shown. After a refused seat it
    // waits for the next one.
    static inline engine::Scene* ms_pScene = nullptr;
};

// The place for a platform's transition between two screens. This one has none.
inline engine::Scene* TransitionWithPlatform(engine::Scene* scene, int /*kind*/) {
    return scene;
}
