/*
 * Tests how a JSON text becomes the service settings. The first test applies faulty texts to an
 * object of its own. The second changes the settings that the whole process shares, reads them
 * back through the lobby's addresses, and must restore the defaults at its end.
 */
#include <gmock/gmock.h>

#include "Platform/LobbyData.h"
#include "Platform/ServiceSettings.h"
#include "Platform/UrlCoding.h"

namespace {

using platform::ApplySettings;

TEST(Settings, FaultNamesItsKeyAndChangesNothing) {
    // The first case puts a good host before a key of 2 bytes instead of 32, so a host applied too
    // early would show in the last check.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gameInfoHost": "x", "packetKey": "00ff"})", "\"packetKey\" must be 32 bytes"},
        {R"({"lobbyCheckText": "four"})", "\"lobbyCheckText\" must be a text of 5 bytes"},
        {R"({"storeSigningText": ""})", "24 bytes"},
        {R"({"registerCheckSigningText": ""})", "18 bytes"},
        {R"({"registerSigningText": ""})", "22 bytes"},
        {R"({"presentSigningText": ""})", "18 bytes"},
        {R"({"lobbyPort": "4008"})", "\"lobbyPort\" must be a number"},
        {R"({"storeUrl": "ftp://x"})", "\"storeUrl\" must be an http"},
        {R"({"lobyHost": "x"})", "\"lobyHost\" is not a setting"},
        {"{\n\"lobbyHost\" 1}", "not a JSON object (Line 2"},
        {"[]", "not a JSON object"},
    };
    for (const auto& [json, fault] : cases) {
        platform::ServiceSettings settings;
        // No fault becomes an empty text, which contains none of the expected ones and so fails.
        EXPECT_THAT(ApplySettings(json, settings).value_or(""), testing::HasSubstr(fault));
        EXPECT_EQ(settings.gameInfoHost, "127.0.0.1");
    }
}

TEST(Settings, ReachTheLobbyDefaults) {
    ASSERT_FALSE(ApplySettings(R"({"announceHost": "a%d", "roomCountHost": "b:81", "registerMode": 2,
                                   "registerUrl": "https://c/", "packetIv": "ff0102030405060708090a0b0c0d0e0F"})",
                               platform::Settings()));
    LobbyDataEx& lobby = *LobbyData::sharedLobbyData();
    std::string url;
    lobby.GetAnnounceURL(url);
    // A host without a port gets 5002, while "b:81" keeps its own. The %d in the host and the %s
    // given as an argument must stay as plain text.
    EXPECT_EQ(platform::FillUrlTemplate(url, {"1015"}), "http://a%d:5002/2.0jk/gonggao.asp?cid=1015");
    lobby.GetRoomInfoURL(url);
    EXPECT_EQ(platform::FillUrlTemplate(url, {"%s", "2"}), "http://b:81/getRoomCount.php?treeid=%s&nodeid=2");
    int kind = 0;
    lobby.GetRegisterURL(url, kind);
    EXPECT_EQ(url, "https://c/");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(platform::Settings().packetIv.front(), 0xFF);
    platform::Settings() = {};
}

}  // namespace
