// Games without a screen, among robots, honest clients and cheats, under hosts and settings of every kind.
#include <gtest/gtest.h>

#include <list>
#include <random>

#include "Platform/Text.h"
#include "Soak/HostileClient.h"
#include "Soak/Soak.h"
#include "Support/TestClock.h"
#include "TableHost/CheckedTable.h"
#include "TableHost/EagerClient.h"

namespace {

// In seconds: every card played singly, with every seat using up its clock at every turn.
constexpr int kLongestGame = 4000;

// A few games at one table. Whoever leaves is replaced.
class Sitting {
public:
    Sitting(std::uint32_t seed, int games) : m_random(seed), m_clock(seed), m_games(games), m_table(Configuration()) {
        m_table.deliversAtOnce = OneIn(2);
        m_table.limitsScores = OneIn(2);
    }

    // Answers what went wrong, or nothing.
    std::string Play() {
        for (int second = 0; m_table.gamesEnded < m_games && m_table.Fault().empty(); ++second) {
            if (second > (m_table.gamesEnded + 1) * kLongestGame) return "a game never ends";
            for (short seat = 0; seat < kSeatCount; ++seat) {
                if (!m_table.getPlayer(seat)) Fill(seat);
            }
            Disturb();
            m_clock.Advance(std::chrono::seconds(1));
            m_table.Tick();
            for (soak::HostileClient& cheat : m_cheats) cheat.Tick();
        }
        if (m_table.robotFallbacks > 0) return "a robot's play is refused";
        if (m_table.Fault().empty() && HonestClientRanOutOfTime()) return "an honest client's move is refused";
        return m_table.Fault();
    }

private:
    bool OneIn(unsigned times) { return m_random() % times == 0; }
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }

    std::string Configuration() {
        std::string text;
        for (const char* key : {"NumNotCallStart", "SpecBase", "BaseScoreType", "ServicePayType", "IsVideoGame"}) {
            if (OneIn(2)) text += platform::Format("%s=%d;", key, Below(4));
        }
        return text;
    }

    void Fill(short seat) {
        if (OneIn(3)) {
            m_users.push_back(m_table.SeatRobot(seat));
        } else if (OneIn(3)) {
            AddCheat(m_table.Seat(seat));
        } else {
            const auto choose = [this](std::size_t options) { return Below(options); };
            m_users.push_back(m_honest.emplace_back(m_table, seat, m_games - m_table.gamesEnded, choose).User());
        }
        m_users.back()->score = Below(3000);
    }

    void AddCheat(const RefPtr<support::TestUser>& user) {
        m_users.push_back(user);
        m_cheats.emplace_back(m_table, user, m_random);
    }

    // What happens to a game besides the moves.
    void Disturb() {
        if (!m_table.Logic().IsGameRunning()) return;
        const RefPtr<support::TestUser> someone = m_users[Below(m_users.size())];
        if (OneIn(40) && m_table.getPlayer(someone->getSeat()) == someone) return m_table.Reconnect(someone);
        if (OneIn(2000)) return m_table.Leave(someone);
        if (OneIn(400)) return AddCheat(m_table.Watch(someone->getSeat()));
        if (OneIn(4000)) m_table.ServerCommand(SVRCMD_ENDGAME);
    }

    // They answer at once, so only a refusal puts one in trust. A cheat who moves from inside a packet can make the
    // others hear the moves out of order, and they are then excused.
    bool HonestClientRanOutOfTime() const {
        if (m_table.deliversAtOnce && !m_cheats.empty()) return false;
        return std::ranges::any_of(
            m_honest, [](const support::EagerClient& client) { return client.User()->Last<msgTrust>().has_value(); });
    }

    std::mt19937 m_random;
    support::TestClock m_clock;
    int m_games;
    support::CheckedTable m_table;
    std::vector<RefPtr<support::TestUser>> m_users;
    std::list<support::EagerClient> m_honest;
    std::list<soak::HostileClient> m_cheats;
};

TEST(TableSoak, CardsAreConservedEveryGameEndsAndNoClosedHandLeaks) {
    constexpr int kGamesPerSitting = 5;
    soak::Run run("games", 300, 100'000);
    std::mt19937 seeds(run.Seed());
    for (int done = 0; done < run.Rounds(); done += kGamesPerSitting) {
        const auto seed = static_cast<std::uint32_t>(seeds());
        ASSERT_EQ(Sitting(seed, kGamesPerSitting).Play(), "") << "after " << done << " games, in sitting " << seed;
        run.Progress(done + kGamesPerSitting);
    }
}

}  // namespace
