/*
 * Holds the shared state of the lobby clients and checks or trims what servers send before keeping
 * it. The constructor fills in the default settings; later replies overwrite them through the
 * setters. A room list is parsed first and replaces the old one only when it can be read, and the
 * room counts follow in a separate reply. Products are kept in price order, and their ids double
 * as picture names and storage keys, hence the checks on them. The play counts live in the
 * device's storage, not in the object.
 */
#include "Lobby/Data/GameDataCache.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Lobby/Data/DataAcq.h"
#include "Lobby/Data/DefaultSetting.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace RoomClient = ZQProtocol::V10::Game::RoomClient;

namespace {

constexpr const char* kNetCountKey = "KW_DATA_NET_COUNT";
constexpr const char* kSingleCountKey = "KW_DATA_SIN_COUNT";
constexpr const char* kNetClickKey = "KW_DATA_NET_CLICK";
constexpr const char* kSingleClickKey = "KW_DATA_SIN_CLICK";

// Bytes beyond the session's size are dropped. Eight bytes for a 16-byte session fill the first
// half and zero the second, so nothing of an earlier session remains.
void SetSession(std::span<std::uint8_t> session, const std::uint8_t* bytes, std::size_t length) {
    if (!bytes) return;
    const auto rest = std::copy_n(bytes, std::min(length, session.size()), session.begin());
    std::fill(rest, session.end(), 0);
}

template <class Item>
std::vector<Item> AtMost(std::size_t count, std::vector<Item> items) {
    // The smaller of the two counts makes this a cut only: a short list is never padded with empty
    // items.
    items.resize(std::min(items.size(), count));
    return items;
}

// The pointer lives only as long as the optional's text, so the receiver has to copy it, as Text
// does.
const char* TextOrNull(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

constexpr std::string_view kPictureExtension = ".png";
// Until a picture is written whole, the Java part's folder names it after the picture, a random unsigned long and
// ".new", and the engine would name it after the picture and its own suffix; a file name holds NAME_MAX bytes.
constexpr std::string_view kLongestJavaTemporarySuffix = ".18446744073709551615.new";
constexpr std::size_t kLongestTemporarySuffix =
    std::max(kLongestJavaTemporarySuffix.size(), engine::files::kTemporarySuffix.size());

}  // namespace

// With a NAME_MAX of 255, 4 bytes go to ".png" and 25 to the Java suffix, if that is the longer
// one, which leaves 226.
extern const std::size_t kLongestProductKey = NAME_MAX - kPictureExtension.size() - kLongestTemporarySuffix;

// The game's own settings share the storage with the product ids, under keys that begin with "KW_". A longer id
// could never name its picture, and each write of it would tell the player that the game cannot save.
bool IsSafeProductKey(std::string_view key) {
    // Without the prefix test, a product called "KW_DATA_NET_COUNT" would share its key with the
    // stored count of games.
    return engine::files::IsPlainName(key) && !key.starts_with("KW_") && key.size() <= kLongestProductKey;
}

std::string ProductPictureName(std::string_view key) {
    return std::string(key) + std::string(kPictureExtension);
}

bool HasProductPicture(std::string_view key) {
    return engine::files::StoredFileSize(ProductPictureName(key)).has_value();
}

GameDataCache* GameDataCache::sharedCache() {
    // Created on first use and never deleted, so other static objects can still reach it while the
    // program exits.
    static auto* const shared = new GameDataCache;
    return shared;
}

GameDataCache::GameDataCache() {
    // Text copies the characters at once, which matters because the string behind c_str() is gone
    // at the end of the statement.
    m_loginIP = DefaultSetting(&LobbyData::GetDefLoginIP).c_str();
    m_loginPort = DefaultSetting(&LobbyData::GetDefLoginPort).c_str();
    // Brand 1 stands in when the settings name none.
    m_user.brandId = DefaultNumber(&LobbyData::GetDefAreaID, "1");
    m_areaTypeID = DefaultNumber(&LobbyData::GetDefAreaTypeID);
    m_keyword = DefaultSetting(&LobbyData::GetDefKeyword).c_str();
    m_nodeID = "";
}

void GameDataCache::setExpandAttribute(std::vector<LONG> values) {
    m_expandAttributes = AtMost(RoomClient::kMaxAttributes, std::move(values));
}

void GameDataCache::setPropsIDs(std::vector<Prop> props) {
    m_props = AtMost(RoomClient::kMaxProps, std::move(props));
}

void GameDataCache::setTimePropsID(std::vector<TimedProp> props) {
    m_userTimedProps = AtMost(RoomClient::kMaxTimedProps, std::move(props));
}

void GameDataCache::setRoomSession(const std::uint8_t* bytes, std::size_t length) {
    SetSession(m_roomSession, bytes, length);
}

void GameDataCache::setGameSession(const std::uint8_t* bytes, std::size_t length) {
    SetSession(m_gameSession, bytes, length);
}

void GameDataCache::setTempSession(const std::uint8_t* bytes, std::size_t length) {
    SetSession(m_tempSession, bytes, length);
}

bool GameDataCache::setRoomList(const char* data, std::size_t length, const char*) {
    if (!data) return false;
    // Parsing comes before any member changes, which is what keeps the previous list whole on
    // failure.
    auto list = RoomList::Parse({data, length}, m_keyword.OrEmpty());
    if (!list) return false;
    m_roomListXml.assign(data, length);
    // With no keyword set, only the raw text is kept; the parsed rooms, counts and ids stay as
    // they were.
    if (!m_keyword.get()) return true;

    engine::Log("RoomList : %s \n", m_roomListXml.c_str());
    m_roomList = std::move(*list);
    // The old counts belong to the rooms of the replaced list, so they go until setRoomNum brings
    // new ones.
    m_roomCounts.clear();
    // A list that states no play type leaves the earlier one in force.
    m_playType = m_roomList.playType.value_or(m_playType);
    if (m_roomList.hasGame) {
        // When the list has the game but lacks an id, that id becomes null instead of keeping its
        // old value.
        m_treeID = TextOrNull(m_roomList.treeId);
        m_nodeID = TextOrNull(m_roomList.nodeId);
    }
    return true;
}

bool GameDataCache::setGameList(const char* data, std::size_t length, const char*) {
    // Checks only that the text is readable; nothing is taken out of it, and the raw text is
    // stored.
    if (!data || !RoomList::IsReadable({data, length})) return false;
    m_gameListXml.assign(data, length);
    return true;
}

void GameDataCache::getRoomsName(std::vector<std::string>& names, std::vector<std::string>& maxPlayers,
                                 std::vector<RoomList::Attributes>& attributes) const {
    names = m_roomList.names;
    maxPlayers = m_roomList.maxPlayers;
    attributes = m_roomList.attributes;
}

void GameDataCache::setRoomNum(const char* text) {
    // An empty or null reply keeps the counts already held.
    if (platform::TextOf(text).empty()) return;
    std::vector<std::string> pieces;
    DivideString(text, ':', pieces);
    m_roomCounts.clear();
    // Counts sit at every second piece from the third on: "a:b:5:c:7" gives "5" and "7".
    for (std::size_t i = 2; i < pieces.size(); i += 2) m_roomCounts.push_back(pieces[i]);
}

// For another play type `score` is left untouched, so the caller must give it a value beforehand.
void GameDataCache::GetStake(const PlayerInfo& player, std::int64_t& score) const {
    if (m_playType == kPlayForScore) score = player.numbers.score;
    if (m_playType == kPlayForSilver) score = player.numbers.silver;
}

void GameDataCache::addStoreList(const ProductInfoX& product) {
    // The search relies on the list being sorted already. upper_bound puts a product behind those
    // of equal price, so ties stay in order of arrival.
    m_products.insert(std::ranges::upper_bound(m_products, product.price, {}, &ProductInfoX::price), product);
}

ProductInfoX GameDataCache::getProduct(int index) const {
    // Returns a copy, which stays valid after clrStoreList.
    return index >= 0 && index < getProductCount() ? m_products[index] : ProductInfoX();
}

ProductInfoX GameDataCache::getProductByID(std::string_view key) const {
    const auto found = std::ranges::find(m_products, key, &ProductInfoX::productKey);
    return found == m_products.end() ? ProductInfoX() : *found;
}

LONG GameDataCache::getOSVersion() {
    constexpr LONG kUnknownSystem = 1200;
    // Their codes follow that of the unknown system, in this order.
    constexpr std::string_view kSystems[] = {"3", "4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
    std::string version;
    SysFunc::GetSystemVersion(version);
    engine::Log("THE SYSTEM VER IS %s", version.c_str());
    const auto* found = std::ranges::find(kSystems, version);
    // The version must match a listed text exactly: "3" gives 1201 and "10", seventh in the list,
    // gives 1207, while an unlisted one gives 1200. Inserting an entry in the middle would shift
    // all the codes after it.
    return found == std::end(kSystems) ? kUnknownSystem : kUnknownSystem + 1 + static_cast<LONG>(found - kSystems);
}

void GameDataCache::add_netCount() {
    // Each call reads and rewrites the stored number, so nothing has to be saved later.
    RaiseStoredCount(kNetCountKey);
}

void GameDataCache::add_singleCount() {
    RaiseStoredCount(kSingleCountKey);
}

void GameDataCache::add_netClick() {
    RaiseStoredCount(kNetClickKey);
}

void GameDataCache::add_singleClick() {
    RaiseStoredCount(kSingleClickKey);
}

int GameDataCache::get_netCount() {
    return SysFunc::LoadIntData(kNetCountKey);
}

int GameDataCache::get_singleCount() {
    return SysFunc::LoadIntData(kSingleCountKey);
}

int GameDataCache::get_netClick() {
    return SysFunc::LoadIntData(kNetClickKey);
}

int GameDataCache::get_singleClick() {
    return SysFunc::LoadIntData(kSingleClickKey);
}

void GameDataCache::printUserData() const {
    engine::Log("[GameDataCache] 用户数据");
    // OrEmpty is needed for the names, since a null pointer must not be passed for %s.
    engine::Log("account %s, brand %u, id %u, nickname %s, sex %d, head %d, right %d", m_userID.OrEmpty(),
                m_user.brandId, m_user.numericId, m_nickname.OrEmpty(), m_sex, m_head, m_right);
    engine::Log("vip %d, limited %d, protected %d, used time %d, used days %d, level %d", m_vipID, m_limited,
                m_protected, m_usedTime, m_usedDays, m_level);
}

void GameDataCache::printPropsData() const {
    engine::Log("[GameDataCache] 用户属性");
    engine::Log("money %d, charm %d, contribution %d", m_money, m_charm, m_contribution);
    for (const LONG attribute : m_expandAttributes) engine::Log("attribute %d", attribute);
    for (const Prop& prop : m_props) engine::Log("prop %d times %d", prop.id, prop.count);
    for (const TimedProp& prop : m_userTimedProps) engine::Log("prop %d until %u", prop.id, prop.expiry);
}

// Prints the raw texts, so the room list shown can be newer than the parsed one if it came while
// no keyword was set.
void GameDataCache::printListData() const {
    engine::Log("[GameDataCache] 游戏列表");
    engine::WriteLogLine(engine::LogPriority::Debug, "debug", m_gameListXml);
    engine::Log("[GameDataCache] 房间列表");
    engine::WriteLogLine(engine::LogPriority::Debug, "debug", m_roomListXml);
}
