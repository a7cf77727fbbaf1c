/*
 * Turns the attribute text of XML elements into numbers, colours, pairs, flags and alignment
 * words. Most overloads of Attribute hand their text to one of two helpers: Read, where any
 * present text is a value, and ReadWord, which looks the text up in a table and can fail. The
 * colour reader does its own parsing because malformed hexadecimal must keep the default. Nothing
 * here holds state between calls apart from one C locale made on first use.
 */
#include "Library/GUI/Resources/CPXML.h"

#include <tinyxml.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "Platform/XmlNesting.h"

namespace {

// The words of each value, in the order of the values, each word between bars.
using Words = std::span<const std::string_view>;

// The row number is the value: ReadWord adds it to the first enumerator, so rows must keep the
// order of HOR_ALIGN. "CENTER" is found in row 3, which also lists "3".
constexpr std::string_view kHorizontalWords[] = {
    "|LEFT|LEFT_LEFT|L|LL|0|左|左左|",
    "|LEFT_CENTER|LC|1|左中|",
    "|LEFTEX|LEFT_RIGHT|LX|LR|2|居左|左右|",
    "|CENTER|CENTER_LEFT|C|CL|3|中|中左|",
    "|CENTEREX|CENTER_CENTER|CX|CC|4|居中|中中|",
    "|CENTER_RIGHT|CR|5|中右|",
    "|RIGHT|RIGHT_LEFT|R|RL|6|右|右左|",
    "|RIGHT_CENTER|RC|7|右中|",
    "|RIGHTEX|RIGHT_RIGHT|RX|RR|8|居右|右右|",
};

constexpr std::string_view kVerticalWords[] = {
    "|TOP|TOP_TOP|T|TT|0|上|上上|",
    "|TOP_CENTER|TC|1|上中|",
    "|TOPEX|TOP_BOTTOM|TX|TB|2|居上|上下|",
    "|CENTER|CENTER_TOP|C|CT|3|中|中上|",
    "|CENTEREX|CENTER_CENTER|CX|CC|4|居中|中中|",
    "|CENTER_BOTTOM|CB|5|中下|",
    "|BOTTOM|BOTTOM_TOP|B|BT|6|下|下上|",
    "|BOTTOM_CENTER|BC|7|下中|",
    "|BOTTOMEX|BOTTOM_BOTTOM|BX|BB|8|居下|下下|",
};

constexpr std::string_view kTextLayoutWords[] = {
    "|LEFT|L|TOP|T|-1|",
    "|CENTER|C|HC|VCENTER|VC|0|",
    "|RIGHT|R|BOTTOM|B|1|",
};

constexpr std::string_view kFalseWords = "|FALSE|F|0|否|";

// Wrapping the text in bars makes only whole words match: "L" is sought as "|L|" and does not hit
// "LEFT". Text with a bar of its own is refused, or "L|LL" would match across two words. The
// comparison is case-sensitive, and empty text becomes "||", which no list contains.
bool IsOneOf(const std::string& text, std::string_view words) {
    return text.find('|') == std::string::npos && words.find('|' + text + '|') != std::string_view::npos;
}

// Relies on the enumerators being consecutive from `first`. The first matching row wins, and with
// no match `out` keeps the fallback.
template <class Enum>
BOOL ReadWord(const char* text, Enum& out, Enum fallback, Words table, Enum first) {
    out = fallback;
    for (std::size_t index = 0; text && index < table.size(); ++index) {
        if (IsOneOf(text, table[index])) {
            out = static_cast<Enum>(static_cast<int>(first) + static_cast<int>(index));
            return TRUE;
        }
    }
    return FALSE;
}

// For the types of which every text is a value.
template <class T, class Parse>
BOOL Read(const char* text, T& out, const T& fallback, Parse parse) {
    // Only null takes the fallback. Empty text is still parsed, so a number reads as 0, and the
    // cast narrows: "300" read into a BYTE gives 44.
    out = text ? static_cast<T>(parse(text)) : fallback;
    return text != nullptr;
}

}  // namespace

// Takes the text by value because it is padded before parsing. An empty text fails too, since it
// yields no root element.
bool ParseXml(std::string text, TiXmlDocument& document, std::string_view source) {
    // The parser takes a character's length from its first byte, and would step over the end of one that is cut short.
    constexpr std::size_t kMostFollowingBytes = 3;
    text.append(kMostFollowingBytes, '\0');
    const auto parse = [&] { document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8); };
    // The parse is passed as a callback so that the nesting check can run before it; the
    // document's own error and root are looked at only after that succeeds.
    return platform::ParseModestXml(text, platform::XmlBytes::Utf8, source, parse) && !document.Error() &&
           document.RootElement();
}

