/*
 * Switches the process-wide C locale and back, and can look for a locale without switching.
 */
#include "Support/ProcessLocale.h"

#include <locale.h>

#include <clocale>

namespace support {

bool HasLocale(const char* name) {
    // Fails if any category is missing, and leaves the current locale of the process alone.
    const locale_t locale = ::newlocale(LC_ALL_MASK, name, locale_t{});
    if (!locale) return false;
    ::freelocale(locale);
    return true;
}

ProcessLocale::ProcessLocale(const char* name) : m_taken(std::setlocale(LC_ALL, name) != nullptr) {}

ProcessLocale::~ProcessLocale() {
    std::setlocale(LC_ALL, "C");
}

}  // namespace support
