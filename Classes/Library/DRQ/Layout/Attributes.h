// One pass over the attributes of a layout node. A node lists them once, each with its name, field and default; the
// pass decides whether that resets the fields, loads them from an element, or changes the one that an overlay names.
//
//     list("PushScale", m_pushScale, 0.95F);
#pragma once

#include <string>
#include <type_traits>

#include "Library/GUI/Resources/CPXML.h"

namespace layout {

// The value kinds. Each leaves `fallback` and answers FALSE for a null text or an unknown word.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the fallback may be `out` itself
BOOL ParseValue(const char* text, T& out, std::type_identity_t<T> fallback) {
    if constexpr (std::is_same_v<T, float>) {
        out = text ? ParseReal(text) : fallback;
        return text != nullptr;
    } else if constexpr (std::is_same_v<T, LONG> || std::is_same_v<T, UINT>) {
        // Most of these are lengths, and the counts, times and weights among them are no larger.
        out = text ? static_cast<T>(WholePixels(ParseInteger(text))) : fallback;
        return text != nullptr;
    } else {
        return CPXML().Attribute(text, out, fallback);
    }
}

class Attributes {
public:
    static Attributes Resetting() { return {}; }
    static Attributes Loading(const TiXmlElement* element);
    // The texts must outlive the pass.
    static Attributes Changing(const std::string& name, const std::string& value);

    // The kind of value follows from the field's type; a UINT is decimal.
    template <class T>
    void operator()(const char* name, T& field, std::type_identity_t<T> initial) {
        if (m_resets) field = std::move(initial);
        if (const char* text = Find(name)) ParseValue(text, field, field);
    }

    // A number that only names something, and so may have any size.
    void Identifier(const char* name, LONG& field);
    // Colours and masks, which may be hexadecimal.
    void Color(const char* name, DWORD& field, DWORD initial);

    // The text that this pass has for the name, or null.
    const char* Find(const char* name);
    // Whether any name listed so far had one.
    bool FoundAny() const { return m_foundAny; }

private:
    Attributes() = default;

    bool m_resets = true;
    bool m_foundAny = false;
    const TiXmlElement* m_element = nullptr;
    const std::string* m_name = nullptr;
    const std::string* m_value = nullptr;
};

// Which attributes a binder is to give its control: all of them when it is created, one when an overlay changes that.
//
//     if (changed("Enable")) SetEnabled(Cfg().GetEnable());
class Changed {
public:
    static Changed Everything() { return Changed(nullptr); }
    static Changed Only(const std::string& name) { return Changed(&name); }

    bool IsCreation() const { return m_name == nullptr; }
    bool operator()(auto... names) const { return IsCreation() || ((*m_name == names) || ...); }

private:
    explicit Changed(const std::string* name) : m_name(name) {}

    const std::string* m_name;
};

// "Key", or "Keyword" where there is no "Key"; null without either.
const char* KeyOf(const TiXmlElement& element);

}  // namespace layout
