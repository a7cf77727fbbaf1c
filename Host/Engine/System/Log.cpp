#include "Engine/System/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 4096;

bool g_verbose = false;

// Never destroyed: the destructors of other statics still log.
LogObserver& Observer() {
    static auto* const observer = new LogObserver;
    return *observer;
}

// A long product id or room name is cut where a UTF-8 character begins, so the line stays readable text.
std::string_view WholeCharacters(std::string_view line) {
    if (line.size() <= kLongestLine) return line;
    std::size_t length = kLongestLine;
    while (length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) --length;
    return line.substr(0, length);
}

void WriteFormatted(LogPriority priority, std::string_view tag, const char* format, std::va_list arguments) {
    // Every received packet logs a line, and formatting one that nobody reads costs a good part of deciphering it.
    if (priority == LogPriority::Debug && !g_verbose && !Observer()) return;
    // One byte beyond the longest line tells whether the cut falls inside a character.
    char line[kLongestLine + 2];
    const int written = std::vsnprintf(line, sizeof line, format, arguments);
    if (written < 0) return;
    WriteLogLine(priority, tag, WholeCharacters({line, std::min<std::size_t>(written, kLongestLine + 1)}));
}

}  // namespace

void WriteLogLine(LogPriority priority, std::string_view tag, std::string_view line) {
    if (Observer()) Observer()(priority, line);
    if (priority == LogPriority::Debug && !g_verbose) return;
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(line.size()),
                 line.data());
}

void Log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    WriteFormatted(LogPriority::Debug, "debug", format, arguments);
    va_end(arguments);
}

void LogError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    WriteFormatted(LogPriority::Error, "error", format, arguments);
    va_end(arguments);
}

void SetVerboseLog(bool verbose) {
    g_verbose = verbose;
}

void ObserveLog(LogObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace engine
