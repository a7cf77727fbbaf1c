#include "Platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

std::size_t Utf8Boundary(std::string_view text, std::size_t limit) {
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    while (limit > 0 && continues(limit)) --limit;
    return limit;
}

// A trail byte can look like anything, so the boundaries can only be found from the start.
std::size_t Gb18030Boundary(std::string_view text, std::size_t limit) {
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
    for (std::size_t at = 0;;) {
        const std::size_t length = byte(at) < 0x81 ? 1 : std::isdigit(byte(at + 1)) ? 4 : 2;
        if (at + length > limit) return at;
        at += length;
    }
}

}  // namespace

std::string_view CutText(std::string_view text, std::size_t maxBytes, Charset charset) {
    if (text.size() <= maxBytes) return text;
    return text.substr(0, charset == Charset::Utf8 ? Utf8Boundary(text, maxBytes) : Gb18030Boundary(text, maxBytes));
}

std::size_t CopyText(std::span<char> field, std::string_view text, Charset charset) {
    if (field.empty()) return 0;
    text = CutText(text, field.size() - 1, charset);
    if (!text.empty()) std::memmove(field.data(), text.data(), text.size());
    std::ranges::fill(field.subspan(text.size()), '\0');
    return text.size();
}

std::string_view FieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments) {
    if (!format) return {};
    std::va_list again;
    va_copy(again, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace platform
