// The ready-made phrases of the table's chat. On the wire a phrase is its position in the list.
#pragma once

#include <string>
#include <vector>

struct Talk {
    static bool cmp(const Talk& a, const Talk& b) { return a.indexid < b.indexid; }

    int indexid = 0;
    std::string Text;
    // The sounds for a man and for a woman.
    std::string talkm;
    std::string talkw;
};

// The phrases of "TalkList.xml" by ascending indexid; none when it cannot be read.
std::vector<Talk> LoadTalkList();
