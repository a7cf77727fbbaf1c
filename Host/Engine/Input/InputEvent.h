// What the player did, in the terms of a phone.
#pragma once

#include <string>

#include "Engine/Core/Geometry.h"

namespace engine {

namespace key {
constexpr int kBack = 4;  // Esc
constexpr int kUp = 19;
constexpr int kDown = 20;
constexpr int kLeft = 21;
constexpr int kRight = 22;
constexpr int kOk = 23;  // Space
constexpr int kEnter = 66;
constexpr int kBackspace = 67;
constexpr int kMenu = 82;
}  // namespace key

struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyDown, KeyUp, Text, Minimised, Restored, Quit };

    Kind kind = Kind::Quit;
    Vec2 position = {};     // Of a touch: pixels from the picture's top-left corner, y downward.
    int key = 0;            // Of KeyDown and KeyUp.
    std::string text = {};  // Of Text: UTF-8, typed or pasted.
};

}  // namespace engine
