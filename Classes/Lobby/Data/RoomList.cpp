#include "Lobby/Data/RoomList.h"

#include <tinyxml.h>

#include <algorithm>

#include "CardRules/BaseFunc.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "Platform/XmlNesting.h"

namespace {

using platform::TextOf;

const TiXmlElement* ReadRoot(std::string_view xml, TiXmlDocument& document) {
    if (std::ranges::count(xml, '=') > RoomList::kMostAttributes) return nullptr;
    // As UTF-8, the first byte of a Chinese character could swallow the quote that follows it.
    const std::string text(xml);
    const auto parse = [&] { document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY); };
    if (!platform::ParseModestXml(text, platform::XmlBytes::Legacy, "room list", parse,
                                  RoomList::kMostAttributesOfAnElement)) {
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

void AddRoom(const TiXmlElement& room, RoomList& list) {
    list.names.push_back(platform::ToUtf8(Attribute(room, "caption")));
    list.maxPlayers.push_back(Attribute(room, "maxplayers"));
    list.playType = CBaseFunc::ston(Attribute(room, "playtype"));
    list.signUpUrls.push_back(SignUpUrl(Attribute(room, "config")));

    RoomList::Attributes attributes;
    for (const TiXmlAttribute* each = room.FirstAttribute(); each; each = each->Next()) {
        attributes[each->Name()] = platform::ToUtf8(each->Value());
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
    for (const TiXmlElement* game = root->FirstChildElement(); game; game = game->NextSiblingElement()) {
        if (OptionalAttribute(*game, "keyword") != keyword) continue;
        list.hasGame = true;
        list.treeId = OptionalAttribute(*game, "treeid");
        list.nodeId = OptionalAttribute(*game, "nodeid");
        const TiXmlElement* room = game->FirstChildElement();
        if (!room) break;
        for (; room; room = room->NextSiblingElement()) AddRoom(*room, list);
    }
    return list;
}
