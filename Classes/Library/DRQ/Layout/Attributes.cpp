/*
 * Builds the passes that load or change a node's attributes, and finds the text that a pass has
 * for a name, on which both number readers here rely.
 */
#include "Library/DRQ/Layout/Attributes.h"

#include <tinyxml.h>

namespace layout {

Attributes Attributes::Loading(const TiXmlElement* element) {
    Attributes pass;
    pass.m_resets = false;
    pass.m_element = element;
    return pass;
}

Attributes Attributes::Changing(const std::string& name, const std::string& value) {
    Attributes pass;
    pass.m_resets = false;
    pass.m_name = &name;
    pass.m_value = &value;
    return pass;
}

void Attributes::Identifier(const char* name, LONG& field) {
    // Without a text the third argument wins, so a pass that does not reset hands the field its
    // own value back.
    CPXML().Attribute(Find(name), field, m_resets ? 0 : field);
}

void Attributes::Color(const char* name, DWORD& field, DWORD initial) {
    CPXML().Attribute(Find(name), field, m_resets ? initial : field);
}

const char* Attributes::Find(const char* name) {
    const char* text = m_element ? m_element->Attribute(name) : nullptr;
    // In a changing pass m_element is null, so every name but the one given stays null and its
    // field is left alone.
    if (m_name && *m_name == name) text = m_value->c_str();
    m_foundAny |= text != nullptr;
    return text;
}

const char* KeyOf(const TiXmlElement& element) {
    const char* key = element.Attribute("Key");
    return key ? key : element.Attribute("Keyword");
}

}  // namespace layout
