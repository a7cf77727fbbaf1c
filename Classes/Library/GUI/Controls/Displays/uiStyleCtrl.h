// A stretchable frame. The frames of its animation are its pieces: whatever its size, the corners keep theirs and the
// edges and the centre stretch.
#pragma once

#include "Library/GUI/GUI.h"

class CStyleSprite;

class uiStyleCtrl : public GUI {
public:
    GUI_DECLARE_CLASS(uiStyleCtrl);

    // Neither uses the size: it is given afterwards with SetSize.
    BOOL Create(const char* caption, LONG, LONG, GUI* owner = nullptr, void* = nullptr) override;
    BOOL FromAnimate(const char* caption, const char* style, LONG = 0, LONG = 0, GUI* owner = nullptr,
                     void* = nullptr) override;

    // Whether two or three pieces run top to bottom, as at first, or left to right. From the next SetSize on.
    BOOL SetVertical(BOOL vertical);
    BOOL IsVertical() const;

    // Null before the control is created.
    CStyleSprite* GetStyleSprite() const;
};
