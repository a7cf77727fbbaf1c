// The measure of XML nesting against the parser that it guards: whatever the text, the parser may nest no deeper than
// the measure says. The input's first byte says how the parser takes the bytes: "l" one byte for each character, as
// the room list is read, and anything else UTF-8, as the files are.
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Fuzz/Targets/Target.h"
#include "Platform/XmlNesting.h"

namespace fuzz {
namespace {

using platform::XmlBytes;

// Deeper texts are not parsed here, so that the parser's own stack stays safe whatever the measure says.
constexpr int kDeepestParsed = 2000;

// How deep the parser has nested the elements of what it has read, also when it stopped at an error. Walked without
// recursion, so that the check does not overflow the stack that it guards.
int ElementDepth(const TiXmlDocument& document) {
    int depth = 0;
    int deepest = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node) {
        if (node->ToElement()) deepest = std::max(deepest, depth + 1);
        if (const TiXmlNode* child = node->FirstChild()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && !node->NextSibling()) {
            node = depth > 0 ? node->Parent() : nullptr;
            --depth;
        }
        if (node) node = node->NextSibling();
    }
    return deepest;
}

class XmlTarget final : public Target {
public:
    Inputs Seeds() override {
        return {
            "u<?xml version='1.0'?><!DOCTYPE a><a v='&#'/>#1;' w=\"\xE4\xB8\xAD\"><!-- </a> --><![CDATA[</a>]]>"
            "<b x=1/>&#x<c>x1;\xE4</a></a>",
            "u<'><a><?xml version='></a>'?><!--></a>--><b>&lt;\xF0\x9F\x82\xA1</b></a>",
            "l<?xml version='1.0' encoding='GBK'?><list><game keyword='x'><room caption='\xD0\xC2' "
            "id='1'/></game></list>",
            NestedToTheLimit("u<a/>"),
        };
    }

    bool Run(std::string_view input) override {
        if (input.empty()) return false;
        const XmlBytes bytes = input.front() == 'l' ? XmlBytes::Legacy : XmlBytes::Utf8;
        const std::string_view text = input.substr(1);
        const int measured = platform::XmlNesting(text, bytes, kDeepestParsed);
        if (measured > kDeepestParsed) return false;

        // Room after the text for a character cut short, as every reader leaves.
        const std::string copy = std::string(text) + std::string(3, '\0');
        TiXmlDocument document;
        document.Parse(copy.c_str(), nullptr, bytes == XmlBytes::Utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
        const int reached = ElementDepth(document);
        if (reached > measured) {
            std::fprintf(stderr, "The parser nested %d elements deep, and the measure said %d.\n", reached, measured);
            std::abort();
        }
        return !document.Error();
    }
};

}  // namespace

std::unique_ptr<Target> MakeXmlTarget() {
    return std::make_unique<XmlTarget>();
}

}  // namespace fuzz
