// The key-value storage as expressions. An empty text reads as nothing stored.
#pragma once

#include <optional>
#include <string>

#include "Library/GUI/Resources/CPXML.h"
#include "Platform/SysFunc.h"

namespace stored {

// Reads and writes go straight to SysFunc. Number builds on this method, so a missing value
// reaches callers as nullopt in both.
inline std::optional<std::string> Text(const std::string& key) {
    std::string text;
    return SysFunc::LoadStringData(key.c_str(), text) ? std::optional(text) : std::nullopt;
}

inline std::optional<int> Number(const std::string& key) {
    const auto text = Text(key);
    // Nullopt means only that nothing is stored. Text that is no number still yields whatever
    // ParseInteger makes of it.
    return text ? std::optional(ParseInteger(text->c_str())) : std::nullopt;
}

inline void Save(const std::string& key, const std::string& text) {
    SysFunc::SaveStringData(key.c_str(), text.c_str());
}

inline void Remove(const std::string& key) {
    SysFunc::RemoveData(key.c_str());
}

}  // namespace stored
