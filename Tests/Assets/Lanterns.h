// The lanterns that hang on the backdrops. A backdrop is wider than most screens and centred, so a screen's edge can
// fall across a lantern, and a cut lantern shows as a red sliver at the edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Library/GUI/Basics/Geometry.h"

namespace support {

// The lanterns are the only bright red of a backdrop. Each is a box in the picture's pixels.
inline std::vector<RECT> Lanterns(const engine::Image& backdrop) {
    const auto lit = [](engine::Color c) { return c.r >= 150 && 3 * c.g <= c.r && 3 * c.b <= c.r; };
    std::vector<RECT> lanterns;
    for (int x = 0; x < backdrop.width; ++x) {
        for (int y = 0; y < backdrop.height; ++y) {
            if (!lit(backdrop.At(x, y))) continue;
            if (lanterns.empty() || lanterns.back().right < x) lanterns.push_back({x, y, x + 1, y + 1});
            RECT& lantern = lanterns.back();
            lantern = {lantern.left, std::min(lantern.top, LONG{y}), x + 1, std::max(lantern.bottom, LONG{y} + 1)};
        }
    }
    return lanterns;
}

// What of a backdrop shows on the screen, in the picture's pixels, when the backdrop is drawn over `box`.
inline RECT ShownOf(const engine::Image& backdrop, const RECT& box, const RECT& screen) {
    const double scale = double(backdrop.width) / (box.right - box.left);
    return {LONG((screen.left - box.left) * scale), LONG((screen.top - box.top) * scale),
            LONG(std::ceil((screen.right - box.left) * scale)), LONG(std::ceil((screen.bottom - box.top) * scale))};
}

// Wholly in sight or wholly out of it.
inline bool IsWhole(const RECT& lantern, const RECT& shown) {
    const bool inside = lantern.left >= shown.left && lantern.top >= shown.top && lantern.right <= shown.right &&
                        lantern.bottom <= shown.bottom;
    const bool apart = lantern.right <= shown.left || shown.right <= lantern.left || lantern.bottom <= shown.top ||
                       shown.bottom <= lantern.top;
    return inside || apart;
}

}  // namespace support
