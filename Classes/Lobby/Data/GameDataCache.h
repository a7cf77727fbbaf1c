// What the lobby, room and web clients have learnt, and what later requests need: the login settings, the user, the
// sessions, the room list and the store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Lobby/Data/RoomCache.h"
#include "Lobby/Data/RoomList.h"
#include "Lobby/ScreenRecords.h"
#include "Platform/Types.h"

// The longest product id in bytes whose picture file the data folder can hold, while it is written too.
extern const std::size_t kLongestProductKey;
// Whether a server's product id may name a picture file and a storage key.
bool IsSafeProductKey(std::string_view key);
// The file of the product's picture in the data folder, as the Java part stores it.
std::string ProductPictureName(std::string_view key);
// Whether that file is one that the store can show. Whatever else stands under its name counts as no picture, so the
// next list fetches it again.
bool HasProductPicture(std::string_view key);

class GameDataCache : public RoomCache {
public:
    using SessionId = ZQProtocol::V10::SessionId;
    using GameSessionId = ZQProtocol::V10::GameSessionId;
    using Prop = ZQProtocol::V10::Game::RoomClient::Prop;
    using TimedProp = ZQProtocol::V10::Game::RoomClient::TimedProp;

    enum PlayType { kPlayForScore = 1, kPlayForSilver = 2 };

    static GameDataCache* sharedCache();

    // Starts from the default lobby settings.
    GameDataCache();
    ~GameDataCache() override = default;

    // A text that is not set reads as null, and setting null clears it.
    void set_loginIP(const char* text) { m_loginIP = text; }
    const char* get_loginIP() const { return m_loginIP.get(); }
    void set_loginPort(const char* text) { m_loginPort = text; }
    const char* get_loginPort() const { return m_loginPort.get(); }
    void set_keyword(const char* text) { m_keyword = text; }
    void set_treeID(const char* text) { m_treeID = text; }
    const char* get_treeID() const { return m_treeID.get(); }
    void set_nodeID(const char* text) { m_nodeID = text; }
    const char* get_nodeID() const { return m_nodeID.get(); }
    void set_updatType(const char* text) { m_updateType = text; }
    const char* get_updatType() const { return m_updateType.get(); }
    void set_version(const char* text) { m_version = text; }
    const char* get_version() const { return m_version.get(); }
    void set_updateContent(const char* text) { m_updateContent = text; }
    const char* get_updateContent() const { return m_updateContent.get(); }
    void set_downURL(const char* text) { m_downURL = text; }
    const char* get_downURL() const { return m_downURL.get(); }
    void set_Announcement(const char* text) { m_announcement = text; }
    const char* get_Anouncement() const { return m_announcement.get(); }

    // The game-information reply: takes its settings and writes them to "config.cfg". Null reads that file instead.
    void cacheWebData(const char* reply);
    void readLastLoginData();
    // The same from the file's bytes.
    void applyLastLoginData(std::string_view bytes);

    // The user. The names are in the Chinese charset, as the lobby sends them.
    void set_userID(const char* text) { m_userID = text; }
    const char* get_userID() const { return m_userID.get(); }
    void set_ptID(const char* text) { m_ptID = text; }
    const char* get_ptID() const { return m_ptID.get(); }
    void set_ptNumID(const char* text) { m_ptNumID = text; }
    const char* get_ptNumID() const { return m_ptNumID.get(); }
    void set_nickname(const char* text) { m_nickname = text; }
    const char* get_nickname() const { return m_nickname.get(); }
    void set_identify(const char* text) { m_identify = text; }
    const char* get_identify() const { return m_identify.get(); }
    void set_gameID(const char* text) { m_gameID = text; }
    const char* get_gameID() const { return m_gameID.get(); }

    void set_brandID(DWORD id) { m_user.brandId = id; }
    DWORD get_brandID() const { return m_user.brandId; }
    void set_numericID(DWORD id) { m_user.numericId = id; }
    DWORD get_numericID() const { return m_user.numericId; }
    PlayerId User() const { return m_user; }
    void set_areaTypeID(LONG id) { m_areaTypeID = id; }
    LONG get_areaTypeID() const { return m_areaTypeID; }
    void set_isAnony(bool anonymous) { m_anonymous = anonymous; }
    bool get_isAnony() const { return m_anonymous; }
    void set_sex(LONG value) { m_sex = value; }
    LONG get_sex() const { return m_sex; }
    void set_vipID(LONG value) { m_vipID = value; }
    void set_head(LONG value) { m_head = value; }
    void set_right(LONG value) { m_right = value; }
    void set_elimited(LONG value) { m_limited = value; }
    void set_eprotected(LONG value) { m_protected = value; }
    void set_eUsedTime(LONG value) { m_usedTime = value; }
    void set_eUsedDays(LONG value) { m_usedDays = value; }
    void set_eLevel(LONG value) { m_level = value; }

    // The user's belongings. A list is cut to what the protocol can carry.
    void set_money(LONG value) { m_money = value; }
    void set_charm(LONG value) { m_charm = value; }
    void set_contribution(LONG value) { m_contribution = value; }
    void setExpandAttribute(std::vector<LONG> values);
    const std::vector<LONG>& getExpandAttribute() const { return m_expandAttributes; }
    void setPropsIDs(std::vector<Prop> props);
    const std::vector<Prop>& getPropsIDs() const { return m_props; }
    void setTimePropsID(std::vector<TimedProp> props);
    const std::vector<TimedProp>& getTimePropsID() const { return m_userTimedProps; }

