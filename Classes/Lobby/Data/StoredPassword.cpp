#include "Lobby/Data/StoredPassword.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Lobby/Link/CipherContext.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/SysFunc.h"

namespace password {
namespace {

// The protected form is this mark, then nonce, tag and cipher text in hexadecimal. It is longer than any password
// that the lobby takes, so a plain one cannot be mistaken for it, and a text with the mark that is too short to
// unseal is a damaged one, never a password.
constexpr std::string_view kMark = "$sealed1$";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kPreambleSize = kNonceSize + kTagSize;

unsigned char* Bytes(std::string& text, std::size_t offset = 0) {
    return reinterpret_cast<unsigned char*>(text.data() + offset);
}

std::filesystem::path KeyFile() {
    return std::filesystem::absolute(engine::files::StoredPath(engine::files::kPasswordKeyFile));
}

std::optional<std::string> ReadKey() {
    auto key = engine::files::ReadStored(engine::files::kPasswordKeyFile);
    return key && key->size() == kKeySize ? key : std::nullopt;
}

// A key file of the wrong size opens nothing and is replaced, and so is anything else that stands under its name: a
// link could lead to any file of that size. A key file of its own that merely cannot be read now is kept.
std::optional<std::string> ReadOrMakeKey() {
    if (auto key = ReadKey()) return key;
    if (engine::files::StoredFileSize(engine::files::kPasswordKeyFile) == kKeySize) return std::nullopt;
    std::string key(kKeySize, '\0');
    if (RAND_priv_bytes(Bytes(key), kKeySize) != 1 || !engine::files::Write(KeyFile(), key)) return std::nullopt;
    return key;
}

bool Finish(const CipherContext& context) {
    unsigned char nothing = 0;
    int written = 0;
    return EVP_CipherFinal_ex(context, &nothing, &written) == 1;
}

std::optional<std::string> FromHex(const std::string& digits) {
    std::string bytes(digits.size() / 2, '\0');
    std::size_t count = 0;
    const bool read = OPENSSL_hexstr2buf_ex(Bytes(bytes), bytes.size(), &count, digits.c_str(), '\0') == 1;
    return read && count == bytes.size() ? std::optional(bytes) : std::nullopt;
}

}  // namespace

std::optional<std::string> Protect(std::string_view plain) {
    auto key = ReadOrMakeKey();
    if (!key) return std::nullopt;

    std::string sealed(kPreambleSize + plain.size(), '\0');
    const CipherContext context;
    const bool done = RAND_bytes(Bytes(sealed), kNonceSize) == 1 &&
                      EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(*key), Bytes(sealed)) == 1 &&
                      context.Transform(plain.data(), sealed.data() + kPreambleSize, plain.size()) && Finish(context) &&
                      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kTagSize, Bytes(sealed, kNonceSize)) == 1;
    if (!done) return std::nullopt;
    return std::string(kMark) + ToHex(sealed);
}

std::optional<std::string> Reveal(std::string_view stored) {
    if (!stored.starts_with(kMark)) return std::string(stored);
    if (stored.size() < kMark.size() + 2 * kPreambleSize) return std::nullopt;

    auto key = ReadKey();
    auto sealed = FromHex(std::string(stored.substr(kMark.size())));
    if (!key || !sealed) return std::nullopt;

    std::string plain(sealed->size() - kPreambleSize, '\0');
    const CipherContext context;
    const bool done = EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(*key), Bytes(*sealed)) == 1 &&
                      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kTagSize, Bytes(*sealed, kNonceSize)) == 1 &&
                      context.Transform(sealed->data() + kPreambleSize, plain.data(), plain.size()) && Finish(context);
    return done ? std::optional(plain) : std::nullopt;
}

bool Save(const char* key, std::string_view plain) {
    const auto sealed = Protect(plain);
    if (sealed) {
        SysFunc::SaveStringData(key, sealed->c_str());
    } else {
        engine::LogError("A password was not stored: %s cannot be used", KeyFile().c_str());
        SysFunc::RemoveData(key);
    }
    return sealed.has_value();
}

bool Load(const char* key, std::string& plain) {
    std::string stored;
    if (!SysFunc::LoadStringData(key, stored)) return false;
    const auto revealed = Reveal(stored);
    if (revealed) plain = *revealed;
    return revealed.has_value();
}

}  // namespace password
