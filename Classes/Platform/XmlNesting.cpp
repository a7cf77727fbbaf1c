#include "Platform/XmlNesting.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/System/Log.h"

namespace platform {
namespace {

// The parser's reading is followed exactly: where it would step over a quote, a bracket or a terminator, so does this
// reading, and so it sees each element that the parser opens and no end of one that the parser does not see. Each step
// below is one of the parser's. Its character tests are the C library's, called as the parser calls them, and both run
// in the C locale.

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

// Every byte beyond ASCII counts as a letter.
bool IsNameStart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 127 ? std::isalpha(byte) != 0 : true) || c == '_';
}

bool IsNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 127 ? std::isalnum(byte) != 0 : true) || c == '_' || c == '-' || c == '.' || c == ':';
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The bytes that the parser takes for a UTF-8 character, by its first byte, whatever follows it.
int Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0xC2) return 1;
    if (byte < 0xE0) return 2;
    if (byte < 0xF0) return 3;
    return byte < 0xF5 ? 4 : 1;
}

class Reader {
public:
    Reader(std::string_view text, XmlBytes bytes)
        : m_text(text), m_utf8(bytes == XmlBytes::Utf8), m_terminator(std::min(text.find('\0'), text.size())) {}

    XmlShape Measure(int most) {
        std::vector<std::string_view> open;  // the names of the elements whose content is being read
        XmlShape shape;
        m_at = SkipSpace(0);
        while (!Ends(m_at) && shape.nesting <= most) {
            bool read = false;
            if (At(m_at) != '<') {
                // Outside every element the parser stops at text.
                if (open.empty()) break;
                ++shape.counts;
                read = ReadText();
            } else if (!open.empty() && Is(m_at, "</")) {
                read = ReadEndTag(open.back());
                if (read) open.pop_back();
            } else if (IsNameStart(At(m_at + 1))) {
                const std::size_t tag = m_at;
                const int depth = static_cast<int>(open.size()) + 1;
                shape.nesting = std::max(shape.nesting, depth);
                if (depth > most && shape.tooDeepAt == std::string_view::npos) shape.tooDeepAt = tag;
                std::string_view name;
                bool hasContent = false;
                int attributes = 0;
                read = ReadStartTag(name, hasContent, attributes);
                ++shape.elements;
                shape.counts += 1 + static_cast<std::size_t>(attributes);
                if (const auto n = static_cast<std::size_t>(attributes); n > 1) shape.comparisons += n * (n - 1) / 2;
                if (attributes > shape.mostAttributes) {
                    shape.mostAttributes = attributes;
                    shape.mostAttributesAt = tag;
                }
                if (read && hasContent) open.push_back(name);
            } else {
                ++shape.counts;
                read = ReadOtherNode();
            }
            if (!read) break;
            m_at = SkipSpace(m_at);
        }
        return shape;
    }

private:
    // The parser reads a terminated copy of the text, with room after it for a character cut short.
    char At(std::size_t at) const { return at < m_text.size() ? m_text[at] : '\0'; }
    bool Ends(std::size_t at) const { return At(at) == '\0'; }

    bool Is(std::size_t at, std::string_view tag) const {
        for (std::size_t index = 0; index < tag.size(); ++index) {
            if (At(at + index) != tag[index]) return false;
        }
        return true;
    }

    // `word` in lower case. In the C locale a byte beyond ASCII lowers to no ASCII letter.
    bool IsWord(std::size_t at, std::string_view word) const {
        for (std::size_t index = 0; index < word.size(); ++index) {
            const char c = At(at + index);
            if (static_cast<unsigned char>(c) >= 0x80 || std::tolower(c) != word[index]) return false;
        }
        return true;
    }

    // Where `close` next starts before the terminator, or npos. The reading moves forward, so the terminator found
    // last serves until the reading passes it.
    std::size_t Find(std::size_t from, std::string_view close) {
        if (from >= m_text.size()) return std::string_view::npos;
        if (m_terminator < from) m_terminator = std::min(m_text.find('\0', from), m_text.size());
        const std::size_t found = m_text.substr(from, m_terminator - from).find(close);
        return found == std::string_view::npos ? found : from + found;
    }

    bool IsByteOrderMark(std::size_t at) const {
        return Is(at, "\xEF\xBB\xBF") || Is(at, "\xEF\xBF\xBE") || Is(at, "\xEF\xBF\xBF");
    }

    std::size_t SkipSpace(std::size_t at) const {
        while (!Ends(at)) {
            if (m_utf8 && IsByteOrderMark(at)) {
                at += 3;
            } else if (IsSpace(At(at))) {
                ++at;
            } else {
                break;
            }
        }
        return at;
    }

    // A numeric reference runs to the next semicolon, over whatever lies between its mark and the digits just before
    // the semicolon. The named ones hold no quote or bracket, so stepping over them byte by byte lands where the parser
    // does.
    bool StepReference(std::size_t& at) {
        if (At(at + 1) != '#' || Ends(at + 2)) {
            ++at;
            return true;
        }
        const bool hex = At(at + 2) == 'x';
        if (hex && Ends(at + 3)) return false;
        const std::size_t semicolon = Find(at + (hex ? 3 : 2), ";");
        if (semicolon == std::string_view::npos) return false;
        const char mark = hex ? 'x' : '#';
        for (std::size_t digit = semicolon - 1; At(digit) != mark; --digit) {
            if (!(hex ? IsHexDigit(At(digit)) : IsDecimalDigit(At(digit)))) return false;
        }
        at = semicolon + 1;
        return true;
    }

