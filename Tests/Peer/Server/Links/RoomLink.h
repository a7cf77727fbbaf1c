// The room server's side of a connection and, once the player has a seat, the game server's.
#pragma once

#include "Peer/Server/Links/Link.h"

namespace peer {

class RoomLink final : public Link {
public:
    using Link::Link;
    ~RoomLink() override;

private:
    void Serve(Request& request) override;
    void ServePlayer(Request& request);

    void CheckVersion(Request& request);
    void LogIn(Request& request);
    void DescribeRoom(Request& request);
    void JoinQueue(Request& request);
    void RefuseJoin(bool quickStart, const std::string& hint);
    void ChangeSeat();
    void SendTables();
    void SendPlayerInfo(const Account& player, int table, int seat);
    void SendProps();
    void SitDown(Request& request);

    void EnterGame(Request& request);
    void RelayChat(Request& request);
    void LeaveGame();
    // Null unless the player is at the table through this link.
    HostedTable* Table() const;

    Account* m_account = nullptr;
    const Room* m_room = nullptr;
    // Only here for the user's data.
    bool m_visiting = false;
    short m_seat = 1;
};

}  // namespace peer
