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

    // The XML reader recurses into every element, walks up to the document from each, compares each attribute with
    // every one before it in the same element, and makes an object for each node and each attribute, however few
    // bytes spell it: a hostile list could overflow the stack or stall the game. So a list is bounded in its size, its
    // nesting, the attributes of an element, its elements and its counts (nodes and attributes, and the compares of
    // attribute names), each in all and each from what a real list needs. The slowest list let through reads in less
    // than three times the time of an ordinary list of the largest size, however few bytes it spends on each count.

    // The largest file that the lobby downloads: the most rooms, of seven attributes and some 110 bytes each, with
    // room to spare.
    static constexpr std::size_t kLargestList = 4'500'000;
    // A list nests three levels, the list, its games and their rooms, with one to spare for anything a room holds.
    static constexpr int kDeepestNesting = 4;
    // A room carries seven attributes, and lobbies add more to their rooms over the years.
    static constexpr int kMostAttributesOfAnElement = 64;
    // A room names its id, address, port and caption, and a game its keyword, tree and node: even with empty values
    // and one-letter tags, as in <r id='' ip='' port='' caption=''/>, that takes more than this many bytes.
    static constexpr std::size_t kSmallestElement = 30;
    static constexpr std::size_t kMostElements = kLargestList / kSmallestElement;
    // The most rooms that one game lists, all of which the site screen shows; a list that gives our game more is
    // refused. The other games' rooms are bounded only as elements.
    static constexpr int kMostRooms = 40'000;
    // An attribute of a real list holds a name and a value, as ' a="1"' does in six bytes, and a real list spends
    // more than that on each of its counts, elements too. The compares of a room's attribute names are charged to
    // its counts as well, one count for every 64, so that a list of the widest rooms reads within the same budget: a
    // room of seven attributes makes 21 of them, and one of sixty-four 2,016, some 31 counts more. A room that a lobby
    // has grown to sixty-four attributes, their names words of four letters and their values of one character beside
    // its id, address, port and caption, still spends more than six bytes on each of its counts. White space between
    // the tags makes no node.
    static constexpr std::size_t kBytesOfACount = 6;
    static constexpr std::size_t kMostCounts = kLargestList / kBytesOfACount;
    static constexpr std::size_t kComparisonsOfACount = 64;

    // Nothing when the text is not such a file, or gives the game of that keyword more than the most rooms. Without
    // a game of that keyword the list is empty.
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