    // Fewer bytes than the session holds leave the rest zero; null changes nothing.
    void setRoomSession(const std::uint8_t* bytes, std::size_t length);
    const SessionId& getRoomSession() const { return m_roomSession; }
    void setGameSession(const std::uint8_t* bytes, std::size_t length);
    const GameSessionId& getGameSession() const { return m_gameSession; }
    void setTempSession(const std::uint8_t* bytes, std::size_t length);
    const SessionId& getTempSession() const { return m_tempSession; }

    // False, with the previous list in place, when the data cannot be read. The lists are always in the Chinese
    // charset, whatever `encoding` says.
    bool setRoomList(const char* data, std::size_t length, const char* encoding);
    bool setGameList(const char* data, std::size_t length, const char* encoding);
    const RoomList& Rooms() const { return m_roomList; }
    void getRoomsName(std::vector<std::string>& names, std::vector<std::string>& maxPlayers,
                      std::vector<RoomList::Attributes>& attributes) const;
    // The room-count service's reply.
    void setRoomNum(const char* text);
    void getRoomsNum(std::vector<std::string>& counts) const { counts = m_roomCounts; }
    const std::vector<std::string>& RoomCounts() const { return m_roomCounts; }
    LONG get_playType() const { return m_playType; }
    // Sets `score` to whichever of the player's score and silver the rooms play for, if either.
    void GetStake(const PlayerInfo& player, std::int64_t& score) const;

    struct SignUp {
        int roomIndex = -1;
        // From the last sign-card reply.
        std::string popup;
        std::string url;
    };
    SignUp& signUp() { return m_signUp; }

    // The products stay sorted by price. A lookup that finds nothing gives an empty product.
    void addStoreList(const ProductInfoX& product);
    void clrStoreList() { m_products.clear(); }
    ProductInfoX getProduct(int index) const;
    ProductInfoX getProductByID(std::string_view key) const;
    int getProductCount() const { return static_cast<int>(m_products.size()); }
    void addProductID(const std::string& key) { m_productIDs.push_back(key); }
    void getProductIDs(std::vector<std::string>& out) const { out = m_productIDs; }
    void clrProductIDs() { m_productIDs.clear(); }

    // The purchase under way.
    void set_productKey(const char* text) { m_productKey = text; }
    const char* get_productKey() const { return m_productKey.get(); }
    void set_orderID(const char* text) { m_orderID = text; }
    const char* get_orderID() const { return m_orderID.get(); }
    void set_receipt(const char* text) { m_receipt = text; }
    const char* get_receipt() const { return m_receipt.get(); }

    // The servers' code for this device's system version.
    static LONG getOSVersion();

    // Stored counts of the games played and of the taps on the two play buttons.
    static void add_netCount();
    static void add_singleCount();
    static void add_netClick();
    static void add_singleClick();
    static int get_netCount();
    static int get_singleCount();
    static int get_netClick();
    static int get_singleClick();

    void printUserData() const;
    void printPropsData() const;
    void printListData() const;

private:
    PlayerId KeptPlayer() const override { return m_user; }

    class Text {
    public:
        Text& operator=(const char* text) {
            m_text = text ? std::optional<std::string>(text) : std::nullopt;
            return *this;
        }
        const char* get() const { return m_text ? m_text->c_str() : nullptr; }
        const char* OrEmpty() const { return m_text ? m_text->c_str() : ""; }

    private:
        std::optional<std::string> m_text;
    };

    void TakeGameInformation(std::string_view reply);
    void WriteLastLoginData() const;

    Text m_loginIP, m_loginPort, m_keyword, m_treeID, m_nodeID;
    Text m_updateType, m_version, m_updateContent, m_downURL, m_announcement;

    Text m_userID, m_ptID, m_ptNumID, m_nickname, m_identify, m_gameID;
    PlayerId m_user;
    LONG m_areaTypeID = 0;
    bool m_anonymous = false;
    LONG m_sex = 0, m_vipID = 0, m_head = 0, m_right = 0;
    LONG m_limited = 0, m_protected = 0, m_usedTime = 0, m_usedDays = 0, m_level = 0;

    LONG m_money = 0, m_charm = 0, m_contribution = 0;
    std::vector<LONG> m_expandAttributes;
    std::vector<Prop> m_props;
    std::vector<TimedProp> m_userTimedProps;

    SessionId m_roomSession{};
    GameSessionId m_gameSession{};
    SessionId m_tempSession{};

    std::string m_gameListXml;
    std::string m_roomListXml;
    RoomList m_roomList;
    std::vector<std::string> m_roomCounts;
    LONG m_playType = 0;
    SignUp m_signUp;

    std::vector<ProductInfoX> m_products;
    std::vector<std::string> m_productIDs;
    Text m_productKey, m_orderID, m_receipt;
};

inline GameDataCache& DataCache() {
    return *GameDataCache::sharedCache();
}
