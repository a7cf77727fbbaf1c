// The core's entry: the host tells it of the launch, and of going to the background and coming back.
#pragma once

#include "Engine/Core/Application.h"

class AppDelegate : public engine::Application {
public:
    bool OnInit() override { return true; }
    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;
};
