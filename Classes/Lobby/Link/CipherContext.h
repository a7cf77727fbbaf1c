// An OpenSSL cipher context that frees itself.
#pragma once

#include <openssl/evp.h>

#include <memory>
#include <new>

class CipherContext {
public:
    CipherContext() : m_context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
        if (!m_context) throw std::bad_alloc();
    }

    operator EVP_CIPHER_CTX*() const { return m_context.get(); }

    // For the stream modes, whose output is as long as their input.
    bool Transform(const char* in, char* out, std::size_t length) const {
        int written = 0;
        return EVP_CipherUpdate(*this, reinterpret_cast<unsigned char*>(out), &written,
                                reinterpret_cast<const unsigned char*>(in), static_cast<int>(length)) == 1;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context;
};
