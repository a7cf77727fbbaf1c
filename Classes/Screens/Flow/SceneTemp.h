// The first scene. It shows nothing, and hands over to the scene flow as soon as it runs.
#pragma once

#include "Screens/Base/SceneFactory.h"

class SceneTemp : public engine::Layer, public SceneFactory<SceneTemp> {
public:
    bool Init() override;
    void OnTransitionFinished() override;
};
