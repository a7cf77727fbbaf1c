/*
 * Fills maps from resource keys to file paths and parsed animations, then answers lookups from
 * them. An index file is read in one pass: groups record paths, animations wait in a pending map,
 * and whatever is still waiting at the end is loaded from its own file. Textures are fetched from
 * the engine when asked for, while animations are parsed at once. The lookups share one helper
 * that logs an unknown key, and a set of past messages keeps each from being logged twice.
 */
#include "Library/GUI/Resources/CResMgr.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Engine/Audio/Audio.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Platform/Text.h"

using platform::TextOf;

namespace {

// False for a file that is missing, malformed or without an element.
bool LoadXml(const char* file, TiXmlDocument& document) {
    // An unreadable file becomes empty text, which has no root element and so fails like a
    // malformed one.
    return ParseXml(engine::files::Read(TextOf(file)).value_or(""), document, TextOf(file));
}

AniFrame ReadFrame(const TiXmlElement& element, POINT shift) {
    AniFrame frame;
    frame.textureKey = TextOf(element.Attribute("texresname"));
    CResMgr::convertToRect(element.Attribute("texrange"), frame.textureRange);
    frame.alpha = ParseInteger(element.Attribute("alpha"));
    CResMgr::convertToPoint(element.Attribute("offset"), frame.offset);
    // The shift is added even when the frame has no offset of its own. With a shift of 5,3 an
    // offset of "2,0" becomes 7,3.
    frame.offset = {frame.offset.x + shift.x, frame.offset.y + shift.y};
    frame.waitTime = ParseInteger(element.Attribute("waittime"));
    // Read only when present, because ParseReal gives 0 for null and would replace the default
    // scale of 1.
    if (const char* scale = element.Attribute("scalex")) frame.scaleX = ParseReal(scale);
    if (const char* scale = element.Attribute("scaley")) frame.scaleY = ParseReal(scale);
    frame.effectKey = TextOf(element.Attribute("effect"));
    return frame;
}

// Compares whole path parts, so "a..b" passes, while "a/../b" is refused although it would end up
// inside.
bool StaysInFolder(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace

CResMgr* CResMgr::instance() {
    static CResMgr registry;
    return &registry;
}

BOOL CResMgr::parseXML(const char* file) {
    TiXmlDocument index;
    if (!LoadXml(file, index)) {
        ReportMissing("index file", TextOf(file));
        return parseAllAnimate();
    }
    // The index may hold several top-level elements, so the walk starts at the root and goes on
    // through its siblings.
    for (const TiXmlElement* element = index.RootElement(); element; element = element->NextSiblingElement()) {
        const char* name = element->Attribute("name");
        if (!name) continue;
        // A top-level element named like an animation declared earlier in the same index is that
        // animation itself. After a group "Game" declares "walk", an element "Game.walk" is parsed
        // in place. Extracting the entry keeps parseAllAnimate from opening its file as well. The
        // group has to come first, or the element is taken for a group.
        if (auto declared = m_pendingAnimations.extract(name)) {
            m_animations[name] = std::move(*parseAnimate(element));
            // Inserting does not overwrite, so a path recorded for this key earlier stays.
            m_animationFiles.insert(std::move(declared));
        } else {
            ReadGroup(name, *element);
        }
    }
    return parseAllAnimate();
}

void CResMgr::ReadGroup(const std::string& name, const TiXmlElement& group) {
    for (const TiXmlElement* entry = group.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* resName = entry->Attribute("resname");
        const char* file = entry->Attribute("filename");
        if (!resName || !file) continue;

        const std::string_view kind = entry->Value();
        const std::string key = name + '.' + resName;
        // The tag decides the map, and other tags are ignored. try_emplace keeps the first file
        // declared for a key.
        if (kind == "texture") m_textureFiles.try_emplace(key, file);
        if (kind == "animate") m_pendingAnimations.try_emplace(key, file);
        if (kind == "effect") m_soundFiles.try_emplace(key, file);
    }
}

BOOL CResMgr::parseAllAnimate() {
    for (const auto& [key, file] : m_pendingAnimations) {
        // A file that fails to load leaves an animation already held under the key in place. The
        // path is recorded either way, so getAniPath can know a key that getAnimate does not.
        parseAnimate(key.c_str(), file.c_str());
        m_animationFiles.try_emplace(key, file);
    }
    m_pendingAnimations.clear();
    return TRUE;
}

BOOL CResMgr::parseAnimate(const char* key, const char* file) {
    TiXmlDocument document;
    if (!LoadXml(file, document)) {
        ReportMissing("animation file", TextOf(file));
    } else if (key) {
        // LoadXml has ensured a root element, so the result is not null. Replacing the value keeps
        // the Animate at its address but destroys its old frames, so AniFrame pointers taken
        // before a reload dangle.
        m_animations[key] = std::move(*parseAnimate(document.RootElement()));
    }
    return TRUE;
}

std::unique_ptr<Animate> CResMgr::parseAnimate(const TiXmlElement* element) {
    if (!element) return nullptr;
    auto animation = std::make_unique<Animate>();
    convertToSize(element->Attribute("size"), animation->size);
    convertToPoint(element->Attribute("shift"), animation->shift);
    // Each child element counts as a frame, whatever its tag.
    for (const TiXmlElement* frame = element->FirstChildElement(); frame; frame = frame->NextSiblingElement()) {
        animation->frames.push_back(ReadFrame(*frame, animation->shift));
    }
    // A side that is missing or 0 is taken from the first frame, each on its own: "0,40" with a
    // first frame 32 wide gives 32 by 40.
    if (!animation->frames.empty()) {
        const RECT& first = animation->frames.front().textureRange;
        if (animation->size.cx == 0) animation->size.cx = first.Width();
        if (animation->size.cy == 0) animation->size.cy = first.Height();
    }
    return animation;
}

// Pointers to the animation or its frames are invalid afterwards. Its path stays known to
// getAniPath.
BOOL CResMgr::releaseAnimate(const char* key) {
    return key && m_animations.erase(key) > 0;
}

// The answer tells whether sounds are declared, not whether they loaded.
BOOL CResMgr::preloadSound() {
    for (const auto& [key, file] : m_soundFiles) engine::audio::PreloadEffect(file);
    return !m_soundFiles.empty();
}

void CResMgr::ReportMissing(std::string_view kind, std::string_view name) {
    std::string line(kMissingResource);
    line.append(kind).append(" \"").append(name).append("\"");
    // The whole line is the key of the set, so the same name can still be logged once under
    // another kind.
    if (m_reported.insert(line).second) engine::LogError("%s", line.c_str());
}

// Map entries do not move when others are added, so the pointer holds until its own entry is
// erased.
template <class T>
T* CResMgr::Find(ByKey<T>& entries, const char* key, std::string_view kind) {
    const std::string_view name = TextOf(key);
    if (name.empty()) return nullptr;
    if (const auto found = entries.find(name); found != entries.end()) return &found->second;
    ReportMissing(kind, name);
    return nullptr;
}

// Paths are neither replaced nor erased once recorded, so the text lasts as long as the registry.
const char* CResMgr::FindFile(ByKey<std::string>& files, const char* key, std::string_view kind) {
    const std::string* file = Find(files, key, kind);
    return file ? file->c_str() : nullptr;
}

const char* CResMgr::getTexPath(const char* key) {
    return FindFile(m_textureFiles, key, "texture");
}

const char* CResMgr::getSndPath(const char* key) {
    return FindFile(m_soundFiles, key, "sound");
}

const char* CResMgr::getAniPath(const char* key) {
    return FindFile(m_animationFiles, key, "animation");
}

Animate* CResMgr::getAnimate(const char* key) {
    return Find(m_animations, key, "animation");
}

bool CResMgr::hasAnimate(const char* key) const {
    return m_animations.contains(TextOf(key));
}

// An index past the end gives null without a log entry; only the unknown key is reported.
AniFrame* CResMgr::getAniFrame(const char* key, UINT index) {
    Animate* animation = getAnimate(key);
    return animation && index < animation->frames.size() ? &animation->frames[index] : nullptr;
}

const char* CResMgr::getAniFrameTexPath(const char* key, UINT index) {
    const AniFrame* frame = getAniFrame(key, index);
    return frame ? frame->textureKey.c_str() : nullptr;
}

// Two failures are told apart in the log: an unknown key as "texture", a file that does not load
// as "picture file".
engine::Texture* CResMgr::getTexture(const char* key) {
    const char* file = getTexPath(key);
    if (!file) return nullptr;
    engine::Texture* texture = engine::textures::Load(file);
    if (!texture) ReportMissing("picture file", file);
    return texture;
}

// The name comes from a server's product key.
engine::Texture* CResMgr::getTextureFromPath(const char* path) {
    // The emptiness test must come first, since a filesystem path cannot be built from null.
    if (TextOf(path).empty() || !StaysInFolder(path)) return nullptr;
    return engine::textures::LoadStored(path);
}

BOOL CResMgr::convertToPoint(const char* text, tagPOINT& point) {
    // PointStruct would accept "12" as 12,0, so text without a comma is turned away here and the
    // output stays untouched.
    if (!text || !std::strchr(text, ',')) return FALSE;
    point = PointStruct(text);
    return TRUE;
}

BOOL CResMgr::convertToSize(const char* text, tagSIZE& size) {
    tagPOINT pair;
    if (!convertToPoint(text, pair)) return FALSE;
    size = {pair.x, pair.y};
    return TRUE;
}

// Turns a corner and a size into edges: "10,20,30,40" gives left 10, top 20, right 40, bottom 60.
// An empty x or y refuses the whole text, while an empty width or height reads as 0.
BOOL CResMgr::convertToRect(const char* text, tagRECT& rect) {
    const char* first = text ? std::strchr(text, ',') : nullptr;
    const char* second = first ? std::strchr(first + 1, ',') : nullptr;
    if (!second || first == text || second == first + 1) return FALSE;

    const tagPOINT corner = PointStruct(text);
    tagSIZE size;
    convertToSize(second + 1, size);
    rect = {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
    return TRUE;
}

// The second and third parameters are ignored.
const char* GetFullPath(const char* name, const char*, UINT) {
    static std::string path;
    path = engine::files::FullPath(TextOf(name)).native();
    return path.c_str();
}
