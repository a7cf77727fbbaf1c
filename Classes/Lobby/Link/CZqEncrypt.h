// The ciphers that the servers speak: AES-CFB128 for packet bodies, RC4 for the device identity and MD5 for check
// digests. The default key and the packet IV are service settings.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "Lobby/Protocol/Record.h"

class CZqEncrypt {
public:
    using Iv = std::span<const std::uint8_t, 16>;

    CZqEncrypt();
    ~CZqEncrypt();

    void reset() { setDefaultAesKey(); }
    // Answers 0, and keeps the old key, unless the key has 16, 24 or 32 bytes.
    int setAesKey(std::span<const std::uint8_t> key);
    void setDefaultAesKey();

    // Every call starts afresh from the IV. `in` and `out` may be the same buffer.
    int encrypt(const char* in, char* out, std::size_t length, Iv iv);
    int decrypt(const char* in, char* out, std::size_t length, Iv iv);

    void setRC4Key(std::span<const std::uint8_t> key);
    void setDefaultRc4Key();
    // Goes on in the key stream from where the last call stopped.
    void rc4Encrypt(const char* in, char* out, std::size_t length);

    static ZQProtocol::V10::Digest md5Data(std::string_view bytes);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
