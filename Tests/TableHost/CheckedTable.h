// A TestTable that checks, at every packet the logic sends, what must hold in any game whatever the clients do: each of
// the 54 cards is in exactly one place, nobody is shown a card that is still closed to them, and games do not overlap.
#pragma once

#include <set>

#include "TableHost/TestTable.h"

namespace support {

class CheckedTable : public TestTable {
public:
    using TestTable::TestTable;

    // The first thing that went wrong; empty while all is well.
    const std::string& Fault() const { return m_fault; }

    int reportGameStart(std::int64_t* gameNumber) override;
    int reportGameEnd(const TALLY* tallies, int count) override;
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override;

private:
    void Require(bool holds, const char* fault);
    bool EveryCardIsInOnePlace();
    bool MaySee(const IUser& user, const TablePacket& packet);

    std::string m_fault;
    bool m_gameIsOn = false;
    // The seats that were announced as playing with their hand open.
    std::set<int> m_openSeats;
};

}  // namespace support
