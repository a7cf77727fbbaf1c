// The game's own table logic, hosted for one account and two robots. It outlives a dropped link while a game runs.
#pragma once

#include "Peer/Server/World.h"
#include "TableHost/TestTable.h"

namespace peer {

class Link;

class HostedTable final : public support::TestTable {
public:
    HostedTable(Account& account, const Room& room, short seat);
    ~HostedTable() override;

    // The player enters, or comes back.
    void Attach(Link& link);
    void Detach(const Link& link);
    // Null while the player is away.
    Link* PlayerLink() const { return m_link; }

    void Receive(std::uint16_t id, std::string_view bytes) { SendBytes(m_player, id, bytes); }
    void SeePlayerOut() { Leave(m_player); }
    // All that a player sees of another table is other company.
    void ChangeCompany();
    void LetRobotSay(const std::string& text);

    bool IsPlaying() const { return m_player->getState() == USER_STATE_PLAYING; }
    short PlayerSeat() const { return m_player->getSeat(); }

    int reportGameEnd(const TALLY* tallies, int count) override;
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override;

private:
    void SeatRobots();

    Account& m_account;
    RefPtr<support::TestUser> m_player;
    std::vector<RefPtr<support::TestUser>> m_robots;
    std::uint32_t m_robotsSeated = 0;
    Link* m_link = nullptr;
};

}  // namespace peer
