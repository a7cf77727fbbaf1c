// How deep the XML parser nests elements while it reads a text. It recurses into every element, and so do its
// destructor and every walk of the document, so that thousands of nested tags would overflow the stack: each reader of
// XML measures the nesting before it parses.
#pragma once

#include <string_view>

namespace platform {

// How the parser is told to take the bytes: UTF-8, where the first byte of a character gives its length, or one byte
// for each character.
enum class XmlBytes { Utf8, Legacy };

// No file of the game nests more than a few levels.
constexpr int kDeepestXmlNesting = 256;

// The deepest nesting of elements that the parser reaches in `text`, or more; counting stops once it passes `most`.
// The text is read step by step as the parser reads it, up to the end of the text or to an error that stops the
// parser, and on past an attribute named twice in one element, where the parser stops.
int XmlNesting(std::string_view text, XmlBytes bytes, int most = kDeepestXmlNesting);

inline bool NestsModestly(std::string_view text, XmlBytes bytes) {
    return XmlNesting(text, bytes) <= kDeepestXmlNesting;
}

}  // namespace platform
