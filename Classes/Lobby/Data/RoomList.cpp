#include "Lobby/Data/RoomList.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "Engine/System/Log.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "Platform/XmlNesting.h"

namespace {

using platform::TextOf;

const TiXmlElement* ReadRoot(std::string_view xml, TiXmlDocument& document) {
    if (xml.size() > RoomList::kLargestList) return nullptr;
    // As UTF-8, the first byte of a Chinese character could swallow the quote that follows it.
    const std::string text(xml);
    const auto parse = [&] { document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY); };
    const platform::XmlLimits limits = {.mostAttributesOfAnElement = RoomList::kMostAttributesOfAnElement,
                                        .deepest = RoomList::kDeepestNesting,
                                        .mostElements = RoomList::kMostElements,
                                        .mostCounts = RoomList::kMostCounts,
                                        .comparisonsOfACount = RoomList::kComparisonsOfACount};
    if (!platform::ParseModestXml(text, platform::XmlBytes::Legacy, "room list", parse, limits)) return nullptr;
    return document.Error() ? nullptr : document.RootElement();
}

std::optional<std::string> OptionalAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The address of the sign-up page that the first such item of the room's config names, between semicolons, ending
// in "%s" for the numeric id; empty when no item names one.
std::string SignUpUrl(std::string_view config) {
    constexpr std::string_view kKey = "popupurl=";
    constexpr std::string_view kTail = "[NUMBERID]";
    for (std::size_t from = 0; from < config.size();) {
        const std::size_t end = std::min(config.find(';', from), config.size());
        const std::string_view item = config.substr(from, end - from);
        if (item.size() >= kKey.size() + kTail.size() && item.starts_with(kKey) && item.ends_with(kTail)) {
            return std::string(item.substr(kKey.size(), item.size() - kKey.size() - kTail.size())) + "%s";
        }
        from = end + 1;
    }
    return {};
}

// Takes the room's converted texts from `utf8`, one for each of its attributes in order. The room's name is its
// caption as converted.
void AddRoom(const TiXmlElement& room, std::vector<std::string>::iterator& utf8, RoomList& list) {
    list.maxPlayers.emplace_back(TextOf(room.Attribute("maxplayers")));
    const char* playType = room.Attribute("playtype");
    list.playType = playType ? static_cast<int>(std::strtol(playType, nullptr, 10)) : 0;
    list.signUpUrls.push_back(SignUpUrl(TextOf(room.Attribute("config"))));

    std::string name;
    RoomList::Attributes attributes;
    for (const TiXmlAttribute* each = room.FirstAttribute(); each; each = each->Next(), ++utf8) {
        if (std::string_view(each->Name()) == "caption") name = *utf8;
        attributes.try_emplace(each->Name(), std::move(*utf8));
    }
    list.names.push_back(std::move(name));
    if (!attributes.empty()) list.attributes.push_back(std::move(attributes));
}

// The value of each attribute of the rooms, the captions among them, goes through Java a batch of rooms at a time:
// a trip for each text made a list of many rooms read slowly, and one for the whole list held its texts twice over.
void AddRooms(std::span<const TiXmlElement* const> rooms, RoomList& list) {
    std::vector<std::string_view> texts;
    for (auto first = rooms.begin(); first != rooms.end();) {
        texts.clear();
        std::size_t bytes = 0;
        auto last = first;
        for (; last != rooms.end() && bytes < kBytesOfATrip; ++last) {
            for (const TiXmlAttribute* each = (*last)->FirstAttribute(); each; each = each->Next()) {
                texts.push_back(TextOf(each->Value()));
                bytes += texts.back().size() + 1;
            }
        }
        std::vector<std::string> utf8 = platform::ToUtf8(texts);
        auto next = utf8.begin();
        for (; first != last; ++first) AddRoom(**first, next, list);
    }
}

}  // namespace

bool RoomList::IsReadable(std::string_view xml) {
    TiXmlDocument document;
    return ReadRoot(xml, document) != nullptr;
}

std::optional<RoomList> RoomList::Parse(std::string_view xml, std::string_view keyword) {
    TiXmlDocument document;
    const TiXmlElement* root = ReadRoot(xml, document);
    if (!root) return std::nullopt;

    RoomList list;
    std::vector<const TiXmlElement*> rooms;
    for (const TiXmlElement* game = root->FirstChildElement(); game; game = game->NextSiblingElement()) {
        if (OptionalAttribute(*game, "keyword") != keyword) continue;
        list.hasGame = true;
        list.treeId = OptionalAttribute(*game, "treeid");
        list.nodeId = OptionalAttribute(*game, "nodeid");
        const TiXmlElement* room = game->FirstChildElement();
        if (!room) break;
        for (; room; room = room->NextSiblingElement()) rooms.push_back(room);
    }
    if (rooms.size() > static_cast<std::size_t>(kMostRooms)) {
        engine::LogError("[room list] Refused: it gives our game %zu rooms, more than the %d that the site shows",
                         rooms.size(), kMostRooms);
        return std::nullopt;
    }

    list.names.reserve(rooms.size());
    list.maxPlayers.reserve(rooms.size());
    list.signUpUrls.reserve(rooms.size());
    list.attributes.reserve(rooms.size());
    AddRooms(rooms, list);
    return list;
}
