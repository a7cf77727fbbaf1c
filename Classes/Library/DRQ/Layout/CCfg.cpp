/*
 * Builds a tree of layout nodes from an XML file, and a map of attribute changes from an overlay
 * file. Load finds the top element by its key; LoadChildren and LoadChild then call each other
 * down the XML, and each new node gets its root and parent before it reads its attributes. The XML
 * document lives only inside Load or Update, so a node's element pointer must not be used after
 * them. Loading, changing and resetting all go through ListAttributes, where the mode of the list
 * object decides what happens.
 */
#include "Library/DRQ/Layout/CCfg.h"

#include <tinyxml.h>

#include "Engine/System/Files.h"
#include "Library/DRQ/Layout/uiTVTool.h"
#include "Library/DRQ/Pools/CCfgRecycMng.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Platform/Text.h"

using layout::Attributes;

namespace {

BOOL Fail(const char* message) {
    CCfg::WriteBinderLog(message);
    return FALSE;
}

// The document's root element; null, and logged, when there is none.
const TiXmlElement* ReadFile(const std::string& file, TiXmlDocument& document) {
    const auto text = engine::files::Read(file);
    if (text && ParseXml(*text, document, file)) return document.RootElement();
    // A text refused before it was parsed has read nothing; one that was read may hold no element.
    const bool readWithoutRoot = text && !document.Error() && !document.NoChildren();
    Fail(FormatString(readWithoutRoot ? "[%s] RootNode is Null ! " : "[%s] Load XML Failed ! ", file.c_str()));
    return nullptr;
}

std::vector<const TiXmlElement*> ChildElements(const TiXmlElement& parent, const char* name) {
    std::vector<const TiXmlElement*> children;
    for (const auto* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

// A missing attribute matches nothing, not even an empty wanted text.
bool Is(const char* text, const std::string& wanted) {
    return text && text == wanted;
}

}  // namespace

const char* FormatString(const char* format, ...) {
    static char buffer[1024];
    std::va_list arguments;
    va_start(arguments, format);
    platform::CopyText(buffer, platform::FormatList(format, arguments));
    va_end(arguments);
    return buffer;
}

BOOL CCfg::Load(const std::string& file, const std::string& key) {
    ReleaseChildren();
    TiXmlDocument document;
    const TiXmlElement* root = ReadFile(file, document);
    if (!root) return FALSE;
    // Read from the file's root before the key is looked up, so it is set even when the load then
    // fails.
    Attribute(root->Attribute("TVMode"), uiTVTool::ms_nTVMode, 0);
    for (const TiXmlElement* element : ChildElements(*root, "GUI")) {
        if (!Is(layout::KeyOf(*element), key)) continue;
        const BOOL loaded = LoadLayout(*element);
        m_block.element = nullptr;
        return loaded;
    }
    return Fail(FormatString("[%s, %s] Can't Find the Key ! ", file.c_str(), key.c_str()));
}

BOOL CCfg::LoadLayout(const TiXmlElement& element) {
    m_block.element = &element;
    SetRootCfg(this);
    SetParentCfg(nullptr);
    // The current value is its own fallback: a layout without "RefSize" keeps the size that an
    // earlier one set, whereas "FullScreenGUI" falls back to empty.
    GetAttribute("RefSize", CLCFG::ms_szRefSize, CLCFG::ms_szRefSize);
    GetAttribute("FullScreenGUI", CLCFG::ms_strFullScreenGUI, "");
    return LoadSelf() ? LoadChildren() : Fail(FormatString("[%s] Load Node Failed ! ", GetSelfInfo().c_str()));
}

BOOL CCfg::LoadSelf() {
    m_block.Load();
    OnLoadAttribute();
    return TRUE;
}

BOOL CCfg::OnLoadAttribute() {
    auto list = Attributes::Loading(m_block.element);
    ListAttributes(list);
    return TRUE;
}

BOOL CCfg::LoadChildren() {
    if (!m_block.element) return Fail(FormatString("[%s] pElem is Null ! ", GetSelfInfo().c_str()));
    // The first failing child ends the loop; siblings loaded before it stay in m_children until
    // ReleaseChildren.
    for (const TiXmlElement* element : ChildElements(*m_block.element, "GUI")) {
        if (!LoadChild(*element)) return FALSE;
    }
    return TRUE;
}

// The child joins m_children only once its whole subtree has loaded. Each level logs its own
// failure, so one bad node leaves a trail of messages up the tree.
BOOL CCfg::LoadChild(const TiXmlElement& element) {
    const char* type = element.Attribute("Type");
    if (!type) return Fail(FormatString("[%s] Child Node With Error Type ! No Type!", GetSelfInfo().c_str()));
    CCfg* child = CreateGUICfg(type);
    if (!child) {
        return Fail(
            FormatString("[%s] Child Node CreateGUICfg Failed ! Error Type = \"%s\" ! ", GetSelfInfo().c_str(), type));
    }
    child->m_block.element = &element;
    child->SetRootCfg(GetRootCfg());
    child->SetParentCfg(this);

    if (!child->LoadSelf()) {
        Fail(FormatString("[%s] Load Node Failed ! ", child->GetSelfInfo().c_str()));
    } else if (!child->LoadChildren()) {
        Fail(FormatString("[%s] Load Child Node Failed ! ", child->GetSelfInfo().c_str()));
    } else {
        child->m_block.element = nullptr;
        m_children.push_back(child);
        return TRUE;
    }
    // The failed child is in no list, so ReleaseChildren would not reach it; it has to go back to
    // the pool here.
    ReleaseGUICfg(child);
    return FALSE;
}

BOOL CCfg::Update(const std::string& file, const std::string& key, const std::string& id) {
    ReleaseChildren();
    TiXmlDocument document;
    const TiXmlElement* root = ReadFile(file, document);
    if (!root) return FALSE;
    for (const TiXmlElement* element : ChildElements(*root, "UUI")) {
        // Both key and ID must match, and the first match ends the search. Without one, the
        // overlay and the root scales keep their old values.
        if (!Is(layout::KeyOf(*element), key) || !Is(element->Attribute("ID"), id)) continue;
        m_block.element = element;
        LoadRootScale();
        LoadUpdate();
        break;
    }
    m_block.element = nullptr;
    return TRUE;
}

// Only the vertical scale switches automatic scaling off: "RootScaleX" alone is overruled by it.
void CCfg::LoadRootScale() {
    // "RootScale" serves both axes and hides the separate names. With only RootScaleY="2", X falls
    // back to 1, Y becomes 2 and automatic scaling goes off.
    const bool both = GetAttribute("RootScale") != nullptr;
    GetAttribute(both ? "RootScale" : "RootScaleX", CLCFG::ms_fRootScaleX, 1);
    CLCFG::ms_bAutoScale = !GetAttribute(both ? "RootScale" : "RootScaleY", CLCFG::ms_fRootScaleY, 1);
}

BOOL CCfg::LoadUpdate() {
    if (!m_block.element) return Fail(FormatString("[%s] pElem is Null ! ", GetSelfInfo().c_str()));
    for (const TiXmlElement* entry : ChildElements(*m_block.element, "UUI")) {
        const char* key = layout::KeyOf(*entry);
        if (!key) continue;
        std::vector<CfgAttribute> changes;
        for (const TiXmlAttribute* change = entry->FirstAttribute(); change; change = change->Next()) {
            changes.push_back({change->Name(), change->Value()});
        }
        // The first entry for a key wins: try_emplace ignores later ones until Reset empties the
        // map.
        m_overlay.try_emplace(key, std::move(changes));
    }
    return TRUE;
}

BOOL CCfg::UpdateAttribute(const std::string& name, const std::string& value) {
    if (m_block.Change(name, value)) return TRUE;
    OnUpdateAttribute(name, value);
    // FALSE says only that the name is not a common one; the kind may still have taken it.
    return FALSE;
}

BOOL CCfg::OnUpdateAttribute(const std::string& name, const std::string& value) {
    auto list = Attributes::Changing(name, value);
    ListAttributes(list);
    return TRUE;
}

CCfg* CCfg::FindCfg(const std::string& key) {
    // With duplicate keys, a node wins over those below it, and an earlier sibling's whole subtree
    // wins over a later sibling.
    if (GetKey() == key) return this;
    for (CCfg* child : m_children) {
        if (CCfg* found = child->FindCfg(key)) return found;
    }
    return nullptr;
}

CCfg* CCfg::FindGuiFromRoot(const std::string& key) {
    return GetRootCfg() ? GetRootCfg()->FindCfg(key) : nullptr;
}

void CCfg::Reset() {
    // This also drops the links to root and parent. The child nodes stay; ReleaseChildren is a
    // separate step.
    m_block.Reset();
    m_overlay.clear();
    auto list = Attributes::Resetting();
    ListAttributes(list);
}

BOOL CCfg::ReleaseChildren() {
    // The list is emptied before the first release, so the node never holds pointers to nodes that
    // are already back in the pool.
    for (CCfg* child : std::exchange(m_children, {})) ReleaseGUICfg(child);
    return TRUE;
}

void CCfg::WriteBinderLog(const char* text) {
    WriteLog(0, "[XML_BINDER_LOG]%s ", text);
}

std::string CCfg::GetCfgInfo(const CCfg* node) {
    if (!node) return {};
    return platform::Format("%s,%s,%s,%s", node->GetKey().c_str(), node->GetType().c_str(), node->GetCaption().c_str(),
                            node->GetRes().c_str());
}

BOOL CCfg::Copy(const std::string& text, std::string& out) {
    out = text;
    return TRUE;
}
