#include "Lobby/Data/CZqSessionID.h"

#include "Platform/Text.h"

// The third group alone is in lower case, and the store signs the text as it stands.
std::string CZqSessionID::StrID() const {
    const auto& b = m_bytes;
    const auto word = [&b](int offset) { return static_cast<unsigned>(b[offset] | b[offset + 1] << 8); };
    return platform::Format("{%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}", word(0) | word(2) << 16, word(4),
                            word(6), b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}
