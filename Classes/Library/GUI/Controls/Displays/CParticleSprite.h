// The sprite of a particle control. Its emitter sits at its top-left corner.
#pragma once

#include <string>

#include "Engine/Particles/ParticleEmitter.h"
#include "Library/GUI/Controls/Displays/uiParticle.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

class CParticleSprite : public CBaseSprite {
public:
    using CBaseSprite::CBaseSprite;

    // A value that is no style makes no emitter.
    BOOL initWithStyle(uiParticle::StyleParticle style, UINT count);
    // The file is read once the texture has been set.
    BOOL initWithFile(const char* file);
    // FALSE without an emitter, or for an unknown key.
    BOOL setTexture(const char* key);
    void stopSystem();
    void resetSystem();
    BOOL isFull() const { return m_emitter && m_emitter->IsFull(); }

    void SetPosition(engine::Vec2 position) override;

    const engine::ParticleEmitter* Emitter() const { return m_emitter; }

private:
    void AddEmitter();

    engine::Ref<engine::ParticleEmitter> m_emitter;
    std::string m_file;
};
