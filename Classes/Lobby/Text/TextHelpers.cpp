#include "Lobby/Text/TextHelpers.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

std::string PercentEscape(std::string_view text, bool (*isKept)(unsigned char)) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (isKept(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += {'%', Dec2HexChar(byte >> 4), Dec2HexChar(byte & 0xF)};
        }
    }
    return escaped;
}

}  // namespace

int DivideString(std::string_view text, char separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.emplace_back(piece);
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return 1;
}

std::vector<std::string> SplitAtWhole(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string base64_encode(std::string_view bytes) {
    // The string's own terminator takes the one that OpenSSL writes.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

char Dec2HexChar(short value) {
    return value >= 0 && value < 16 ? "0123456789ABCDEF"[value] : '\0';
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string ToHex(std::string_view bytes) {
    return ToHex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string EncodeURL(std::string_view text) {
    return PercentEscape(text, [](unsigned char byte) {
        return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
               byte == '/' || byte == '.';
    });
}

std::string EscapeQueryValue(std::string_view text) {
    return PercentEscape(text, [](unsigned char byte) {
        return byte > ' ' && byte <= '~' && byte != '&' && byte != '#' && byte != '%' && byte != '+';
    });
}

std::string MaskQuery(std::string_view url) {
    const std::size_t mark = url.find('?');
    std::string masked(url.substr(0, mark));
    if (mark == url.npos) return masked;

    std::vector<std::string> pairs;
    DivideString(url.substr(mark + 1), '&', pairs);
    char separator = '?';
    for (const std::string& pair : pairs) {
        const std::size_t equals = pair.find('=');
        masked += separator + pair.substr(0, equals == pair.npos ? 0 : equals + 1) + kMasked;
        separator = '&';
    }
    return masked;
}
