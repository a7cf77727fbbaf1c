/*
 * Collects log lines through an observer that copies each one into m_lines. The observer captures
 * this object, so the destructor has to unhook it before the lines are gone.
 */
#include "Support/LogCapture.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/System/Log.h"

namespace support {

LogCapture::LogCapture() {
    // Only the presence of the variable counts, so an empty value turns it on too.
    engine::SetVerboseLog(std::getenv("DDZ_VERBOSE") != nullptr);
    engine::ObserveLog([this](engine::LogPriority, std::string_view line) { m_lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    engine::ObserveLog({});
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(m_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace support
