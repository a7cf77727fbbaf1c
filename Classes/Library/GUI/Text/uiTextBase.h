// The operations that all text controls have. They go to the control's text sprite. Text is UTF-8, lengths and limits
// count characters, and the length argument of SetText and InsertText is not used.
#pragma once

#include "Library/GUI/GUI.h"

class CTextSpriteBase;

class uiTextBase : public GUI {
public:
    virtual void ClearText();
    // Valid until the text changes.
    virtual const char* GetText() const;
    virtual UINT GetTextLength() const;
    virtual UINT GetLineLimit() const;
    virtual UINT SetLineLimit(UINT characters);
    // These three answer the new length. `position` counts bytes, and Format keeps 1023 of them at most.
    virtual UINT InsertText(UINT position, const char* text, UINT length);
    virtual UINT SetText(const char* text, UINT length = 0);
    [[gnu::format(printf, 2, 3)]] virtual UINT Format(const char* format, ...);
    virtual BOOL HasEndEllipsis() const;
    virtual BOOL SetEndEllipsis(BOOL on);
    virtual DWORD GetTextColor() const;
    virtual DWORD SetTextColor(DWORD color);
    virtual TextLayout GetHorzLayout() const;
    virtual void SetHorzLayout(TextLayout layout);
    virtual LONG GetFontSize() const;
    virtual void SetFontSize(LONG size);
    // The text's box. A side of 0 is taken from the text.
    virtual SIZE GetDimensions() const;
    virtual void SetDimensions(const SIZE& box);

protected:
    // Aborts unless the control was made by its own Create, which gives it a sprite of that kind.
    template <class Sprite>
    Sprite& RequireSpriteAs(std::source_location caller = std::source_location::current()) const {
        auto* sprite = dynamic_cast<Sprite*>(&RequireSprite(caller));
        if (!sprite) AbortWithoutTextSprite(caller);
        return *sprite;
    }

private:
    [[noreturn]] static void AbortWithoutTextSprite(std::source_location caller);
};
