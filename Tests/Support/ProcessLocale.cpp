#include "Support/ProcessLocale.h"

#include <clocale>

namespace support {

ProcessLocale::ProcessLocale(const char* name) : m_taken(std::setlocale(LC_ALL, name) != nullptr) {}

ProcessLocale::~ProcessLocale() {
    std::setlocale(LC_ALL, "C");
}

}  // namespace support
