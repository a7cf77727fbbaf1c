// The announcement service's reply: three bytes that are skipped, then entries "head#info&end" joined by "|,,|".
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MainAnInfo {
    std::string head;
    std::string info;
    std::string end;

    bool operator==(const MainAnInfo&) const = default;
};

std::vector<MainAnInfo> SplitAnnouncement(std::string_view reply);

// Replaces every `from` in the text, and returns a copy of the result.
std::string Replace(std::string& text, const char* from, const char* to);
