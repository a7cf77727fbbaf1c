// The measure of XML against the parser that it guards: whatever the text and the process's locale, the parser may
// nest no deeper, give no element more attributes, and make no more objects or compares of names, than the measure
// says. The input's first byte says how the parser takes the bytes, "l" or "L" one byte for each character as the
// room list is read and anything else UTF-8 as the files are, and in which locale the process runs: an upper-case "L"
// or "U" in an 8-bit Turkish one, which folds a byte beyond ASCII to an ASCII letter, and anything else in C.
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Fuzz/Targets/Target.h"
#include "Platform/XmlNesting.h"
#include "Support/ProcessLocale.h"

namespace fuzz {
namespace {

using platform::XmlBytes;

// Deeper texts are not parsed here, so that the parser's own stack stays safe whatever the measure says.
constexpr int kDeepestParsed = 2000;

int AttributeCount(const TiXmlElement& element) {
    int count = 0;
    for (const TiXmlAttribute* each = element.FirstAttribute(); each; each = each->Next()) ++count;
    return count;
}

// How deep the parser has nested the elements of what it has read, also when it stopped at an error, and the most
// attributes it gave one of them. Walked without recursion, so that the check does not overflow the stack that it
// guards.
platform::XmlShape ParsedShape(const TiXmlDocument& document) {
    platform::XmlShape shape;
    int depth = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node) {
        ++shape.counts;
        if (const TiXmlElement* element = node->ToElement()) {
            shape.nesting = std::max(shape.nesting, depth + 1);
            shape.mostAttributes = std::max(shape.mostAttributes, AttributeCount(*element));
            ++shape.elements;
            const auto attributes = static_cast<std::size_t>(AttributeCount(*element));
            shape.counts += attributes;
            if (attributes > 1) shape.comparisons += attributes * (attributes - 1) / 2;
        }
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
    return shape;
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
            "L<?xml vers\xDDon='>'?><a v='1' w='2'><b/></a>",
            "U<?xml VERS\xDDON='>'?><a><b/></a>",
            NestedToTheLimit("u<a/>"),
        };
    }

    bool Run(std::string_view input) override {
        if (input.empty()) return false;
        const char mode = input.front();
        const XmlBytes bytes = mode == 'l' || mode == 'L' ? XmlBytes::Legacy : XmlBytes::Utf8;
        const support::ProcessLocale locale(mode == 'L' || mode == 'U' ? support::kTurkishLocale : "C");
        if (!locale) {
            std::fprintf(stderr, "The locale %s is missing: scripts/setup makes it.\n", support::kTurkishLocale);
            std::abort();
        }
        const std::string_view text = input.substr(1);

        // As every reader does, in the C locale of this thread, with room after the text for a character cut short.
        const platform::ClassicLocale classic;
        const platform::XmlShape measured = platform::MeasureXml(text, bytes, kDeepestParsed);
        if (measured.nesting > kDeepestParsed) return false;
        const std::string copy = std::string(text) + std::string(3, '\0');
        TiXmlDocument document;
        document.Parse(copy.c_str(), nullptr, bytes == XmlBytes::Utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
        const platform::XmlShape reached = ParsedShape(document);
        if (reached.nesting > measured.nesting || reached.mostAttributes > measured.mostAttributes ||
            reached.elements > measured.elements || reached.counts > measured.counts ||
            reached.comparisons > measured.comparisons) {
            std::fprintf(stderr,
                         "The parser nested %d elements deep with at most %d attributes, and made %zu elements, %zu "
                         "nodes and attributes and %zu compares of names; the measure said %d, %d, %zu, %zu and %zu.\n",
                         reached.nesting, reached.mostAttributes, reached.elements, reached.counts, reached.comparisons,
                         measured.nesting, measured.mostAttributes, measured.elements, measured.counts,
                         measured.comparisons);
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
