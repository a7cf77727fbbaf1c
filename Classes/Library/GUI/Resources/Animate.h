// A frame animation as the resource registry holds it.
#pragma once

#include <string>
#include <vector>

#include "Library/GUI/Basics/Geometry.h"

struct AniFrame {
    std::string textureKey;
    tagRECT textureRange;
    // A frame that names no alpha is invisible.
    LONG alpha = 0;
    // Moves the control each time the frame is shown. The animation's shift is already added.
    tagPOINT offset;
    float scaleX = 1;
    float scaleY = 1;
    // In updates.
    LONG waitTime = 0;
    std::string effectKey;
};

struct Animate {
    tagPOINT shift;
    tagSIZE size;
    std::vector<AniFrame> frames;
};
