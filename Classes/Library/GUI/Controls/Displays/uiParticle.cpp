/*
 * Gives the control a particle sprite as its base sprite and passes the later calls on to it. Both
 * From methods adopt a new sprite before they load it, and return TRUE whatever comes of the
 * loading. The remaining methods fetch the sprite through GetParticleSprite and do nothing, or
 * answer FALSE, when there is none.
 */
#include "Library/GUI/Controls/Displays/uiParticle.h"

#include "Library/GUI/Controls/Displays/CParticleSprite.h"

GUI_DEFINE_CLASS(uiParticle, GUI);

BOOL uiParticle::FromFile(const char* caption, const char* texture, const char* file) {
    auto* sprite = new CParticleSprite(this);
    AdoptSprite(sprite, caption, nullptr);
    sprite->initWithFile(file);
    sprite->setTexture(texture);
    return TRUE;
}

BOOL uiParticle::FromStyle(const char* caption, const char* texture, StyleParticle style, UINT count) {
    auto* sprite = new CParticleSprite(this);
    AdoptSprite(sprite, caption, nullptr);
    sprite->initWithStyle(style, count);
    sprite->setTexture(texture);
    return TRUE;
}

void uiParticle::StopSystem() {
    if (CParticleSprite* sprite = GetParticleSprite()) sprite->stopSystem();
}

void uiParticle::ResetSystem() {
    if (CParticleSprite* sprite = GetParticleSprite()) sprite->resetSystem();
}

BOOL uiParticle::IsFull() {
    const CParticleSprite* sprite = GetParticleSprite();
    return sprite && sprite->isFull();
}

// The cast also gives null for a base sprite of another kind, so callers have to test the result.
CParticleSprite* uiParticle::GetParticleSprite() const {
    return dynamic_cast<CParticleSprite*>(GetBaseSprite());
}
