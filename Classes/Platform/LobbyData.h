// The defaults of the online services. LobbyData holds those of the family of games, LobbyDataEx those of this one.
// Every getter answers true. Those marked as templates are filled with platform::FillUrlTemplate.
#pragma once

#include <string>

class LobbyDataEx;

class LobbyData {
public:
    static LobbyDataEx* sharedLobbyData();

    virtual ~LobbyData() = default;

    virtual bool GetDefLoginIP(std::string& out);
    virtual bool GetDefLoginPort(std::string& out);
    virtual bool GetDefKeyword(std::string&) { return true; }
    virtual bool GetDefAreaID(std::string&) { return true; }
    virtual bool GetDefAreaTypeID(std::string&) { return true; }
    virtual bool GetGameInfoURL(std::string& out);  // template
    virtual bool GetRoomInfoURL(std::string& out);  // template
    virtual bool GetProductsListURL(std::string& out) { return Answer(out, ""); }
    virtual bool GetFillUpURL(std::string& out) { return Answer(out, ""); }  // template
    // `kind`: 0 the game's own form, which posts to `out`; 2 `out` in the browser; otherwise `out` in a web view.
    virtual bool GetRegisterURL(std::string& out, int& kind);
    virtual bool GetAnnounceURL(std::string& out) { return Answer(out, ""); }  // template
    virtual bool GetDailyPresentURL(std::string& out);
    // `out` is the brand id of anonymous players.
    virtual bool GetCanAnonyLogin(std::string& out) { return Answer(out, "3"); }
    virtual bool GetGameType(std::string&) { return true; }
    virtual bool GetChannelType(std::string& out) { return Answer(out, "1"); }
    virtual bool GetGameVersion(unsigned long& out);
    virtual bool IsNewUniqueIdentifier() { return true; }

protected:
    static bool Answer(std::string& out, std::string value);
};

class LobbyDataEx : public LobbyData {
public:
    bool GetDefKeyword(std::string& out) override { return Answer(out, "ZaDozUvOdu"); }
    bool GetDefAreaID(std::string& out) override { return Answer(out, "10"); }
    bool GetDefAreaTypeID(std::string& out) override { return Answer(out, "304"); }
    bool GetRoomInfoURL(std::string& out) override;
    bool GetProductsListURL(std::string& out) override;
    bool GetFillUpURL(std::string& out) override;
    bool GetAnnounceURL(std::string& out) override;
    bool GetCanAnonyLogin(std::string& out) override { return Answer(out, "1"); }
    bool GetGameType(std::string& out) override { return Answer(out, "15"); }
    bool GetGameVersion(unsigned long& out) override;

    using LobbyData::GetRegisterURL;
    // The register page for a browser.
    virtual bool GetRegisterURL(std::string& out);
};

namespace platform {

// A page's URL: `configured` when the settings give a whole URL, otherwise `path` on `host`.
std::string PageUrl(const std::string& configured, const std::string& host, const char* path);
// The same for a template, in which a "%" of the host must not read as a placeholder.
std::string PageTemplate(const std::string& configured, const std::string& host, const char* path);

}  // namespace platform
