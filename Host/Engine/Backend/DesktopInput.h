// Turns the desktop's mouse, keyboard and window events into a phone's.
#pragma once

#include <optional>

#include "Engine/Input/InputEvent.h"

namespace engine {

class DesktopInput {
public:
    std::optional<InputEvent> Poll();

    // Switches the input method on or off, and tells it where in the picture the text goes.
    static void EnableTyping(bool enabled, const Rect& area);

private:
    bool m_touching = false;
    bool m_minimised = false;
};

}  // namespace engine
