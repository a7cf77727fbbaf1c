#include "Platform/UrlCoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "Platform/Text.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// An escape and the terminator.
constexpr unsigned kEncodingReserve = 4;

bool PassesUnchanged(char c) {
    constexpr std::string_view kMarks = "-_.!~*'()";
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || kMarks.find(c) != kMarks.npos;
}

}  // namespace

int HexPairToValue(const char* pair) {
    if (!pair || !pair[0]) return -1;
    std::uint8_t value = 0;
    return std::from_chars(pair, pair + 2, value, 16).ptr == pair + 2 ? value : -1;
}

int UrlDecode(const char* in, char* out) {
    if (!in || !out) return 0;
    int length = 0;
    for (; *in; ++in) {
        if (*in != '%') {
            out[length++] = *in == '+' ? ' ' : *in;
        } else if (const int value = HexPairToValue(in + 1); value >= 0) {
            out[length++] = static_cast<char>(value);
            in += 2;
        } else {
            out[length++] = '?';
        }
    }
    out[length] = '\0';
    return length;
}

void UrlEncode(const char* in, char* out, unsigned capacity) {
    if (!out || capacity == 0) return;
    unsigned length = 0;
    for (const char c : platform::TextOf(in)) {
        if (length + kEncodingReserve >= capacity) break;
        if (c == ' ' || PassesUnchanged(c)) {
            out[length++] = c == ' ' ? '+' : c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out[length++] = '%';
        out[length++] = kHexDigits[byte / 16];
        out[length++] = kHexDigits[byte % 16];
    }
    out[length] = '\0';
}

std::string UrlDecodeString(const std::string& text) {
    std::string decoded(text.size() + 1, '\0');
    UrlDecode(text.c_str(), decoded.data());
    return std::string(platform::FieldText(decoded));
}

std::string UrlEncodeString(const std::string& text) {
    std::string encoded(3 * text.size() + 3, '\0');
    UrlEncode(text.c_str(), encoded.data(), static_cast<unsigned>(encoded.size()));
    return std::string(platform::FieldText(encoded));
}

namespace platform {

std::string FillUrlTemplate(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string url;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        if (pattern.starts_with("%s") || pattern.starts_with("%d")) {
            if (value != values.end()) url += *value++;
            pattern.remove_prefix(2);
        } else {
            url += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return url;
}

bool IsWebUrl(std::string_view url) {
    const auto hasScheme = [&](std::string_view scheme) {
        const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    return hasScheme("http://") || hasScheme("https://");
}

}  // namespace platform
