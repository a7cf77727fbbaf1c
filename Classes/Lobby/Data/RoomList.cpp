#include "Lobby/Data/RoomList.h"

#include <tinyxml.h>

#include <span>

#include "CardRules/BaseFunc.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "Platform/XmlNesting.h"

namespace {

using platform::TextOf;

// Whether the list keeps to its bounds of size, tags and attributes, in all and for its size. Every attribute has its
// "=" and every element, comment or declaration its "<", and neither is counted short: one inside a value or a comment
// costs the reader no more than any other byte and counts all the same. A text between tags is a node too, one at most
// before each tag, which is why a tag counts twice. One pass over the bytes, before anything is parsed.
bool KeepsToItsBounds(std::string_view xml) {
    if (xml.size() > RoomList::kLargestList) return false;
    std::size_t tags = 0, attributes = 0;
    for (const char c : xml) {
        tags += c == '<';
        attributes += c == '=';
    }
    return tags <= RoomList::kMostTags && attributes <= RoomList::kMostAttributes &&
           2 * tags + attributes <= RoomList::kCountsOfAnyList + xml.size() / RoomList::kBytesOfACount;
}

const TiXmlElement* ReadRoot(std::string_view xml, TiXmlDocument& document) {
    if (!KeepsToItsBounds(xml)) return nullptr;
    // As UTF-8, the first byte of a Chinese character could swallow the quote that follows it.
    const std::string text(xml);
    const auto parse = [&] { document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY); };
    if (!platform::ParseModestXml(text, platform::XmlBytes::Legacy, "room list", parse,
                                  RoomList::kMostAttributesOfAnElement, RoomList::kDeepestNesting)) {
        return nullptr;
    }
    return document.Error() ? nullptr : document.RootElement();
}

std::optional<std::string> OptionalAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string Attribute(const TiXmlElement& element, const char* name) {
    return std::string(TextOf(element.Attribute(name)));
}

std::string SignUpUrl(const std::string& config) {
    constexpr std::string_view kKey = "popupurl=";
    constexpr std::string_view kTail = "[NUMBERID]";
    std::vector<std::string> items;
    CBaseFunc::stovs(config, ";", items);
    for (const std::string& item : items) {
        if (item.starts_with(kKey) && item.ends_with(kTail)) {
            return item.substr(kKey.size(), item.size() - kKey.size() - kTail.size()) + "%s";
        }
    }
    return {};
}

// Every text of the rooms that is shown or kept in UTF-8: each room's caption, then the value of each of its
// attributes.
std::vector<std::string_view> ChineseTexts(std::span<const TiXmlElement* const> rooms) {
    std::vector<std::string_view> texts;
    for (const TiXmlElement* room : rooms) {
        texts.push_back(TextOf(room->Attribute("caption")));
        for (const TiXmlAttribute* each = room->FirstAttribute(); each; each = each->Next()) {
            texts.push_back(TextOf(each->Value()));
        }
    }
    return texts;
}

// Takes the room's converted texts from `utf8`, in the order that ChineseTexts gave them.
void AddRoom(const TiXmlElement& room, std::vector<std::string>::iterator& utf8, RoomList& list) {
    list.names.push_back(std::move(*utf8++));
    list.maxPlayers.push_back(Attribute(room, "maxplayers"));
    list.playType = CBaseFunc::ston(Attribute(room, "playtype"));
    list.signUpUrls.push_back(SignUpUrl(Attribute(room, "config")));

    RoomList::Attributes attributes;
    for (const TiXmlAttribute* each = room.FirstAttribute(); each; each = each->Next()) {
        attributes[each->Name()] = std::move(*utf8++);
    }
    if (!attributes.empty()) list.attributes.push_back(std::move(attributes));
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

    // One trip through Java for the whole list: a trip for each text made a list of many bare rooms read slowly.
    std::vector<std::string> utf8 = platform::ToUtf8(ChineseTexts(rooms));
    auto next = utf8.begin();
    list.names.reserve(rooms.size());
    list.maxPlayers.reserve(rooms.size());
    list.signUpUrls.reserve(rooms.size());
    for (const TiXmlElement* room : rooms) AddRoom(*room, next, list);
    return list;
}
