/*
 * Cuts a reply into entries, and each entry into head, info and end. SplitAnnouncement lets
 * TakeEntry consume the text piece by piece, and passes the pieces that are not empty to
 * ParseEntry.
 */
#include "Screens/MainMenu/Announcement.h"

#include "Platform/Text.h"

namespace {

constexpr std::size_t kSkippedBytes = 3;
constexpr std::string_view kSeparator = "|,,|";

// Takes the first entry off the text. A "|" that starts no separator makes all the rest one entry.
std::string_view TakeEntry(std::string_view& rest) {
    const std::size_t bar = rest.find('|');
    const bool separates = bar != rest.npos && rest.substr(bar).starts_with(kSeparator);
    const std::string_view entry = separates ? rest.substr(0, bar) : rest;
    // Text that is not empty loses at least the four separator bytes or all that is left, so the
    // caller's loop ends.
    rest.remove_prefix(entry.size() + (separates ? kSeparator.size() : 0));
    return entry;
}

// "h#a;b&e" gives head "h", info "a\n b" and end "e". Without a "#" the whole text is info, and an
// "&" stays in it.
MainAnInfo ParseEntry(std::string_view text) {
    MainAnInfo entry;
    if (const std::size_t hash = text.find('#'); hash != text.npos) {
        entry.head = text.substr(0, hash);
        text.remove_prefix(hash + 1);
        if (const std::size_t ampersand = text.find('&'); ampersand != text.npos) {
            entry.end = text.substr(ampersand + 1);
            text = text.substr(0, ampersand);
        }
    }
    entry.info = text;
    Replace(entry.info, ";", "\n ");
    return entry;
}

}  // namespace

std::vector<MainAnInfo> SplitAnnouncement(std::string_view reply) {
    std::vector<MainAnInfo> entries;
    reply.remove_prefix(std::min(kSkippedBytes, reply.size()));
    while (!reply.empty()) {
        if (const std::string_view entry = TakeEntry(reply); !entry.empty()) entries.push_back(ParseEntry(entry));
    }
    return entries;
}

std::string Replace(std::string& text, const char* from, const char* to) {
    const std::string_view old = platform::TextOf(from);
    const std::string_view fresh = platform::TextOf(to);
    if (old.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the old text is
    // not replaced again.
    for (std::size_t at = text.find(old); at != text.npos; at = text.find(old, at + fresh.size())) {
        text.replace(at, old.size(), fresh);
    }
    return text;
}
