/*
 * Draws a ring of ten dots whose brightest place moves on with the clock. One disc texture is made
 * at construction and drawn ten times a frame, tinted gold. Draw keeps no state between calls, so
 * a late or skipped frame does not slow the light.
 */
#include "Desktop/LoadingView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Image.h"
#include "Platform/Clock.h"

namespace desktop {
namespace {

constexpr int kDots = 10;
constexpr int kMillisecondsADot = 90;
constexpr engine::Color kGold = engine::Color::FromRgb(0xF5B93A);

engine::Ref<engine::Texture> Disc(int diameter) {
    engine::Image image(diameter, diameter);
    const float radius = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // How far the pixel's centre lies inside the edge, so the rim fades over one pixel.
            // With diameter 3 the middle gets alpha 255, a side pixel 127 and a corner 21.
            const float depth = radius - std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            image.At(x, y).a = static_cast<std::uint8_t>(255 * std::clamp(depth, 0.0f, 1.0f));
        }
    }
    return engine::Texture::FromImage(image);
}

}  // namespace

LoadingView::LoadingView(engine::Vec2 centre, float radius)
    : m_centre(centre), m_radius(radius), m_dot(Disc(std::max(static_cast<int>(radius / 2), 3))) {}

void LoadingView::Draw() const {
    // The light moves on every 90 ms and is round in 900 ms.
    const auto lit = static_cast<int>(platform::Milliseconds() / kMillisecondsADot % kDots);
    for (int behind = 0; behind < kDots; ++behind) {
        // Sine for x and cosine for y put dot 0 at the top and run clockwise, as y is upward. A
        // negative difference only wraps round the circle.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(lit - behind) / kDots;
        engine::Rect place = m_dot->WholeRegion();
        place.x = std::round(m_centre.x + m_radius * std::sin(angle) - place.width / 2);
        place.y = std::round(m_centre.y + m_radius * std::cos(angle) - place.height / 2);
        // Falls from 255 at the lit dot through 229 to 25 at the last, so no dot vanishes.
        const auto alpha = static_cast<std::uint8_t>(255 * (kDots - behind) / kDots);
        engine::canvas::DrawTexture(*m_dot, m_dot->WholeRegion(), place, {.color = kGold.WithAlpha(alpha)});
    }
}

}  // namespace desktop
