// A cheat at a TestTable, in a seat or looking on. It can see every hand, speaks for any seat at any moment, sends
// broken packets, and now and then walks out. Only its readiness is honest, so that games do start.
#pragma once

#include <random>

#include "TableHost/TestTable.h"
#include "TableServer/Messages/CardMessages.h"

namespace soak {

class HostileClient {
public:
    HostileClient(support::TestTable& table, RefPtr<support::TestUser> user, std::mt19937& random);
    ~HostileClient() { m_user->onPacket = nullptr; }
    HostileClient(const HostileClient&) = delete;
    HostileClient& operator=(const HostileClient&) = delete;

    // Once a second.
    void Tick();

private:
    void Receive(const support::TablePacket& packet);
    void Attack();
    support::TablePacket Forge();
    msgPlayCard ForgePlay();
    void Damage(std::string& bytes);
    wire::U8 ClaimedSeat();
    wire::U8 Below(std::size_t limit) { return static_cast<wire::U8>(m_random() % limit); }

    support::TestTable& m_table;
    RefPtr<support::TestUser> m_user;
    std::mt19937& m_random;
    support::TablePacket m_lastHeard;
    // Until the next tick. Without a limit two cheats could echo each other for ever.
    int m_attacksLeft = 0;
    bool m_hasLeft = false;
};

}  // namespace soak
