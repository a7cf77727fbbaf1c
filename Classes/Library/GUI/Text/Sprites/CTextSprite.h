// Text rendered with the system font into a texture. Font, size, layout, box and ellipsis take effect with the next
// text; the colour, a tint, at once.
#pragma once

#include <string_view>

#include "Engine/Text/SystemText.h"
#include "Library/GUI/Text/Sprites/CTextSpriteBase.h"

class CTextSprite : public CTextSpriteBase {
public:
    using CTextSpriteBase::CTextSpriteBase;

    bool initWithString(const char* text, engine::Size box, engine::TextAlign align, const char* fontName,
                        float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize);
    // Takes the other's text, font, layout and box, and shares its texture.
    bool initWithString(const CTextSprite* other);

    void setString(const char* text) override;
    DWORD getTextColor() const override { return GetColor(); }
    void setTextColor(DWORD color) override { SetColor(color); }
    virtual const char* getFontName() const { return m_fontName.c_str(); }
    virtual void setFontName(const char* name);
    LONG getFontSize() const override { return static_cast<LONG>(m_fontSize); }
    void setFontSize(LONG size) override { m_fontSize = static_cast<float>(size); }
    BOOL hasEndEllipsis() const override { return m_endEllipsis; }
    void setEndEllipsis(BOOL on) override { m_endEllipsis = on; }
    SIZE getDimensions() const override;
    void setDimensions(const SIZE& box) override { m_box = ToEngineSize(box); }

    std::string description() const;

protected:
    // On one line, outside any box.
    float WidthOf(std::string_view text) const;

private:
    // Everything that shapes a texture.
    struct Rendering {
        std::string text;
        float fontSize = 0;
        engine::Size box;
        engine::TextAlign align = engine::TextAlign::Left;

        bool operator==(const Rendering&) const = default;
    };

    void ShortenToBox();

    std::string m_fontName;
    float m_fontSize = 0;
    bool m_endEllipsis = false;
    Rendering m_rendering;
    engine::Ref<engine::Texture> m_texture;
};
