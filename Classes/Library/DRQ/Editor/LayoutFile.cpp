/*
 * Edits a layout's XML in memory and writes it back as a whole. A successful Open parses the text
 * and makes sure that a backup exists. The change methods then look up elements by key, or by key
 * and ID for an overlay, and set attributes in m_document. None of that reaches the disk until
 * Save prints the document over the path that Open stored.
 */
#include "Library/DRQ/Editor/LayoutFile.h"

#include "Engine/System/Files.h"
#include "Library/DRQ/Layout/Attributes.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace layout {
namespace {

// An element without a key matches nothing, not even an empty key.
bool HasKey(const TiXmlElement& element, const std::string& key) {
    return KeyOf(element) && KeyOf(element) == key;
}

// `id` is that of an overlay, or null for any other element.
TiXmlElement* FindChild(TiXmlElement& parent, const char* name, const std::string& key, const char* id = nullptr) {
    for (auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        const char* ownId = child->Attribute("ID");
        if (HasKey(*child, key) && (!id || (ownId && std::string_view(ownId) == id))) return child;
    }
    return nullptr;
}

// An entry is added with its key, and with an ID only for an overlay. InsertEndChild stores a
// copy, so the reference must be to that copy and not to the local element.
TiXmlElement& FindOrAddEntry(TiXmlElement& parent, const std::string& key, const char* id = nullptr) {
    if (TiXmlElement* entry = FindChild(parent, "UUI", key, id)) return *entry;
    TiXmlElement entry("UUI");
    entry.SetAttribute("Keyword", key.c_str());
    if (id) entry.SetAttribute("ID", id);
    return *parent.InsertEndChild(entry)->ToElement();
}

// The old extension goes first, so Main.xml becomes Main_, the date, the time and one .xml.
// Numbers are not padded: minute 7 is written as 7, not 07.
std::filesystem::path BackupPath(std::filesystem::path file) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    return file.replace_extension() +=
           platform::Format("_%d-%d-%d_%d-%d-%d.xml", year, month, day, hour, minute, second);
}

}  // namespace

bool LayoutFile::Open(const std::string& name) {
    m_path = engine::files::FullPath(name);
    const auto text = engine::files::Read(name);
    if (!text || !ParseXml(*text, m_document, name)) return false;

    // Of two saves in one second, the first has backed up the older file.
    const auto backup = BackupPath(m_path);
    // With an error code the check does not throw. If it fails, the file counts as absent and the
    // backup is written.
    std::error_code ignored;
    return std::filesystem::is_regular_file(backup, ignored) || engine::files::Write(backup, *text);
}

// Tests the element itself, then goes depth first through its GUI children, so of two elements
// with one key the first in document order wins.
TiXmlElement* LayoutFile::FindSubGUIElem(TiXmlElement& element, const std::string& key) {
    if (HasKey(element, key)) return &element;
    for (auto* child = element.FirstChildElement("GUI"); child; child = child->NextSiblingElement("GUI")) {
        if (TiXmlElement* found = FindSubGUIElem(*child, key)) return found;
    }
    return nullptr;
}

// The result speaks only for the layout. A control key that is not found below it is passed over,
// and the other changes still go in.
bool LayoutFile::ChangeLayout(const std::string& layoutKey, const Changes& changes) {
    TiXmlElement* root = FindChild(*m_document.RootElement(), "GUI", layoutKey);
    if (!root) return false;
    for (const auto& [key, attributes] : changes) {
        TiXmlElement* element = FindSubGUIElem(*root, key);
        for (const auto& [name, value] : attributes) {
            if (element && name != "TV") element->SetAttribute(name.c_str(), value.c_str());
        }
    }
    return true;
}

// Entries lie directly under the overlay, however deep their controls are in the layout.
void LayoutFile::ChangeOverlay(const std::string& layoutKey, const std::string& id, const Changes& changes) {
    TiXmlElement& overlay = FindOrAddEntry(*m_document.RootElement(), layoutKey, id.c_str());
    for (const auto& [key, attributes] : changes) {
        TiXmlElement& entry = FindOrAddEntry(overlay, key);
        for (const auto& [name, value] : attributes) {
            // A weight of 0 is stored as no attribute. The comparison is of text, so it relies on
            // the editor writing zero as exactly "0".
            const bool noWeight = name == "TV" && value == "0";
            noWeight ? entry.RemoveAttribute("TV") : entry.SetAttribute(name.c_str(), value.c_str());
        }
    }
}

// Mode 0 is likewise stored by leaving the attribute out.
void LayoutFile::SetTVMode(int mode) {
    TiXmlElement& root = *m_document.RootElement();
    mode == 0 ? root.RemoveAttribute("TVMode") : root.SetAttribute("TVMode", mode);
}

bool LayoutFile::Save() const {
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    m_document.Accept(&printer);
    return engine::files::Write(m_path, printer.CStr());
}

}  // namespace layout
