/*
 * Simulates and draws a cloud of particles around the node's origin. Each update moves and ages
 * the particles, removes the dead and then emits new ones into the room they left, so a new
 * particle is first drawn at age 0. Every random value is picked at birth; drawing only blends
 * between the birth and death values by age.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Graphics/Canvas.h"

namespace engine {
namespace {

// Life is a divisor in both Emit and DrawContent, so it must not reach zero.
constexpr float kShortestLife = 0.01f;

// Emitting a little faster than particles die lets an emitter reach its count.
constexpr float kRateHeadroom = 1.1f;

constexpr std::uint8_t Color::* kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// With t from 0 to 1 the result stays within a byte, and the cast drops the fraction: halfway from
// 0 to 255 is 127.
Color Between(Color from, Color to, float t) {
    for (const auto channel : kChannels) from.*channel = std::uint8_t(std::lerp(from.*channel, to.*channel, t));
    return from;
}

}  // namespace

ParticleEmitter::ParticleEmitter() {
    EnableUpdates();
}

void ParticleEmitter::Configure(const ParticleSettings& settings) {
    m_settings = settings;
    Restart();
}

void ParticleEmitter::Restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_due = 0;
    m_emitting = true;
}

void ParticleEmitter::Update(float seconds) {
    for (Particle& particle : m_particles) {
        const float distance = std::hypot(particle.position.x, particle.position.y);
        // At the origin itself there is no outward direction, so radial and tangential pull are
        // zero there. Elsewhere the tangent is the outward direction turned a quarter: (1, 0)
        // gives (0, 1).
        const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
        const Vec2 pull =
            m_settings.gravity + outward * m_settings.radial + Vec2{-outward.y, outward.x} * m_settings.tangential;
        particle.velocity = particle.velocity + pull * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) Emit(seconds);
}

void ParticleEmitter::Emit(float seconds) {
    // For 120 particles living 1.5 seconds this is 1.1 * 120 / 1.5 = 88 a second. A frame of 1/60
    // second then adds about 1.47 to m_due: one particle goes out and 0.47 is carried over.
    const float steadyRate = kRateHeadroom * float(m_settings.count) / std::max(m_settings.life.mean, kShortestLife);
    m_due += seconds * (m_settings.rate > 0 ? m_settings.rate : steadyRate);
    for (; m_due >= 1 && ParticleCount() < m_settings.count; --m_due) m_particles.push_back(NewParticle());
    // While the emitter is full the debt would grow, and come out as a burst once particles die.
    m_due = std::min(m_due, 1.f);
    m_elapsed += seconds;
    // Checked after emitting, so even a duration of 0 lets one update emit.
    if (m_settings.duration >= 0 && m_elapsed > m_settings.duration) m_emitting = false;
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() {
    using Varied = ParticleSettings::Varied<float>;
    const float radians = Pick(m_settings.angle) * std::numbers::pi_v<float> / 180;
    // Picked once and used for both ends when the end size is negative, so that the size stays
    // constant.
    const float startSize = std::max(Pick(m_settings.startSize), 0.f);
    return {.position = {Pick(Varied{0, m_settings.area.x}), Pick(Varied{0, m_settings.area.y})},
            .velocity = Vec2{std::cos(radians), std::sin(radians)} * Pick(m_settings.speed),
            .age = 0,
            .life = std::max(Pick(m_settings.life), kShortestLife),
            .size = {startSize, m_settings.endSize.mean < 0 ? startSize : std::max(Pick(m_settings.endSize), 0.f)},
            .color = {Pick(m_settings.startColor), Pick(m_settings.endColor)}};
}

float ParticleEmitter::Pick(ParticleSettings::Varied<float> value) {
    // A mean of 90 with a spread of 12 gives 78 to 102.
    return value.mean + value.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

Color ParticleEmitter::Pick(ParticleSettings::Varied<Color> value) {
    Color color;
    for (const auto channel : kChannels) {
        const ParticleSettings::Varied<float> level{float(value.mean.*channel), float(value.spread.*channel)};
        // Each channel varies by itself, which changes the hue. 170 with a spread of 110 may reach
        // 280, which must be cut to 255 before the cast to a byte.
        color.*channel = std::uint8_t(std::clamp(Pick(level), 0.f, 255.f));
    }
    return color;
}

void ParticleEmitter::DrawContent() {
    if (!m_texture) return;
    for (const Particle& particle : m_particles) {
        // Update has removed particles whose age reached their life, so t stays below 1.
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.size[0], particle.size[1], t);
        const Color color = Between(particle.color[0], particle.color[1], t);
        canvas::DrawTexture(*m_texture.Get(), m_texture->WholeRegion(),
                            {particle.position.x - size / 2, particle.position.y - size / 2, size, size},
                            {color.WithAlpha(std::uint8_t(color.a * Opacity() / 255)),
                             m_settings.additive ? Blend::Additive : Blend::Alpha});
    }
}

}  // namespace engine
