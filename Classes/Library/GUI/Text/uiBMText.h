// Text in a bitmap font.
#pragma once

#include "Library/GUI/Text/uiTextBase.h"

class CBMTextSprite;

class uiBMText : public uiTextBase {
public:
    GUI_DECLARE_CLASS(uiBMText);

    // `fontFile` points to the font's name, which is only read; null or empty for the default. A font that cannot be
    // loaded leaves a control that shows nothing.
    BOOL Create(const char* caption, LONG w, LONG h, GUI* owner = nullptr, void* fontFile = nullptr) override;

    // An index without a character reads 0. A new text resets both.
    virtual DWORD GetCharColor(UINT index) const;
    virtual DWORD SetCharColor(UINT index, DWORD color);
    virtual float GetCharScale(UINT index) const;
    virtual float SetCharScale(UINT index, float scale);

    CBMTextSprite* GetTextSprite() const;
};
