// Text in the system font. Its font, size, layout, box and ellipsis wait for the next text.
#pragma once

#include "Library/GUI/Text/uiTextBase.h"

class CTextSprite;

class uiTextCtrl : public uiTextBase {
public:
    GUI_DECLARE_CLASS(uiTextCtrl);

    // `model` is null or a GUI*. When it is a uiTextCtrl, this starts as a copy of its text; otherwise empty and
    // centred.
    BOOL Create(const char* caption, LONG w, LONG h, GUI* owner = nullptr, void* model = nullptr) override;

    virtual const char* GetFontName() const;
    virtual void SetFontName(const char* name);

    CTextSprite* GetTextSprite() const;

protected:
    static constexpr const char* kDefaultFont = "Thonburi";
    static constexpr float kDefaultFontSize = 16;
};
