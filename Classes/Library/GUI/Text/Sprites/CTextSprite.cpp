#include "Library/GUI/Text/Sprites/CTextSprite.h"

#include <utility>

#include "Library/GUI/Text/Utf8Text.h"
#include "Platform/Text.h"

namespace {

constexpr std::string_view kEllipsis = "...";

engine::TextAlign AlignOf(TextLayout layout) {
    if (layout == TextLayout::Center) return engine::TextAlign::Center;
    return layout == TextLayout::Right ? engine::TextAlign::Right : engine::TextAlign::Left;
}

}  // namespace

bool CTextSprite::initWithString(const char* text, engine::Size box, engine::TextAlign align, const char* fontName,
                                 float fontSize) {
    if (!text) return false;
    m_box = box;
    m_layout = static_cast<TextLayout>(static_cast<int>(align) - 1);
    m_fontName = platform::TextOf(fontName);
    m_fontSize = fontSize;
    setString(text);
    return true;
}

bool CTextSprite::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, {}, engine::TextAlign::Left, fontName, fontSize);
}

bool CTextSprite::initWithString(const CTextSprite* other) {
    if (!other) return false;
    m_box = other->m_box;
    m_layout = other->m_layout;
    m_fontName = other->m_fontName;
    m_fontSize = other->m_fontSize;
    m_text = other->m_text;
    m_rendering = other->m_rendering;
    m_texture = other->m_texture;
    ShowTexture(m_texture);
    return true;
}

void CTextSprite::setString(const char* text) {
    m_text = CutToLimit(text);
    if (m_endEllipsis && m_box.width > 0) ShortenToBox();

    const bool boxed = m_box != engine::Size{};
    Rendering wanted{m_text, m_fontSize, m_box, boxed ? AlignOf(m_layout) : engine::TextAlign::Left};
    if (!m_texture || wanted != m_rendering) {
        m_texture = engine::RenderText(m_text, {.fontSize = m_fontSize, .box = m_box, .align = wanted.align});
        m_rendering = std::move(wanted);
    }
    ShowTexture(m_texture);
    refreshPos(FALSE);
}

void CTextSprite::ShortenToBox() {
    if (WidthOf(m_text) <= m_box.width) return;
    const float room = m_box.width - WidthOf(kEllipsis);
    std::string_view kept = m_text;
    while (!kept.empty() && WidthOf(kept) > room) kept = gui::WithoutLastChar(kept);
    m_text.replace(kept.size(), std::string::npos, kEllipsis);
}

float CTextSprite::WidthOf(std::string_view text) const {
    return engine::MeasureText(text, {.fontSize = m_fontSize}).width;
}

void CTextSprite::setFontName(const char* name) {
    m_fontName = platform::TextOf(name);
}

SIZE CTextSprite::getDimensions() const {
    return {static_cast<LONG>(m_box.width), static_cast<LONG>(m_box.height)};
}

std::string CTextSprite::description() const {
    constexpr std::size_t kMostBytes = 99;
    return std::string(platform::CutText(
        platform::Format("<CTextSprite | FontName = %s, FontSize = %.1f>", m_fontName.c_str(), m_fontSize),
        kMostBytes));
}
