// What the game is told about its own life. The game derives one class from this, and the host calls it.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Called in this order once the display is open. False from either ends the program.
    virtual bool OnInit() = 0;
    virtual bool OnLaunch() = 0;

    // The window was minimised, or restored.
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
};

}  // namespace engine
