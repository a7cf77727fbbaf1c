/*
 * Gives out the addresses and ids of the online services, most of them taken from the settings on
 * each call, so a changed setting shows in the next answer. Page getters with a host prefer a
 * whole configured URL and otherwise join host and fixed path: PageUrl for finished URLs,
 * PageTemplate for those with placeholders still to fill. The one shared object is a LobbyDataEx,
 * so its overrides answer even through a LobbyData pointer.
 */
#include "Platform/LobbyData.h"

#include <utility>

#include "Platform/ServiceSettings.h"

using platform::PageTemplate;
using platform::PageUrl;
using platform::Settings;

namespace {

// The game-information and announcement servers do not listen on the web's port.
std::string WithInfoPort(const std::string& host) {
    // A colon means that a port is given, unless the text ends in "]" as a bare IPv6 address does:
    // "[::1]" becomes "[::1]:5002", while "[::1]:80" stays as it is.
    const bool hasPort = host.find(':') != host.npos && !host.ends_with(']');
    return hasPort ? host : host + ":5002";
}

}  // namespace

std::string platform::PageUrl(const std::string& configured, const std::string& host, const char* path) {
    return configured.empty() ? "http://" + host + path : configured;
}

std::string platform::PageTemplate(const std::string& configured, const std::string& host, const char* path) {
    std::string escaped;
    // Doubles each "%" of the host, so "a%b" becomes "a%%b". A configured URL is not escaped,
    // because its placeholders must keep working.
    for (const char c : host) escaped.append(c == '%' ? 2 : 1, c);
    return PageUrl(configured, escaped, path);
}

LobbyDataEx* LobbyData::sharedLobbyData() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* const shared = new LobbyDataEx;
    return shared;
}

bool LobbyData::Answer(std::string& out, std::string value) {
    out = std::move(value);
    return true;
}

bool LobbyData::GetDefLoginIP(std::string& out) {
    return Answer(out, Settings().lobbyHost);
}

bool LobbyData::GetDefLoginPort(std::string& out) {
    return Answer(out, std::to_string(Settings().lobbyPort));
}

bool LobbyData::GetGameInfoURL(std::string& out) {
    return Answer(out, PageTemplate(Settings().gameInfoUrl, WithInfoPort(Settings().gameInfoHost),
                                    "/Chess/lurop_login.asp?IMEI=%s&m=%s&v=%s&type=%s&cv=%s&gametype=%d&dataacq=%s"));
}

bool LobbyData::GetRoomInfoURL(std::string& out) {
    return Answer(out, PageTemplate(Settings().roomCountUrl, Settings().roomCountHost,
                                    "/getRoomCount.php?&treeid=33&nodeid=3070"));
}

bool LobbyData::GetRegisterURL(std::string& out, int& kind) {
    kind = Settings().registerMode;
    return Answer(out, Settings().registerUrl);
}

// Empty while the service has no URL. The answer is true even then, so a caller has to look at the
// text.
bool LobbyData::GetDailyPresentURL(std::string& out) {
    return Answer(out, Settings().dailyPresentUrl);
}

bool LobbyData::GetGameVersion(unsigned long& out) {
    out = 120110329;
    return true;
}

bool LobbyDataEx::GetRoomInfoURL(std::string& out) {
    return Answer(
        out, PageTemplate(Settings().roomCountUrl, Settings().roomCountHost, "/getRoomCount.php?treeid=%s&nodeid=%s"));
}

bool LobbyDataEx::GetProductsListURL(std::string& out) {
    return Answer(out, PageUrl(Settings().storeUrl, Settings().storeHost, "/index.php?m=ipad&c=android"));
}

bool LobbyDataEx::GetFillUpURL(std::string& out) {
    return Answer(out,
                  PageTemplate(Settings().fillUpUrl, Settings().fillUpHost,
                               "/registerV2/IpadReg.ashx?areaid=%s&ptid=%s&ptnumid=%s&ssid=%s&username=%s&sex=%s"));
}

bool LobbyDataEx::GetAnnounceURL(std::string& out) {
    return Answer(
        out, PageTemplate(Settings().announceUrl, WithInfoPort(Settings().announceHost), "/2.0jk/gonggao.asp?cid=%d"));
}

bool LobbyDataEx::GetGameVersion(unsigned long& out) {
    out = 120110718;
    return true;
}

bool LobbyDataEx::GetRegisterURL(std::string& out) {
    return Answer(out, PageUrl(Settings().registerPageUrl, Settings().registerPageHost,
                               "/PTNew/phone_default.aspx?from=22&zone=web"));
}
