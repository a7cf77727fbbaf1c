// Text laid out from a bitmap font by a child label, whose characters can be coloured and scaled one by one.
#pragma once

#include "Library/GUI/Text/Sprites/CBMFontSprite.h"
#include "Library/GUI/Text/Sprites/CTextSpriteBase.h"

class CBMTextSprite : public CTextSpriteBase {
public:
    using CTextSpriteBase::CTextSpriteBase;

    // False when the font cannot be loaded; the sprite then shows nothing.
    bool initWithString(const char* text, const char* fontFile, TextLayout layout = TextLayout::Left,
                        engine::Size box = {});

    void setString(const char* text) override;
    // Takes the sides that the box leaves open from the text, and places the label at the top by the layout.
    virtual void arrangeText();
    DWORD getTextColor() const override { return m_pBMFont->Tint().Rgb(); }
    void setTextColor(DWORD color) override { m_pBMFont->SetTint(engine::Color::FromRgb(color)); }
    // An index without a character reads 0 and is ignored.
    virtual DWORD getCharColor(UINT index) const;
    virtual void setCharColor(UINT index, DWORD color);
    virtual float getCharScale(UINT index) const;
    virtual void setCharScale(UINT index, float scale);
    // The height of a line, reached by scaling the label.
    LONG getFontSize() const override;
    void setFontSize(LONG size) override;
    BOOL hasEndEllipsis() const override { return m_pBMFont->isEndEllipsis(); }
    void setEndEllipsis(BOOL on) override { m_pBMFont->setEndEllipsis(on); }
    SIZE getDimensions() const override { return GetSize(); }
    void setDimensions(const SIZE& box) override;

    void setOpacity(std::uint8_t opacity) override;

    const CBMFontSprite& Label() const { return *m_pBMFont; }

private:
    const engine::Ref<CBMFontSprite> m_pBMFont = engine::Ref<CBMFontSprite>::Adopt(new CBMFontSprite);
};
