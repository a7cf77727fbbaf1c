// A node that sends out particles from its origin. They move with it.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "Engine/Graphics/Texture.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Scene/Node.h"

namespace engine {

class ParticleEmitter : public Node {
public:
    // Emits nothing until it is configured, and shows nothing without a texture.
    ParticleEmitter();

    // Starts emitting anew.
    void Configure(const ParticleSettings& settings);
    const ParticleSettings& Settings() const { return m_settings; }

    void SetTexture(Texture* texture) { m_texture = texture; }

    // The particles that are out live on.
    void StopEmitting() { m_emitting = false; }

    // Drops every particle and emits again.
    void Restart();

    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return int(m_particles.size()); }
    bool IsFull() const { return m_settings.count > 0 && ParticleCount() == m_settings.count; }

    void Update(float seconds) override;
    void DrawContent() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        std::array<float, 2> size;  // At birth and at death.
        std::array<Color, 2> color;
    };

    void Emit(float seconds);
    Particle NewParticle();
    float Pick(ParticleSettings::Varied<float> value);
    Color Pick(ParticleSettings::Varied<Color> value);

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;  // Its own, so that sparks do not change the deal.
    float m_elapsed = 0;
    float m_due = 0;
    bool m_emitting = false;
};

}  // namespace engine
