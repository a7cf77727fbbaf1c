#include "Library/GUI/Text/Sprites/CTextSpriteBase.h"

#include "Library/GUI/Text/Utf8Text.h"
#include "Platform/Text.h"

std::string CTextSpriteBase::FormatText(const char* pattern, std::va_list arguments) {
    constexpr std::size_t kMostBytes = 1023;
    return pattern ? std::string(platform::CutText(platform::FormatList(pattern, arguments), kMostBytes)) : "";
}

UINT CTextSpriteBase::getTextLength() const {
    return utf8CharCount(m_text);
}

void CTextSpriteBase::insertText(UINT position, const char* text) {
    std::string whole = getString();
    whole.insert(platform::CutText(whole, position).size(), platform::TextOf(text));
    setString(whole.c_str());
}

void CTextSpriteBase::format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    setString(FormatText(pattern, arguments).c_str());
    va_end(arguments);
}

engine::Size CTextSpriteBase::ToEngineSize(const SIZE& size) {
    return {static_cast<float>(size.cx), static_cast<float>(size.cy)};
}

std::string CTextSpriteBase::CutToLimit(const char* text) const {
    const std::string_view whole = platform::TextOf(text);
    return std::string(whole.substr(0, utf8PrefixBytes(whole, m_lineLimit)));
}
