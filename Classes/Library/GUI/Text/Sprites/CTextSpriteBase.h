// What the system-font and the bitmap-font sprite share: a UTF-8 text that is cut to a limit in characters, and placed
// in a box.
#pragma once

#include <cstdarg>
#include <string>

#include "Library/GUI/Sprite/CBaseSprite.h"

// All that a plain label offers.
class ILabelProtocol {
public:
    virtual void setString(const char* text) = 0;
    virtual const char* getString() const = 0;

protected:
    ~ILabelProtocol() = default;
};

class CTextSpriteBase : public CBaseSprite, public ILabelProtocol {
public:
    using CBaseSprite::CBaseSprite;

    // Like printf, cut to 1023 bytes.
    [[gnu::format(printf, 1, 0)]] static std::string FormatText(const char* pattern, std::va_list arguments);
    static engine::Size ToEngineSize(const SIZE& size);

    const char* getString() const override { return m_text.c_str(); }
    virtual ILabelProtocol* convertToLabelProtocol() { return this; }
    virtual void clearText() { setString(""); }
    // Of the text as shown, in characters.
    virtual UINT getTextLength() const;
    virtual UINT getLineLimit() const { return m_lineLimit; }
    // Cuts the next text, not the present one.
    virtual void setLineLimit(UINT characters) { m_lineLimit = characters; }
    // `position` counts bytes. One inside a character means its start, and one beyond the text its end.
    virtual void insertText(UINT position, const char* text);
    [[gnu::format(printf, 2, 3)]] virtual void format(const char* pattern, ...);

    virtual DWORD getTextColor() const = 0;
    virtual void setTextColor(DWORD color) = 0;
    virtual TextLayout getHorzLayout() const { return m_layout; }
    virtual void setHorzLayout(TextLayout layout) { m_layout = layout; }
    virtual LONG getFontSize() const = 0;
    virtual void setFontSize(LONG size) = 0;
    virtual BOOL hasEndEllipsis() const = 0;
    virtual void setEndEllipsis(BOOL on) = 0;
    virtual SIZE getDimensions() const = 0;
    virtual void setDimensions(const SIZE& box) = 0;

    bool StretchesPicture() const override { return false; }

protected:
    std::string CutToLimit(const char* text) const;

    // The text as shown.
    std::string m_text;
    // A side of 0 is taken from the text.
    engine::Size m_box;
    TextLayout m_layout = TextLayout::Left;

private:
    UINT m_lineLimit = 512;
};
