// Typed attributes of XML elements: the value syntax of the layout and widget configuration files.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Library/GUI/Basics/Geometry.h"

class TiXmlDocument;
class TiXmlElement;

// Reads UTF-8 text in the C locale. False when it is malformed, has no element, or nests its elements deeper than
// platform::kDeepestXmlNesting, which the text is measured for before it is parsed; the log then names `source`.
bool ParseXml(std::string text, TiXmlDocument& document, std::string_view source);

// As atoi reads it, except that a number beyond 32 bits wraps. Null gives 0.
LONG ParseInteger(const char* text);
// As strtod reads it in the C locale, whatever the user's is. Null gives 0.
float ParseReal(const char* text);

// "x,y". A part that is missing reads as 0, and none goes beyond kMostPixels.
class PointStruct {
public:
    explicit PointStruct(const char* text);
    operator tagPOINT() const { return m_point; }

private:
    tagPOINT m_point;
};

// "width,height".
class SizeStruct {
public:
    explicit SizeStruct(const char* text);
    operator tagSIZE() const { return m_size; }

private:
    tagSIZE m_size;
};

// Every reader first sets `out` to the default, and answers FALSE for a missing attribute or an unknown word.
class CPXML {
public:
    virtual ~CPXML() = default;

    // Null when the element or the attribute is missing.
    const char* GetAttribute(const TiXmlElement* element, const std::string& name) const;

    template <class T>
    BOOL GetAttribute(const TiXmlElement* element, const std::string& name, T& out,
                      const std::type_identity_t<T>& fallback) const {
        return Attribute(GetAttribute(element, name), out, fallback);
    }

    BOOL Attribute(const char* text, std::string& out, const std::string& fallback) const;
    BOOL Attribute(const char* text, BYTE& out, BYTE fallback) const;
    BOOL Attribute(const char* text, LONG& out, LONG fallback) const;
    // False only for "FALSE", "F", "0" and "否".
    BOOL Attribute(const char* text, BOOL& out, BOOL fallback) const;
    // Colours and masks: hexadecimal after "0x", otherwise decimal. The empty text counts as missing.
    BOOL Attribute(const char* text, DWORD& out, DWORD fallback) const;
    BOOL Attribute(const char* text, tagPOINT& out, tagPOINT fallback) const;
    BOOL Attribute(const char* text, tagSIZE& out, tagSIZE fallback) const;
    BOOL Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN fallback) const;
    BOOL Attribute(const char* text, VER_ALIGN& out, VER_ALIGN fallback) const;
    BOOL Attribute(const char* text, TextLayout& out, TextLayout fallback) const;
    BOOL Attribute(const char* text, char& out, char fallback) const;

    // Counts and ids, which are always decimal. UINT and DWORD are one type, so this reader has a name of its own.
    BOOL DecimalAttribute(const char* text, UINT& out, UINT fallback) const;
    BOOL GetDecimalAttribute(const TiXmlElement* element, const std::string& name, UINT& out, UINT fallback) const {
        return DecimalAttribute(GetAttribute(element, name), out, fallback);
    }
};
