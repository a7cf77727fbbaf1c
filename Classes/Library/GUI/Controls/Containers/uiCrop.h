// Clips what its children draw to its own rectangle: the viewport of a scrolling panel, or a slot that hides a button.
#pragma once

#include <optional>

#include "Library/GUI/GUI.h"

class uiCrop : public GUI {
public:
    GUI_DECLARE_CLASS(uiCrop);

    void OnBeforeRender(LONG x, LONG y, LONG w, LONG h) override;
    void OnAfterRender(LONG x, LONG y, LONG w, LONG h) override;
    // One side may collapse to 0.
    BOOL OnSizing(LONG& w, LONG& h) override;

private:
    // While this crop is drawn: the clip of the crop around it, if there is one.
    std::optional<RECT> m_outerClip;
};
