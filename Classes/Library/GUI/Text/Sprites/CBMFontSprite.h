// The label inside a bitmap text. It breaks lines between any two characters, or ends the first line that overflows
// with "...".
#pragma once

#include "Engine/Text/BitmapLabel.h"

class CBMFontSprite : public engine::BitmapLabel {
public:
    // No ellipsis, breaks anywhere, anchored at the top-left corner.
    void initText();

    // The wrapping width; 0 for none. Setting it lays the text out again.
    virtual void setWidth(float width) { SetWrapWidth(width); }
    virtual float getWidth() const { return WrapWidth(); }
    // The label itself is always left-aligned; its sprite places it.
    virtual int getAlignment() const { return 0; }
    virtual bool isEndEllipsis() const { return m_endEllipsis; }
    virtual void setEndEllipsis(bool on) { m_endEllipsis = on; }
    // The font's line height; 0 without a font.
    int getFontSize() const { return Font() ? Font()->LineHeight() : 0; }

    // Swaps the shortest tail that is wider than three dots for them.
    bool updateEndEllipsis(std::vector<char16_t>& line) override;

private:
    bool m_endEllipsis = false;
};
