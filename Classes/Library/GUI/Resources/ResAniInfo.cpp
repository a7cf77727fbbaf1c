/*
 * Gives callers an editable view of animations held by the registry, writing straight into the
 * shared data instead of a copy. AnimateByResname binds one static view to an animation, and
 * AniUnitByIndex binds another to one of its frames. Both are rebound on each successful call, so
 * a caller must finish with one animation or frame before asking for the next.
 */
#include "Library/GUI/Resources/ResAniInfo.h"

#include <utility>

#include "Library/GUI/Resources/CResMgr.h"

namespace {

constexpr BYTE kOpaque = 255;

}  // namespace

// std::exchange stores the new value and hands back the old one in one step.
LONG ResAniUnit::SetDelayTime(LONG updates) {
    return m_frame ? std::exchange(m_frame->waitTime, updates) : 0;
}

LONG ResAniUnit::GetDelayTime() const {
    return m_frame ? m_frame->waitTime : 0;
}

// The stored offset already includes the animation's shift, so the new value replaces both.
LONG ResAniUnit::SetOffsetX(LONG x) {
    return m_frame ? std::exchange(m_frame->offset.x, x) : 0;
}

LONG ResAniUnit::GetOffsetX() const {
    return m_frame ? m_frame->offset.x : 0;
}

LONG ResAniUnit::SetOffsetY(LONG y) {
    return m_frame ? std::exchange(m_frame->offset.y, y) : 0;
}

LONG ResAniUnit::GetOffsetY() const {
    return m_frame ? m_frame->offset.y : 0;
}

// Null changes nothing, while an empty key removes the texture, after which HasTexture is false.
void ResAniUnit::SetTexture(const char* key) {
    if (m_frame && key) m_frame->textureKey = key;
}

// The text belongs to the frame and is valid until its key changes.
const char* ResAniUnit::GetTexture() const {
    return m_frame ? m_frame->textureKey.c_str() : nullptr;
}

BOOL ResAniUnit::HasTexture() const {
    return m_frame && !m_frame->textureKey.empty();
}

BOOL ResAniUnit::SetSurface(LONG x, LONG y, LONG w, LONG h) {
    if (!m_frame) return FALSE;
    // Stored as edges: 10,20,30,40 becomes right 40 and bottom 60, and the width and height
    // getters subtract again.
    m_frame->textureRange = {x, y, x + w, y + h};
    return TRUE;
}

LONG ResAniUnit::GetSurfaceX() const {
    return m_frame ? m_frame->textureRange.left : 0;
}

LONG ResAniUnit::GetSurfaceY() const {
    return m_frame ? m_frame->textureRange.top : 0;
}

LONG ResAniUnit::GetSurfaceW() const {
    return m_frame ? m_frame->textureRange.Width() : 0;
}

LONG ResAniUnit::GetSurfaceH() const {
    return m_frame ? m_frame->textureRange.Height() : 0;
}

BYTE ResAniUnit::SetAlpha(BYTE alpha) {
    // The frame holds a LONG, so the answer is its low eight bits: 300 read from a file comes back
    // as 44.
    return m_frame ? static_cast<BYTE>(std::exchange(m_frame->alpha, alpha)) : kOpaque;
}

BYTE ResAniUnit::GetAlpha() const {
    return m_frame ? static_cast<BYTE>(m_frame->alpha) : kOpaque;
}

void ResAniUnit::SetEffect(const char* key) {
    if (m_frame && key) m_frame->effectKey = key;
}

const char* ResAniUnit::GetEffect() const {
    return m_frame ? m_frame->effectKey.c_str() : nullptr;
}

BOOL ResAniUnit::HasEffect() const {
    return m_frame && !m_frame->effectKey.empty();
}

void ResAniInfo::SetAniSize(LONG w, LONG h) {
    if (m_animate) m_animate->size = {w, h};
}

LONG ResAniInfo::GetAniSizeW() const {
    return m_animate ? m_animate->size.cx : 0;
}

LONG ResAniInfo::GetAniSizeH() const {
    return m_animate ? m_animate->size.cy : 0;
}

UINT ResAniInfo::GetTotalFrames() const {
    return m_animate ? static_cast<UINT>(m_animate->frames.size()) : 0;
}

AniUnit* ResAniInfo::AniUnitByIndex(UINT index) {
    static ResAniUnit unit;
    // Also covers a missing animation, whose frame count is 0, so m_animate is not null below.
    if (index >= GetTotalFrames()) return nullptr;
    // Two results held together are the same object, and both show the frame asked for last.
    unit.SetAniFrame(&m_animate->frames[index]);
    return &unit;
}

ResAniInfo* AnimateByResname(const char* key) {
    static ResAniInfo info;
    Animate* animation = CResMgr::instance()->getAnimate(key);
    // An unknown key leaves the view bound to the previous animation.
    if (!animation) return nullptr;
    info.SetAnimate(animation);
    return &info;
}