// Stops at the first character that is no digit, so "12px" is 12. The 64-bit result is then cut to
// 32 bits: "4294967297" gives 1.
LONG ParseInteger(const char* text) {
    return text ? static_cast<LONG>(std::strtoll(text, nullptr, 10)) : 0;
}

// Plain strtof follows the process locale, and under one with a decimal comma "0.5" would read as
// 0. The locale object is made once and kept.
float ParseReal(const char* text) {
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return text ? strtof_l(text, nullptr, kCLocale) : 0;
}

// The first part needs no cutting because ParseInteger stops at the comma: "12,34" gives 12 and
// 34, "12" gives 12 and 0, ",5" gives 0 and 5.
PointStruct::PointStruct(const char* text) {
    const char* comma = text ? std::strchr(text, ',') : nullptr;
    m_point = {WholePixels(ParseInteger(text)), comma ? WholePixels(ParseInteger(comma + 1)) : 0};
}

SizeStruct::SizeStruct(const char* text) {
    const tagPOINT pair = PointStruct(text);
    m_size = {pair.x, pair.y};
}

const char* CPXML::GetAttribute(const TiXmlElement* element, const std::string& name) const {
    return element ? element->Attribute(name.c_str()) : nullptr;
}

BOOL CPXML::Attribute(const char* text, std::string& out, const std::string& fallback) const {
    return Read(text, out, fallback, [](const char* value) { return value; });
}

BOOL CPXML::Attribute(const char* text, BYTE& out, BYTE fallback) const {
    return Read(text, out, fallback, ParseInteger);
}

BOOL CPXML::Attribute(const char* text, LONG& out, LONG fallback) const {
    return Read(text, out, fallback, ParseInteger);
}

// Goes through the signed reader, so "-1" becomes 4294967295.
BOOL CPXML::DecimalAttribute(const char* text, UINT& out, UINT fallback) const {
    return Read(text, out, fallback, ParseInteger);
}

// Any other text is true, including the empty one and lower-case "false".
BOOL CPXML::Attribute(const char* text, BOOL& out, BOOL fallback) const {
    return Read(text, out, fallback, [](const char* value) { return !IsOneOf(value, kFalseWords); });
}

BOOL CPXML::Attribute(const char* text, DWORD& out, DWORD fallback) const {
    out = fallback;
    if (!text || !*text) return FALSE;
    // Only a lower-case prefix counts: "0X10" is read as decimal, which stops at the X and gives
    // 0.
    if (!std::string_view(text).starts_with("0x")) {
        char* end = nullptr;
        const long long number = std::strtoll(text, &end, 10);
        // Text without a number, such as "red", keeps the default but still answers TRUE, because
        // the attribute is present.
        if (end != text) out = static_cast<DWORD>(number);
        return TRUE;
    }
    // After the prefix only hexadecimal digits count, so that "0x" alone or "0xZZ" is no colour and keeps the
    // default, and a second prefix ends the number: "0x0x5" is 0. Beyond 64 bits every bit is set.
    const std::string_view digits = text + 2;
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // A number of up to 64 bits keeps its low 32, so "0x1FFFFFFFF" gives 0xFFFFFFFF.
    if (end != digits.data()) out = error == std::errc{} ? static_cast<DWORD>(number) : ~DWORD{0};
    return TRUE;
}

BOOL CPXML::Attribute(const char* text, tagPOINT& out, tagPOINT fallback) const {
    return Read(text, out, fallback, [](const char* value) -> tagPOINT { return PointStruct(value); });
}

BOOL CPXML::Attribute(const char* text, tagSIZE& out, tagSIZE fallback) const {
    return Read(text, out, fallback, [](const char* value) -> tagSIZE { return SizeStruct(value); });
}

BOOL CPXML::Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN fallback) const {
    return ReadWord(text, out, fallback, kHorizontalWords, HOR_ALIGN::LEFT_LEFT);
}

BOOL CPXML::Attribute(const char* text, VER_ALIGN& out, VER_ALIGN fallback) const {
    return ReadWord(text, out, fallback, kVerticalWords, VER_ALIGN::TOP_TOP);
}

BOOL CPXML::Attribute(const char* text, TextLayout& out, TextLayout fallback) const {
    return ReadWord(text, out, fallback, kTextLayoutWords, TextLayout::Left);
}

// Takes the first byte only. Empty text gives the default, yet answers TRUE.
BOOL CPXML::Attribute(const char* text, char& out, char fallback) const {
    return Read(text, out, fallback, [&](const char* value) { return *value ? *value : fallback; });
}
