// How deep the XML parser nests elements while it reads a text. It recurses into every element, and so do its
// destructor and every walk of the document, so that thousands of nested tags would overflow the stack: each reader of
// XML measures the nesting before it parses. The parser also compares each attribute with every one before it in the
// same element, so that one element of thousands of attributes stalls the game, and makes an object for every node
// and attribute, so that a text of a million tiny ones takes long: a reader of outside text bounds those too.
#pragma once

#include <locale.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace platform {

// How the parser is told to take the bytes: UTF-8, where the first byte of a character gives its length, or one byte
// for each character.
enum class XmlBytes { Utf8, Legacy };

// No file of the game nests more than a few levels.
constexpr int kDeepestXmlNesting = 256;

// What the parser meets in a text, as far as it reads it.
struct XmlShape {
    // The elements that the parser begins to read, and all that it begins to read: elements, other nodes (texts,
    // comments, declarations and the like) and attributes. Each costs it an object, however few bytes spell it; white
    // space between tags and end tags make none.
    std::size_t elements = 0;
    std::size_t counts = 0;
    // The deepest nesting of elements, counted until it passes the bound that was asked for.
    int nesting = 0;
    // Where the first start tag beyond that bound opens, or npos.
    std::size_t tooDeepAt = std::string_view::npos;
    // The most attributes of one element, and where that element opens.
    int mostAttributes = 0;
    std::size_t mostAttributesAt = std::string_view::npos;
    // The parser compares the name of each attribute with those before it in its element, so that an element of n
    // attributes costs it n(n-1)/2 compares: these, in all.
    std::size_t comparisons = 0;
};

// The text is read step by step as the parser reads it, up to the end of the text or to an error that stops the
// parser, and on past an attribute named twice in one element, where the parser stops; so the shape may be larger
// than what the parser builds, never smaller. It is measured in the C locale, as ParseModestXml parses.
XmlShape MeasureXml(std::string_view text, XmlBytes bytes, int most = kDeepestXmlNesting);

// The deepest nesting of elements that the parser reaches in `text`, or more; counting stops once it passes `most`.
inline int XmlNesting(std::string_view text, XmlBytes bytes, int most = kDeepestXmlNesting) {
    return MeasureXml(text, bytes, most).nesting;
}

// Holds this thread in the C locale while it lives. The parser tests and folds characters with the C library, whose
// answers follow the locale, and the virtual machine sets the process's locale from the user's environment: in an
// 8-bit locale a byte beyond ASCII can fold into a letter of a keyword, and the parser would read on where the measure
// stopped. In the C locale only ASCII has a case or a class, for the measure and the parser alike.
class ClassicLocale {
public:
    ClassicLocale();
    ~ClassicLocale();
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

    // False when the C locale could not be taken, and the thread keeps its own.
    explicit operator bool() const { return m_previous != locale_t{}; }

private:
    locale_t m_previous{};
};

// What a reader lets the parser meet. The parser walks up to the document from each element it reads, so a reader
// whose files are shallow bounds the nesting more tightly; a reader of outside text bounds the rest as well.
struct XmlLimits {
    int mostAttributesOfAnElement = INT_MAX;
    int deepest = kDeepestXmlNesting;
    std::size_t mostElements = SIZE_MAX;
    // Of the shape's counts: nodes of every kind and attributes, in all, and for every so many of the compares of
    // attribute names one count more, as they cost the parser about as much.
    std::size_t mostCounts = SIZE_MAX;
    std::size_t comparisonsOfACount = SIZE_MAX;
};

// What the shape spends of the limits' counts.
inline std::size_t ChargedCounts(const XmlShape& shape, const XmlLimits& limits) {
    return shape.counts + shape.comparisons / limits.comparisonsOfACount;
}

// Whether `text` keeps to the limits. When it does not, the log says which limit it passes, naming `source` and,
// where there is one, the line where it happens.
bool IsModestXml(std::string_view text, XmlBytes bytes, std::string_view source, const XmlLimits& limits = {});

// Measures `text` and, when it is modest, lets `parse` read it, both in the C locale of this thread, so that the
// measure and the parser take each byte alike whatever the user's locale is. False, with nothing parsed, when the
// text is refused.
template <class Parse>
bool ParseModestXml(std::string_view text, XmlBytes bytes, std::string_view source, Parse&& parse,
                    const XmlLimits& limits = {}) {
    const ClassicLocale classic;
    if (!classic || !IsModestXml(text, bytes, source, limits)) return false;
    std::forward<Parse>(parse)();
    return true;
}

}  // namespace platform
