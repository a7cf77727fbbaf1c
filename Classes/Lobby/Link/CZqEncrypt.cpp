// OpenSSL 3 offers RC4 through EVP only with its legacy provider loaded; the older direct calls need none.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "Lobby/Link/CZqEncrypt.h"

#include <openssl/rc4.h>

#include <cstdlib>

#include "Engine/System/Log.h"
#include "Lobby/Link/CipherContext.h"
#include "Platform/Clock.h"
#include "Platform/ServiceSettings.h"

// The two contexts keep the key schedule, so that a packet costs only a new IV.
struct CZqEncrypt::State {
    CipherContext encryptor;
    CipherContext decryptor;
    // One state without an IV: each byte run through it moves the key stream on, and only setting
    // a key rewinds it.
    RC4_KEY rc4{};
};

namespace {

// Null for any other length, which makes setAesKey stop before it touches either context.
const EVP_CIPHER* AesForKey(std::size_t length) {
    switch (length) {
        case 16: return EVP_aes_128_cfb128();
        case 24: return EVP_aes_192_cfb128();
        case 32: return EVP_aes_256_cfb128();
        default: return nullptr;
    }
}

int Run(const CipherContext& context, const char* in, char* out, std::size_t length, CZqEncrypt::Iv iv) {
    constexpr int kSameDirection = -1;
    // The null cipher and key keep what setAesKey installed, and -1 keeps the direction of the
    // context, so only the IV is replaced. Without this call the feedback of the last packet would
    // run on into the next.
    return EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, iv.data(), kSameDirection) == 1 &&
           context.Transform(in, out, length);
}

}  // namespace

CZqEncrypt::CZqEncrypt() : m_state(std::make_unique<State>()) {
    // By the second; a table seeds the generator afresh before it deals.
    srand48(static_cast<long>(platform::WallSeconds()));
    // This sets the AES key alone, so the RC4 key needs its own call.
    reset();
    setDefaultRc4Key();
}

// Defined here because the unique_ptr can delete State only where that type is complete.
CZqEncrypt::~CZqEncrypt() = default;

// Keys both directions at once. No IV is given yet; Run supplies one with each packet.
int CZqEncrypt::setAesKey(std::span<const std::uint8_t> key) {
    const EVP_CIPHER* cipher = AesForKey(key.size());
    return cipher && EVP_EncryptInit_ex(m_state->encryptor, cipher, nullptr, key.data(), nullptr) == 1 &&
           EVP_DecryptInit_ex(m_state->decryptor, cipher, nullptr, key.data(), nullptr) == 1;
}

void CZqEncrypt::setDefaultAesKey() {
    if (!setAesKey(platform::Settings().packetKey)) engine::LogError("OpenSSL does not offer AES-CFB");
}

int CZqEncrypt::encrypt(const char* in, char* out, std::size_t length, Iv iv) {
    return Run(m_state->encryptor, in, out, length, iv);
}

int CZqEncrypt::decrypt(const char* in, char* out, std::size_t length, Iv iv) {
    return Run(m_state->decryptor, in, out, length, iv);
}

// An empty key changes nothing. Any other restarts the key stream from its beginning, even if it
// equals the present one.
void CZqEncrypt::setRC4Key(std::span<const std::uint8_t> key) {
    if (!key.empty()) RC4_set_key(&m_state->rc4, static_cast<int>(key.size()), key.data());
}

void CZqEncrypt::setDefaultRc4Key() {
    setRC4Key(platform::Settings().packetKey);
}

// RC4 only XORs with the key stream, so the same call also deciphers. Ten bytes and then six give
// the same result as sixteen in one call.
void CZqEncrypt::rc4Encrypt(const char* in, char* out, std::size_t length) {
    RC4(&m_state->rc4, length, reinterpret_cast<const unsigned char*>(in), reinterpret_cast<unsigned char*>(out));
}

ZQProtocol::V10::Digest CZqEncrypt::md5Data(std::string_view bytes) {
    ZQProtocol::V10::Digest digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        engine::LogError("OpenSSL does not offer MD5");
    }
    return digest;
}