    bool StepCharacter(std::size_t& at) {
        const int length = m_utf8 ? Utf8Length(At(at)) : 1;
        if (length > 1) {
            at += static_cast<std::size_t>(length);
            return true;
        }
        if (At(at) == '&') return StepReference(at);
        ++at;
        return true;
    }

    // Up to and over `end`, which must not be the last byte. Text between elements is read with its spaces stepped
    // over one by one.
    bool ReadTo(std::size_t& at, std::string_view end, bool text) {
        if (text) at = SkipSpace(at);
        while (!Ends(at) && !Is(at, end)) {
            if (text && IsSpace(At(at))) {
                ++at;
            } else if (!StepCharacter(at)) {
                return false;
            }
        }
        if (Ends(at)) return false;
        at += end.size();
        return !Ends(at);
    }

    bool ReadText() {
        std::size_t at = m_at;
        if (!ReadTo(at, "<", true)) return false;
        m_at = at - 1;
        return true;
    }

    bool ReadName(std::size_t& at) const {
        if (!IsNameStart(At(at))) return false;
        while (IsNameCharacter(At(at))) ++at;
        return !Ends(at);
    }

    bool ReadAttribute(std::size_t& at) {
        at = SkipSpace(at);
        if (!ReadName(at)) return false;
        at = SkipSpace(at);
        if (At(at) != '=') return false;
        at = SkipSpace(at + 1);
        const char quote = At(at);
        if (quote == '\'' || quote == '"') return ReadTo(++at, std::string_view(&quote, 1), false);
        for (; !Ends(at) && !IsSpace(At(at)) && At(at) != '/' && At(at) != '>'; ++at) {
            if (At(at) == '\'' || At(at) == '"') return false;
        }
        return !Ends(at);
    }

    // Counts each attribute that the parser begins to read, and so compares with those before it.
    bool ReadStartTag(std::string_view& name, bool& hasContent, int& attributes) {
        std::size_t at = SkipSpace(m_at + 1);
        const std::size_t start = at;
        if (!ReadName(at)) return false;
        name = m_text.substr(start, at - start);
        for (;;) {
            at = SkipSpace(at);
            if (Ends(at)) return false;
            if (At(at) == '/' || At(at) == '>') break;
            ++attributes;
            if (!ReadAttribute(at)) return false;
        }
        hasContent = At(at) == '>';
        if (!hasContent && At(at + 1) != '>') return false;
        m_at = at + (hasContent ? 1 : 2);
        return true;
    }

    bool ReadEndTag(std::string_view name) {
        if (!Is(m_at + 2, name)) return false;
        const std::size_t at = SkipSpace(m_at + 2 + name.size());
        if (At(at) != '>') return false;
        m_at = at + 1;
        return true;
    }

    bool SkipPast(std::size_t from, std::string_view close) {
        const std::size_t found = Find(from, close);
        if (found == std::string_view::npos) return false;
        m_at = found + close.size();
        return true;
    }

    // A declaration reads its version, encoding and standalone values as attributes, quotes and all.
    bool ReadDeclaration() {
        std::size_t at = m_at + 5;
        while (!Ends(at)) {
            if (At(at) == '>') {
                m_at = at + 1;
                return true;
            }
            at = SkipSpace(at);
            if (IsWord(at, "version") || IsWord(at, "encoding") || IsWord(at, "standalone")) {
                if (!ReadAttribute(at)) return false;
            } else {
                while (!Ends(at) && At(at) != '>' && !IsSpace(At(at))) ++at;
            }
        }
        return false;
    }

    // Comments, character data, and every other node that is no element, each of which ends where it first can.
    bool ReadOtherNode() {
        if (IsWord(m_at, "<?xml")) return ReadDeclaration();
        if (Is(m_at, "<!--")) return SkipPast(m_at + 4, "-->");
        if (Is(m_at, "<![CDATA[")) return SkipPast(m_at + 9, "]]>");
        return SkipPast(m_at + 1, ">");
    }

    std::string_view m_text;
    bool m_utf8;
    std::size_t m_terminator;
    std::size_t m_at = 0;
};

}  // namespace

XmlShape MeasureXml(std::string_view text, XmlBytes bytes, int most) {
    const ClassicLocale classic;
    return Reader(text, bytes).Measure(most);
}

ClassicLocale::ClassicLocale() {
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (kClassic) m_previous = uselocale(kClassic);
}

ClassicLocale::~ClassicLocale() {
    if (m_previous) uselocale(m_previous);
}

bool IsModestXml(std::string_view text, XmlBytes bytes, std::string_view source, const XmlLimits& limits) {
    const XmlShape shape = MeasureXml(text, bytes, limits.deepest);
    const auto line = [text](std::size_t at) { return 1 + std::count(text.begin(), text.begin() + at, '\n'); };
    const std::string name(source);
    if (shape.nesting > limits.deepest) {
        engine::LogError("[%s] Refused: its elements nest more than %d deep from line %td", name.c_str(),
                         limits.deepest, line(shape.tooDeepAt));
        return false;
    }
    if (shape.mostAttributes > limits.mostAttributesOfAnElement) {
        engine::LogError("[%s] Refused: the element at line %td has more than %d attributes", name.c_str(),
                         line(shape.mostAttributesAt), limits.mostAttributesOfAnElement);
        return false;
    }
    if (shape.elements > limits.mostElements) {
        engine::LogError("[%s] Refused: it has more than %zu elements", name.c_str(), limits.mostElements);
        return false;
    }
    if (ChargedCounts(shape, limits) > limits.mostCounts) {
        engine::LogError(
            "[%s] Refused: it has more than %zu nodes and attributes, counting the compares of their names",
            name.c_str(), limits.mostCounts);
        return false;
    }
    return true;
}

}  // namespace platform
