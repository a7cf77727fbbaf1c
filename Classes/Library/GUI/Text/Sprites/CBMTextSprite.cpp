#include "Library/GUI/Text/Sprites/CBMTextSprite.h"

#include <cmath>

#include "Platform/Text.h"

bool CBMTextSprite::initWithString(const char* text, const char* fontFile, TextLayout layout, engine::Size box) {
    SetContentSize(box);
    m_box = box;
    m_layout = layout;
    if (!m_pBMFont->LoadFont(platform::TextOf(fontFile))) return false;
    AttachNode(m_pBMFont, -1);
    m_pBMFont->initText();
    m_pBMFont->setWidth(box.width);
    setString(text);
    return true;
}

void CBMTextSprite::setString(const char* text) {
    m_text = CutToLimit(text);
    m_pBMFont->SetText(m_text);
    arrangeText();
}

void CBMTextSprite::setDimensions(const SIZE& box) {
    m_box = ToEngineSize(box);
    SetContentSize(m_box);
    refreshPos(FALSE);
    m_pBMFont->setWidth(m_box.width);
    arrangeText();
}

void CBMTextSprite::arrangeText() {
    const engine::Size text{m_pBMFont->ContentSize().width * m_pBMFont->Scale().x,
                            m_pBMFont->ContentSize().height * m_pBMFont->Scale().y};
    if (m_box.width == 0 || m_box.height == 0) {
        // Controls measure in whole pixels.
        SetContentSize({m_box.width != 0 ? m_box.width : std::round(text.width),
                        m_box.height != 0 ? m_box.height : std::round(text.height)});
        refreshPos(FALSE);
    }
    const float spare = ContentSize().width * Scale().x - text.width;
    const float x = m_layout == TextLayout::Center ? spare / 2 : m_layout == TextLayout::Right ? spare : 0;
    m_pBMFont->SetPosition({x, ContentSize().height});
}

DWORD CBMTextSprite::getCharColor(UINT index) const {
    const auto* letter = m_pBMFont->LetterAt(index);
    return letter ? letter->tint.Rgb() : 0;
}

void CBMTextSprite::setCharColor(UINT index, DWORD color) {
    if (auto* letter = m_pBMFont->LetterAt(index)) letter->tint = engine::Color::FromRgb(color);
}

float CBMTextSprite::getCharScale(UINT index) const {
    const auto* letter = m_pBMFont->LetterAt(index);
    return letter ? letter->scale : 0;
}

void CBMTextSprite::setCharScale(UINT index, float scale) {
    if (auto* letter = m_pBMFont->LetterAt(index)) letter->scale = scale;
}

LONG CBMTextSprite::getFontSize() const {
    // Rounded, so that a clone is given exactly the size that its template was.
    return static_cast<LONG>(std::lround(static_cast<float>(m_pBMFont->getFontSize()) * m_pBMFont->Scale().x));
}

void CBMTextSprite::setFontSize(LONG size) {
    const int lineHeight = m_pBMFont->getFontSize();
    if (lineHeight == 0) return;
    const float scale = static_cast<float>(size) / static_cast<float>(lineHeight);
    m_pBMFont->SetScale({scale, scale});
}

void CBMTextSprite::setOpacity(std::uint8_t opacity) {
    CTextSpriteBase::setOpacity(opacity);
    m_pBMFont->setOpacity(opacity);
}
