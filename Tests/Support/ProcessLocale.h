// Puts the whole process in a locale while it lives, as the virtual machine does with the user's, and then back in C.
#pragma once

#include <array>

namespace support {

// An 8-bit locale whose case folding takes a byte beyond ASCII to an ASCII letter: 0xDD lowers to 'i'. scripts/setup
// makes it.
constexpr const char* kTurkishLocale = "tr_TR.ISO-8859-9";

// The C locale and the Turkish one, for a check that must hold in every locale.
constexpr std::array<const char*, 2> kLocales = {"C", kTurkishLocale};

// A Chinese locale whose characters are not UTF-8, so that Java would name files in it. scripts/setup makes it.
constexpr const char* kChineseLocale = "zh_CN.GB18030";

// A locale that writes a decimal comma. scripts/setup makes it.
constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

// Whether the system has the whole of the locale.
bool HasLocale(const char* name);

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
