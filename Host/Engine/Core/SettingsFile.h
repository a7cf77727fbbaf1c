// Reads the engine's small text files: on each line a name and its values, and comments from "#" on.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Engine/Core/Geometry.h"

namespace engine {

class SettingLine {
public:
    explicit SettingLine(const std::string& text);

    const std::string& Name() const { return m_name; }

    // Takes the next values; false when one is missing or malformed.
    template <class... Values>
    bool Take(Values&... values) {
        return (TakeOne(values) && ...);
    }

    bool AtEnd() { return (m_words >> std::ws).eof(); }

private:
    template <class Value>
    bool TakeOne(Value& value) {
        return bool(m_words >> value);
    }
    bool TakeOne(Color& color);

    std::istringstream m_words;
    std::string m_name;
};

// False, with an error in the log, when the file is missing, or `read` refuses a line or leaves some of it over.
bool ReadSettingsFile(std::string_view file, const std::function<bool(SettingLine&)>& read);

}  // namespace engine
