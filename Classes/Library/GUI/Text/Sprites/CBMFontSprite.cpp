#include "Library/GUI/Text/Sprites/CBMFontSprite.h"

void CBMFontSprite::initText() {
    m_endEllipsis = false;
    SetBreakAnywhere(true);
    SetAnchor({0, 1});
}

bool CBMFontSprite::updateEndEllipsis(std::vector<char16_t>& line) {
    constexpr int kDots = 3;
    const auto dotWidth = m_endEllipsis && Font() ? Font()->GlyphWidth(u'.') : std::nullopt;
    if (!dotWidth) return false;

    // The first character always stays.
    int budget = kDots * *dotWidth;
    std::size_t kept = line.size();
    while (kept > 1 && budget >= 0) budget -= Font()->GlyphWidth(line[--kept]).value_or(0);
    if (budget < 0) line.resize(kept);
    line.insert(line.end(), kDots, u'.');
    return true;
}
