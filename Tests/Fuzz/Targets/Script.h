// Most inputs are scripts: steps, each of a letter that says what happens and the bytes that it happens with. A mark
// stands between the steps rather than a length before them, so that a step can grow without upsetting the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TableServer/Stream/Wire.h"

namespace fuzz {

inline constexpr std::string_view kStepMark = "\n@@\n";

// Past its end a step reads as zeros.
class Step {
public:
    explicit Step(std::string_view bytes) : m_rest(bytes) {}

    char Verb() { return static_cast<char>(Byte()); }
    std::uint8_t Byte() {
        if (m_rest.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte;
    }
    std::uint16_t Word() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }

    std::string Text() const { return std::string(m_rest); }
    // In a block of their own size, so that the sanitizer sees a read beyond them.
    std::vector<char> Block() const { return {m_rest.begin(), m_rest.end()}; }

private:
    std::string_view m_rest;
};

inline std::vector<Step> StepsOf(std::string_view script) {
    std::vector<Step> steps;
    for (std::size_t mark = script.find(kStepMark); mark != script.npos; mark = script.find(kStepMark)) {
        steps.emplace_back(script.substr(0, mark));
        script.remove_prefix(mark + kStepMark.size());
    }
    if (!script.empty()) steps.emplace_back(script);
    return steps;
}

// These write steps, which add up to a script.

inline std::string Do(char verb, std::string_view bytes = {}) {
    return std::string(1, verb).append(bytes).append(kStepMark);
}

inline std::string Do(char verb, int byte, std::string_view bytes = {}) {
    return Do(verb, std::string(1, static_cast<char>(byte)).append(bytes));
}

inline std::string Packet(char verb, int id, std::string_view body) {
    return Do(verb, std::string{static_cast<char>(id), static_cast<char>(id >> 8)}.append(body));
}

template <class... Records>
std::string Packets(char verb, const Records&... records) {
    return (Packet(verb, Records::kId, wire::Encode(records).bytes()) + ...);
}

}  // namespace fuzz
