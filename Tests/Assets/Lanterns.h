// The lanterns that hang on the backdrops. A backdrop is wider than most screens and centred, so a screen's edge can
// fall across a lantern, and a cut lantern shows as a red sliver at the edge.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Library/GUI/GUI.h"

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

// Each lantern of the backdrop that `art` shows lies wholly in sight or wholly out of it.
inline void ExpectNoLanternCut(const engine::Image& backdrop, const GUI& art, const RECT& screen) {
    RECT box;
    art.GetWorldRectInScale(box);
    // What of the backdrop shows, in its own pixels.
    const double scale = double(backdrop.width) / (box.right - box.left);
    const RECT shown = {LONG((screen.left - box.left) * scale), LONG((screen.top - box.top) * scale),
                        LONG(std::ceil((screen.right - box.left) * scale)),
                        LONG(std::ceil((screen.bottom - box.top) * scale))};
    for (const RECT& lantern : Lanterns(backdrop)) {
        const bool inside = lantern.left >= shown.left && lantern.top >= shown.top && lantern.right <= shown.right &&
                            lantern.bottom <= shown.bottom;
        const bool apart = lantern.right <= shown.left || shown.right <= lantern.left || lantern.bottom <= shown.top ||
                           shown.bottom <= lantern.top;
        EXPECT_TRUE(inside || apart) << "the lantern at x " << lantern.left << " to " << lantern.right
                                     << " is cut at x " << shown.left << " to " << shown.right;
    }
}

}  // namespace support
