// The server of offline play: one table, its players, and the clients that some of them have.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "TableServer/Console/ConsoleClient.h"
#include "TableServer/Console/ConsoleTable.h"

class CTestServer {
public:
    virtual ~CTestServer() = default;

    virtual void OnTimer() { m_table.OnTimer(); }
    void InitTestServer();

    // Null when every player slot is taken.
    CConsoleClient* CreateConsole(IConsoleSender* sender, int seat, bool robot);
    // The last client takes all players with it, so that the next one finds an empty table.
    void ReleaseConsole(IConsoleClient* client);

    // These two answer null when every player slot is taken.
    RefPtr<CPlayer> ListAddPlayer(short seat, const std::string& nickName, std::int64_t score, std::int64_t rich);
    RefPtr<CPlayer> MakeOnePlayer(short seat, bool robot);
    RefPtr<CPlayer> ListFindPlayer(short seat) const;
    RefPtr<CPlayer> ListFindPlayer(std::uint64_t numberId) const;
    RefPtr<CPlayer> ListFindPlayer(std::uint64_t brandId, std::uint64_t numberId) const;

    void EnterPlayer(RefPtr<CPlayer> player);
    void EnterPlayer(const CConsoleClient* client);

    // Robots and lookers have no client, and receive nothing.
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length);
    void DealGameMessage(RefPtr<CPlayer> player, int id, const char* data, int length);

private:
    static constexpr std::size_t kPlayerSlots = 12;

    struct Connection {
        RefPtr<CPlayer> player;
        std::unique_ptr<CConsoleClient> client;
    };

    RefPtr<CPlayer> FindInSlots(auto matches) const;

    std::array<RefPtr<CPlayer>, kPlayerSlots> m_slots;
    std::vector<Connection> m_connections;
    CCTable m_table;
};
