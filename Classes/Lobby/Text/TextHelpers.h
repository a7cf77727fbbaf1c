// Splitting and encoding of byte strings for the online services.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the log shows in place of a session, a signature, a device identity or a whole reply.
inline constexpr const char* kMasked = "***";

// Appends the pieces between the separators, leaving out the empty ones.
int DivideString(std::string_view text, char separator, std::vector<std::string>& pieces);
// The pieces between whole occurrences of the separator, empty ones too, the last being what follows the last
// occurrence. Part of a separator is part of a piece, so a hint's "|" survives beside "||". Nothing for an empty text
// or separator.
std::vector<std::string> SplitAtWhole(std::string_view text, std::string_view separator);

std::string base64_encode(std::string_view bytes);

// The upper-case digit of 0 to 15, else the byte 0.
char Dec2HexChar(short value);
// Two lower-case digits for each byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
std::string ToHex(std::string_view bytes);

// Escapes all but letters, digits, "/" and ".".
std::string EncodeURL(std::string_view text);
// Escapes only what would break or alter a query, since the services read other punctuation as it stands.
std::string EscapeQueryValue(std::string_view text);

// For the log: the URL with the values of its query masked.
std::string MaskQuery(std::string_view url);
