/*
 * Gives a sprite a particle emitter, set up from a style or from a file. A style configures the
 * emitter at once, whereas a file name is only stored until setTexture finds a texture and loads
 * the settings.
 */
#include "Library/GUI/Controls/Displays/CParticleSprite.h"

#include "Library/GUI/Resources/CResMgr.h"
#include "Platform/Text.h"

// initWithStyle casts between the two enums by number, so their values must agree.
static_assert(static_cast<int>(uiParticle::StyleParticle::Rain) == static_cast<int>(engine::ParticleStyle::Rain));

BOOL CParticleSprite::initWithStyle(uiParticle::StyleParticle style, UINT count) {
    auto settings = engine::ParticleSettings::OfStyle(static_cast<engine::ParticleStyle>(style));
    if (!settings) return TRUE;
    if (count != uiParticle::kDefaultCount) settings->count = static_cast<int>(count);
    AddEmitter();
    m_emitter->Configure(*settings);
    return TRUE;
}

BOOL CParticleSprite::initWithFile(const char* file) {
    AddEmitter();
    m_file = platform::TextOf(file);
    return TRUE;
}

void CParticleSprite::AddEmitter() {
    DetachNode(m_emitter);
    m_emitter = engine::Make<engine::ParticleEmitter>();
    AttachNode(m_emitter);
    // A name left from an earlier file would make setTexture overwrite a style's settings.
    // initWithFile therefore stores its name after this call.
    m_file.clear();
}

BOOL CParticleSprite::setTexture(const char* key) {
    engine::Texture* texture = m_emitter ? CResMgr::instance()->getTexture(key) : nullptr;
    if (!texture) return FALSE;
    m_emitter->SetTexture(texture);
    if (m_file.empty()) return TRUE;
    if (const auto settings = engine::ParticleSettings::Load(m_file)) m_emitter->Configure(*settings);
    return TRUE;
}

void CParticleSprite::stopSystem() {
    if (m_emitter) m_emitter->StopEmitting();
}

void CParticleSprite::resetSystem() {
    if (m_emitter) m_emitter->Restart();
}

void CParticleSprite::SetPosition(engine::Vec2 position) {
    CBaseSprite::SetPosition(position);
    // The y axis points up, so the content height is the top edge.
    if (m_emitter) m_emitter->SetPosition({0, ContentSize().height});
}
