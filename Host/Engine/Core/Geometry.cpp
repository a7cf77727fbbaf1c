/*
 * Works out placements, bounds, inverses and products of transforms, each kept as two axes and an
 * origin.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::Placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const double radians = degrees * std::numbers::pi / 180;
        const auto cosine = float(std::cos(radians));
        const auto sine = float(std::sin(radians));
        // At 90 degrees and scale 1 the x axis becomes (0, -1), which is clockwise with y upward.
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is still zero here, so Apply gives the pivot scaled and turned only.
    result.origin = position - result.Apply(pivot);
    return result;
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 corner = Apply(Vec2{rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An axis part that points left or down moves the corner by that much: an across.x of -5 puts
    // it 5 further left.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Undoes the shift after the turn, so the old origin maps to zero.
    result.origin = result.Apply(origin) * -1;
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // Axes are directions and must not be shifted by the outer origin.
    const Transform turn{outer.xAxis, outer.yAxis, {}};
    return {turn.Apply(inner.xAxis), turn.Apply(inner.yAxis), outer.Apply(inner.origin)};
}

}  // namespace engine
