// The layers that card widgets are built from, and the box that a drag across cards spans.
#pragma once

#include "Library/GUI/GUI.h"

namespace VFX {

class uiBaseLayer : public GUI {};

// A layer whose opacity, with that of its descendants, steps towards a bound on every update.
class uiSlowLayer : public GUI {
public:
    explicit uiSlowLayer(BYTE alpha) : m_alphaNow(alpha) {}

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;

    virtual void SlowShow(BOOL atOnce);
    virtual void SlowHide(BOOL atOnce);
    // The two bounds, in either order.
    virtual void SetAlphaSlowRange(BYTE a, BYTE b);
    // Both are magnitudes, and neither may exceed the range.
    virtual void SetAlphaStepValue(LONG show, LONG hide);
    // This and SetAlphaStep return the previous value.
    virtual BYTE SetAlphaNow(BYTE alpha, BOOL force);
    virtual BYTE GetAlphaNow() const { return m_alphaNow; }
    virtual LONG SetAlphaStep(LONG step);
    virtual LONG GetAlphaStep() const { return m_step; }

private:
    BYTE m_alphaNow;
    BYTE m_high = 255;
    BYTE m_low = 0;
    LONG m_step = 0;
    LONG m_showStep = 30;
    LONG m_hideStep = -30;
};

void RectangleByLineSegment(RECT& rect, LONG x1, LONG y1, LONG x2, LONG y2);

}  // namespace VFX
