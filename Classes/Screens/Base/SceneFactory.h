// The two factories of every scene class. Both hand what they make to the autorelease pool.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"

template <class SceneLayer>
struct SceneFactory {
    // An engine scene whose only child is the layer.
    static engine::Scene* scene() {
        auto* scene = engine::Make<engine::Scene>();
        scene->AttachNode(node());
        return scene;
    }

    // Null when the layer cannot be initialised.
    static SceneLayer* node() { return engine::MakeLayer<SceneLayer>(); }
};
