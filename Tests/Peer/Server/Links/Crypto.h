// The peer's ciphers, digests and text codings. None of it is shared with the game, so that a mistake on one side
// cannot be cancelled by the same mistake on the other.
#pragma once

#include <string>
#include <string_view>

namespace peer {

enum class Direction { Decipher, Encipher };

std::string AesCfb(Direction direction, std::string_view key, std::string_view iv, std::string_view bytes);
std::string Rc4(std::string_view key, std::string_view bytes);
std::string Md5(std::string_view bytes);
std::string RandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);
inline std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

// These throw on malformed input.
std::string FromHex(std::string_view digits);
std::string FromBase64(std::string_view text);
std::string FromPercentEscapes(std::string_view text);
std::string ToGbk(std::string_view utf8);
std::string FromGbk(std::string_view gbk);

}  // namespace peer
