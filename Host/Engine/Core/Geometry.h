// Points, sizes, rectangles, colours and transforms. All lengths are pixels, and y grows upward unless said otherwise.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Edges count as inside, and rectangles that only touch meet.
    constexpr bool Contains(Vec2 p) const { return Meets({p.x, p.y, 0, 0}); }
    constexpr bool Meets(const Rect& other) const {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// With straight alpha. The default is white, which as a tint changes nothing.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From and to 0x00RRGGBB; the top byte is ignored.
    static constexpr Color FromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }
    constexpr std::uint32_t Rgb() const { return r << 16 | g << 8 | b; }
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales about the point `pivot`, turns clockwise about it, and puts it at `position`.
    static Transform Placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees = 0);

    constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }

    // The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;

    // A transform that flattens the plane has no inverse; the result then maps everything to the origin.
    Transform Inverse() const;

    // The right one is applied first.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace engine
