/*
 * Loads a settings file whole and hands it line by line to the caller's `read`, stopping at the
 * first line that is refused or not used up.
 */
#include "Engine/Core/SettingsFile.h"

#include <charconv>

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"

namespace engine {

SettingLine::SettingLine(const std::string& text) : m_words(text.substr(0, text.find('#'))) {
    m_words >> m_name;
}

bool SettingLine::TakeOne(Color& color) {
    std::string digits;
    if (!(m_words >> digits) || digits.size() != 8) return false;
    const char* const end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // Eight digits always fit 32 bits. "11223344" gives red 11, green 22, blue 33 and alpha 44; a
    // stray letter stops the parse before `end`.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return false;
    color = Color::FromRgb(rgba >> 8, std::uint8_t(rgba));
    return true;
}

bool ReadSettingsFile(std::string_view file, const std::function<bool(SettingLine&)>& read) {
    const std::string name(file);
    const std::optional<std::string> content = files::Read(name);
    if (!content) {
        LogError("Cannot read %s", name.c_str());
        return false;
    }
    std::istringstream lines(*content);
    int number = 1;
    for (std::string text; std::getline(lines, text); ++number) {
        SettingLine line(text);
        // Blank and comment-only lines have no name, so `read` never sees them.
        if (line.Name().empty() || (read(line) && line.AtEnd())) continue;
        LogError("%s, line %d: bad setting \"%s\"", name.c_str(), number, line.Name().c_str());
        return false;
    }
    return true;
}

}  // namespace engine
