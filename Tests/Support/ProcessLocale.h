// Puts the whole process in a locale while it lives, as the virtual machine does with the user's, and then back in C.
#pragma once

#include <array>

namespace support {

// An 8-bit locale whose case folding takes a byte beyond ASCII to an ASCII letter: 0xDD lowers to 'i'. scripts/setup
// makes it.
constexpr const char* kTurkishLocale = "tr_TR.ISO-8859-9";

// The C locale and the Turkish one, for a check that must hold in every locale.
constexpr std::array<const char*, 2> kLocales = {"C", kTurkishLocale};

class ProcessLocale {
public:
    explicit ProcessLocale(const char* name);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    // False when the system has no such locale, and the process stays in C.
    explicit operator bool() const { return m_taken; }

private:
    bool m_taken = false;
};

}  // namespace support
