/*
 * Reads the chat phrases from an XML file, one for each talklist element, and sorts them by
 * indexid.
 */
#include "TableClient/Host/Talk.h"

#include <tinyxml.h>

#include <algorithm>

#include "Engine/System/Files.h"
#include "Library/GUI/Resources/CPXML.h"

std::vector<Talk> LoadTalkList() {
    constexpr const char* kFile = "TalkList.xml";
    TiXmlDocument document;
    if (!ParseXml(engine::files::Read(kFile).value_or(""), document, kFile)) return {};
    const TiXmlElement* root = document.RootElement();

    std::vector<Talk> talks;
    const CPXML xml;
    for (const auto* item = root->FirstChildElement("talklist"); item; item = item->NextSiblingElement("talklist")) {
        Talk talk;
        // A phrase without an indexid takes that of the one before, so 5, none, 7 reads as 5, 5,
        // 7.
        xml.GetAttribute(item, "indexid", talk.indexid, talks.empty() ? 0 : talks.back().indexid);
        xml.GetAttribute(item, "Text", talk.Text, "");
        xml.GetAttribute(item, "talkm", talk.talkm, "");
        xml.GetAttribute(item, "talkw", talk.talkw, "");
        talks.push_back(std::move(talk));
    }
    // Stable, so phrases with the same indexid keep the file's order and thus their positions on
    // the wire.
    std::ranges::stable_sort(talks, Talk::cmp);
    return talks;
}
