// What the user does while the bytes come in, for the targets that show something.
#pragma once

#include "Fuzz/Targets/Script.h"
#include "Support/TestApp.h"

class GUI;

namespace fuzz {

enum UserVerb : char {
    kFrames = 'f',
    kDraw = 'd',
    kTapControl = 'b',  // By its keyword.
    kTapPlace = 'x',    // In 256ths of the picture's width and height.
    kPressKey = 'k',
};

// The renderer only queues its work until somebody asks for the picture.
inline void Draw(support::TestApp& app) {
    app.Capture();
}

// Other verbs are ignored.
void TakeUserStep(support::TestApp& app, GUI* root, Step step);

}  // namespace fuzz
