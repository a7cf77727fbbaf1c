/*
 * Fades a layer by adding a signed step to its opacity on each update, and computes the box around
 * a line segment. SlowShow and SlowHide choose the step, or jump to the bound with a step of 0.
 * The step stays set once the bound is reached, where the clamp holds the value still.
 */
#include "Library/GUI/Controls/Containers/VFX.h"

#include <algorithm>
#include <utility>

namespace VFX {

BOOL uiSlowLayer::OnCreate(LONG w, LONG h) {
    // Forced, because the constructor has already stored this value and an unchanged one would not
    // reach the sprite.
    SetAlphaNow(m_alphaNow, TRUE);
    return GUI::OnCreate(w, h);
}

BOOL uiSlowLayer::OnUpdate(float dt) {
    if (m_step != 0) {
        // LONG lets the sum pass the BYTE range before the clamp: 250 + 30 is 280 and ends at 255.
        const LONG next = m_alphaNow + m_step;
        SetAlphaNow(static_cast<BYTE>(m_step > 0 ? std::min<LONG>(next, m_high) : std::max<LONG>(next, m_low)), FALSE);
    }
    return GUI::OnUpdate(dt);
}

void uiSlowLayer::SlowShow(BOOL atOnce) {
    SetAlphaStep(atOnce ? 0 : m_showStep);
    if (atOnce) SetAlphaNow(m_high, FALSE);
}

void uiSlowLayer::SlowHide(BOOL atOnce) {
    SetAlphaStep(atOnce ? 0 : m_hideStep);
    if (atOnce) SetAlphaNow(m_low, FALSE);
}

void uiSlowLayer::SetAlphaSlowRange(BYTE a, BYTE b) {
    m_high = std::max(a, b);
    m_low = std::min(a, b);
    SetAlphaStepValue(m_showStep, -m_hideStep);
}

void uiSlowLayer::SetAlphaStepValue(LONG show, LONG hide) {
    const LONG range = m_high - m_low;
    m_showStep = std::min(show, range);
    m_hideStep = -std::min(hide, range);
}

BYTE uiSlowLayer::SetAlphaNow(BYTE alpha, BOOL force) {
    const BYTE previous = std::exchange(m_alphaNow, alpha);
    if ((alpha != previous || force) && GetBaseSprite()) SetAlpha(alpha, TRUE);
    return previous;
}

LONG uiSlowLayer::SetAlphaStep(LONG step) {
    return std::exchange(m_step, step);
}

void RectangleByLineSegment(RECT& rect, LONG x1, LONG y1, LONG x2, LONG y2) {
    rect.left = std::min(x1, x2);
    rect.top = std::min(y1, y2);
    rect.right = std::max(x1, x2);
    rect.bottom = std::max(y1, y2);
}

}  // namespace VFX
