// Shows a particle system, from a particle file or in one of the engine's styles, with a texture of the registry.
#pragma once

#include "Library/GUI/GUI.h"

class CParticleSprite;

class uiParticle : public GUI {
public:
    GUI_DECLARE_CLASS(uiParticle);

    enum class StyleParticle { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };
    static constexpr UINT kDefaultCount = 0xFFFFFFFF;

    // Both make the control even when the file, the style or the texture is unknown; it then shows nothing.
    virtual BOOL FromFile(const char* caption, const char* texture, const char* file);
    // `count` is the most particles at once, or kDefaultCount for the style's own number.
    virtual BOOL FromStyle(const char* caption, const char* texture, StyleParticle style, UINT count = kDefaultCount);
    // The particles that are out live on.
    virtual void StopSystem();
    virtual void ResetSystem();
    virtual BOOL IsFull();

    CParticleSprite* GetParticleSprite() const;
};
