// One game's rooms, as read from the lobby's room-list file: XML in the Chinese charset whose root holds the games,
// each of which holds its rooms.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RoomList {
    using Attributes = std::map<std::string, std::string>;

    // The XML reader recurses into every element, walks up to the document from each, and compares each attribute
    // with every one before it in the same element, so a hostile list could overflow the stack or stall the game. A
    // room carries seven attributes, and a list nests three levels (the list, its games, their rooms) with one to
    // spare for anything a room holds. No more rooms are listed than have attributes, so the tags are bounded as the
    // attributes are: a room of seven takes one tag, or two with its end tag. Bounding the attributes in each element
    // and in the whole list, the tags, the nesting and the size bounds the time.
    static constexpr int kMostAttributesOfAnElement = 16;
    static constexpr int kMostAttributes = 30000;
    static constexpr int kMostTags = kMostAttributes;
    static constexpr int kDeepestNesting = 4;
    // The largest file that the lobby downloads.
    static constexpr std::size_t kLargestList = 1'200'000;
    // Each node and each attribute costs the reader, and the rooms' conversion, far more than a byte does, and about
    // as much as one another, however few bytes spell it: a list pays for them in bytes. A tag counts twice, for its
    // element and for the text that may follow it, an attribute once, and each count beyond the first few, which any
    // list may spend, takes this many bytes of the list. A real room spends ten bytes or more on each count, and the
    // densest list let through reads, per byte, about one and a half times as slowly as an ordinary one.
    static constexpr std::size_t kBytesOfACount = 8;
    static constexpr std::size_t kCountsOfAnyList = 64;

    // Nothing when the text is not such a file. Without a game of that keyword the list is empty.
    static std::optional<RoomList> Parse(std::string_view xml, std::string_view keyword);

    // Whether the text is XML at all, of a size that is safe to read.
    static bool IsReadable(std::string_view xml);

    bool hasGame = false;
    std::optional<std::string> treeId;
    std::optional<std::string> nodeId;
    // That of the last room.
    std::optional<int> playType;

    // One entry for each room, in UTF-8.
    std::vector<std::string> names;
    std::vector<std::string> maxPlayers;
    // The address of the room's sign card, ending in "%s" for the numeric id; empty when it needs no sign-up.
    std::vector<std::string> signUpUrls;
    // A room without any attribute has no entry here.
    std::vector<Attributes> attributes;
};
