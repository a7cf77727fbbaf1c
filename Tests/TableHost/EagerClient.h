// A client for a seat of a TestTable that knows only what its packets tell it and answers each at once. It is always
// ready. Left to itself it calls and robs, and makes the first play that the rules suggest.
#pragma once

#include "CardRules/Rules/CardRuleEx.h"
#include "TableHost/TestTable.h"
#include "TableServer/Messages/CardMessages.h"

namespace support {

class EagerClient {
public:
    // Picks one of so many legal moves, by its index.
    using Chooser = std::function<std::size_t(std::size_t options)>;

    // Sits down, and stays for `games` games.
    EagerClient(TestTable& table, short seat, int games, Chooser choose = [](std::size_t) { return 0; });
    ~EagerClient() { m_user->onPacket = nullptr; }
    EagerClient(const EagerClient&) = delete;
    EagerClient& operator=(const EagerClient&) = delete;

    const RefPtr<TestUser>& User() const { return m_user; }

private:
    void Receive(const TablePacket& packet);
    void GetReady();
    void NotePlay(const msgPlayCard& play);
    void Act(int power);

    TestTable& m_table;
    RefPtr<TestUser> m_user;
    wire::U8 m_seat;
    int m_gamesLeft;
    Chooser m_choose;
    CCardRuleEx m_rule;
    int m_step = kStepNone;
    CardList m_hand;
    CardList m_bases;
    TCARDCOMB m_lastPlay;
};

}  // namespace support
