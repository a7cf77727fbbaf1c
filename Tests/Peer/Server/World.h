// What the peer's servers have in common: the secrets, the accounts, the rooms, the faults that they have been told
// to make, and the record of what the game has sent. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Peer/Server/Links/Crypto.h"

namespace peer {

class HostedTable;

// Unlike the game's defaults, so that only a game which obeys its settings gets in.
inline constexpr std::string_view kPacketKey = "the test peer's first packet key";
inline constexpr std::string_view kPacketIv = "sixteen bytes IV";
inline constexpr char kLobbyCheckText[] = "peer5";
inline constexpr char kStoreSigningText[] = "=|=|=test-peer-store-key";
inline constexpr char kNameCheckSigningText[] = "test-peer-name-key";
inline constexpr char kRegisterSigningText[] = "test-peer-register-key";
inline constexpr char kPresentSigningText[] = "test-peer-gift-key";

inline constexpr char kGameKeyword[] = "ZaDozUvOdu";
inline constexpr std::uint32_t kGameId = 1015;
inline constexpr std::uint32_t kGuestBrand = 3;
inline constexpr std::uint32_t kHouseBrand = 10;
inline constexpr std::size_t kSessionSize = 16;
inline constexpr std::size_t kGameSessionSize = 32;
inline constexpr int kSeats = 3;
// The codes of the device's system: the first is that of a system the game does not know.
inline constexpr std::uint32_t kSystemCodes[] = {1200, 1212};

struct Room {
    std::uint32_t id;
    const char* name;
    int baseScore;
    std::int64_t leastScore;
    int players;
    int mostPlayers;
    bool hasSignCard;
};

inline constexpr Room kRooms[] = {
    {101, "新手场", 10, 0, 186, 300, false},    {102, "初级场", 50, 1000, 124, 300, false},
    {103, "中级场", 200, 8000, 57, 300, false}, {104, "高手场", 1000, 100000, 23, 150, false},
    {105, "周末比赛场", 100, 0, 90, 90, true},
};

struct Account {
    std::string userId;
    std::string password;
    std::string nickname;
    std::string toldNickname;  // The one that the last login at the lobby gave the game.
    std::uint32_t numericId = 0;
    std::uint32_t brandId = kHouseBrand;  // That of the last login.
    int loginKind = 0;                    // Of the last login at the lobby.
    std::uint32_t system = 0;             // The code of the device's system, as the lobby heard it.
    char sex = '1';
    std::int64_t score = 10000;
    bool needsFillUp = false;
    bool tookPresent = false;

    std::string identity;
    std::string roomSession = RandomBytes(kSessionSize);
    std::string gameSession = RandomBytes(kGameSessionSize);
    std::string paymentSession = RandomBytes(kSessionSize);
    std::string openOrder;

    std::shared_ptr<HostedTable> table;

    bool IsGuest() const { return brandId == kGuestBrand; }
};

// What to do with a request instead of serving it.
struct Fault {
    enum Kind { None, Refuse, Stall, Drop, Garbage, Status, Reply, Oversize, CutShort } kind = None;
    std::string text;
};

// A request that a real server would not accept. The peer drops the connection and remembers the complaint.
inline void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

struct World {
    World();

    Account& AddAccount(const std::string& userId, const std::string& password, const std::string& nickname);
    // Null when there is none.
    Account* FindAccount(const std::string& userId);
    Account& AccountNumbered(std::uint32_t numericId);

    // Writes the request down, by its command number or its web service's name, and tells how to treat it.
    Fault Receive(const std::string& request);

    int lobbyPort = 0;
    int roomPort = 0;
    int webPort = 0;
    std::string WebHost() const { return "127.0.0.1:" + std::to_string(webPort); }
    std::string Url(const std::string& path) const { return "http://" + WebHost() + path; }

    std::list<Account> accounts;
    Account* lastPlayer = nullptr;
    int ordersTaken = 0;

    std::string updateType = "0";
    std::map<std::string, Fault> faults;
    bool trickles = false;

    std::vector<std::string> received;
    std::vector<std::string> chat;
    std::vector<std::string> complaints;
};

}  // namespace peer
