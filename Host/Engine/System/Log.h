// The platform log. Errors always reach stderr; debug lines only when verbose.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogPriority { Debug, Error };

void WriteLogLine(LogPriority priority, std::string_view tag, std::string_view line);

// A line at debug priority with the tag "debug".
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogError(const char* format, ...);

void SetVerboseLog(bool verbose);

// The observer sees every line, verbose or not. An empty one removes it.
using LogObserver = std::function<void(LogPriority, std::string_view line)>;
void ObserveLog(LogObserver observer);

}  // namespace engine
