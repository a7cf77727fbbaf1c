// Keeps every log line, verbose or not, for as long as it lives. There is one at a time; TestJava and TestApp have it.
// With DDZ_VERBOSE set in the environment the lines are printed too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace support
