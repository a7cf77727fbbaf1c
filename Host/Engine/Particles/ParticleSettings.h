// How an emitter makes and moves its particles: one of the built-in styles, or a particle file.
//
// A particle file has one setting on a line, named as the fields below, and "#" starts a comment. A second number is
// the spread to either side, and colours are RRGGBBAA:
//
//     count 120
//     duration 0.5
//     life 1.5 0.5
//     angle 90 180
//     speed 200 60
//     gravity 0 -300
//     area 20 0
//     start-size 24 8
//     end-size 4
//     start-color FFD040FF 20202000
//     end-color FF400000
//     additive 1
//
// The others are "rate", "radial" and "tangential".
#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Geometry.h"

namespace engine {

enum class ParticleStyle { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };

struct ParticleSettings {
    // Each particle draws its own value from mean - spread to mean + spread.
    template <class T>
    struct Varied {
        T mean = {};
        T spread = {};
    };

    // Nothing for a value that is no style.
    static std::optional<ParticleSettings> OfStyle(ParticleStyle style);

    // Nothing, with an error in the log, when the file is missing or has a bad line.
    static std::optional<ParticleSettings> Load(std::string_view file);

    int count = 0;        // The most that live at once.
    float duration = -1;  // Seconds of emission; negative for ever.
    float rate = 0;       // Particles a second; 0 for as many as keep the count alive.
    Varied<float> life = {1, 0};
    Varied<float> angle = {90, 0};  // Degrees, anticlockwise from the right.
    Varied<float> speed = {};
    Vec2 gravity = {};
    float radial = 0;      // Acceleration away from the emitter.
    float tangential = 0;  // Acceleration around it.
    Vec2 area = {};        // How far from the emitter a particle may start, along each axis.
    Varied<float> startSize = {16, 0};
    Varied<float> endSize = {-1, 0};  // Negative to keep the size.
    Varied<Color> startColor = {{}, {0, 0, 0, 0}};
    Varied<Color> endColor = {{255, 255, 255, 0}, {0, 0, 0, 0}};
    bool additive = false;
};

}  // namespace engine
