#include "CardRules/BaseFunc.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kFormatBufferSize = 2048;

bool ContinuesUtf8Character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

const char* GetFormatString(const char* format, ...) {
    static std::array<char, kFormatBufferSize> result;

    // One byte more than the result can hold, to see whether a cut falls inside a character.
    std::array<char, kFormatBufferSize + 1> draft;
    std::va_list arguments;
    va_start(arguments, format);
    const int wanted = format ? std::vsnprintf(draft.data(), draft.size(), format, arguments) : 0;
    va_end(arguments);

    std::size_t length = std::min<std::size_t>(std::max(wanted, 0), result.size() - 1);
    while (length > 0 && ContinuesUtf8Character(draft[length])) --length;
    std::copy_n(draft.begin(), length, result.begin());
    result[length] = '\0';
    return result.data();
}

void CBaseFunc::stovs(std::string_view text, std::string_view separator, std::vector<std::string>& out) {
    // `text` may be one of the strings in `out`. The text is cut with one separator after it, so that a separator
    // of several characters that overlaps its end cuts there: "ax" at "xx" is "a" alone.
    std::vector<std::string> pieces;
    if (!text.empty() && !separator.empty()) {
        const std::string closed = std::string(text) + std::string(separator);
        std::string_view rest = closed;
        for (std::size_t end; rest.size() >= separator.size() && (end = rest.find(separator)) != rest.npos;
             rest.remove_prefix(end + separator.size())) {
            pieces.emplace_back(rest.substr(0, end));
        }
    }
    out = std::move(pieces);
}

void CBaseFunc::vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += separator;
        text += items[i];
    }
    out = std::move(text);
}

void CBaseFunc::md_stovs(std::string_view text, std::vector<std::string>& out) {
    if (!text.empty()) stovs(text.substr(1), text.substr(0, 1), out);
}

void CBaseFunc::md_vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out) {
    std::string joined;
    vstos(items, separator, joined);
    out = std::string(separator) + joined;
}

int CBaseFunc::ston(const std::string& text) {
    // As atoi, but defined for a number that is too large.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
