/*
 * Gives the peer its ciphers, digests and text codings, built on OpenSSL and iconv but for RC4,
 * which is written out. The functions share no state, so each call starts its cipher afresh.
 * Malformed text and failed ciphers end in a runtime_error. Link catches those thrown while it
 * serves a request and drops the connection.
 */
#include "Peer/Server/Links/Crypto.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace peer {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Recode(const char* from, const char* to, std::string text) {
    // Four bytes out for each byte in is more than either direction needs, so iconv cannot run out
    // of room.
    std::string recoded(4 * text.size(), '\0');
    char* in = text.data();
    char* out = recoded.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = recoded.size();
    const iconv_t converter = iconv_open(to, from);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at the first character it cannot convert, or at one cut short, and leaves the
    // rest uncounted.
    if (inLeft > 0) throw std::runtime_error(std::string("a text is not ") + from);
    return recoded.substr(0, recoded.size() - outLeft);
}

}  // namespace

std::string AesCfb(Direction direction, std::string_view key, std::string_view iv, std::string_view bytes) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The key's length picks the cipher: 24 bytes give AES-192-CFB.
    const std::string name = "AES-" + std::to_string(8 * key.size()) + "-CFB";
    std::string result(bytes.size(), '\0');
    // CFB works as a stream without padding, so the output is as long as the input and no final
    // step is needed.
    int length = static_cast<int>(bytes.size());
    if (!EVP_CipherInit(context.get(), EVP_get_cipherbyname(name.c_str()), In(key), In(iv),
                        direction == Direction::Encipher) ||
        !EVP_CipherUpdate(context.get(), Out(result), &length, In(bytes), length)) {
        throw std::runtime_error(name + " failed");
    }
    return result;
}

std::string Rc4(std::string_view key, std::string_view bytes) {
    std::array<std::uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The uint8_t wraps at 256, as the algorithm requires. The key must not be empty, or the
        // remainder would divide by zero.
        j += state[i] + In(key)[i % key.size()];
        std::swap(state[i], state[j]);
    }

    std::string result(bytes);
    std::uint8_t i = j = 0;
    for (char& byte : result) {
        j += state[++i];
        std::swap(state[i], state[j]);
        // An exclusive or with the key stream, so the same call both enciphers and deciphers.
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % state.size()]);
    }
    return result;
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr);
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return digits;
}

std::string FromHex(std::string_view digits) {
    // Checked ahead because stoi would also accept a sign or a space, as in "+1".
    if (digits.size() % 2 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw std::runtime_error("a text is not hexadecimal");
    }
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    if (length <= 0) throw std::runtime_error("a text is not Base64");
    // EVP_DecodeBlock counts padding as decoded bytes. Four characters ending in == give 3, and
    // both tests then hold, which leaves 1. An empty text has already been refused above.
    return bytes.substr(0, length - text.ends_with('=') - text.ends_with("=="));
}

std::string FromPercentEscapes(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            // An escape cut to one digit, such as %2, makes FromHex throw. Whole ones go as in
            // a%26b+c, which becomes "a&b c".
            bytes += FromHex(text.substr(at + 1, 2));
            at += 2;
        } else {
            bytes += text[at] == '+' ? ' ' : text[at];
        }
    }
    return bytes;
}

std::string ToGbk(std::string_view utf8) {
    return Recode("UTF-8", "GB18030", std::string(utf8));
}

std::string FromGbk(std::string_view gbk) {
    return Recode("GB18030", "UTF-8", std::string(gbk));
}

}  // namespace peer
