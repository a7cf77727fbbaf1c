// A container that stacks its shown children with fixed gaps and takes their size. Without gaps it shows one child at
// a time.
#pragma once

#include "Library/GUI/GUI.h"

class uiBuffer : public GUI {
public:
    GUI_DECLARE_CLASS(uiBuffer);

    // Children advance only along an axis whose gap is not 0.
    void SetDistanceX(LONG distance) { m_gap.cx = distance; }
    void SetDistanceY(LONG distance) { m_gap.cy = distance; }

    void OnChildShow(GUI* child, BOOL shown) override;

    // Style frames are the background and stay where they are. FALSE without a gap.
    virtual BOOL Arrange();

private:
    bool HasGap() const { return m_gap.cx != 0 || m_gap.cy != 0; }

    SIZE m_gap;
};
