/*
 * Drives the console server through the link that a client gets from IConsoleClient. Client counts
 * the packets that come back by id and keeps the latest player record of each seat. Games advance
 * only when a test moves the clock and ticks a link, so whole games run without real waiting.
 */
#include <gtest/gtest.h>

#include <map>

#include "Support/TestClock.h"
#include "Support/TestJava.h"
#include "TableServer/Console/IConsoleClient.h"
#include "TableServer/Framework/TableText.h"
#include "TableServer/Messages/CardMessages.h"
#include "TableServer/Messages/FrameworkMessages.h"

namespace {

class Client : public IConsoleSender {
public:
    explicit Client(int seat = 0) : link(IConsoleClient::CreateConsoleClient(this, seat, false)) {}
    ~Client() override { Release(); }

    int SendMsg(int id, const char* data, int length) override {
        ++received[id];
        if (id == FWXY_PLAYERDATA) {
            // A malformed record makes value() throw, which fails the test.
            const auto player = wire::Decode<msgPlayerData>(data, length).value();
            players[player.seat] = player;
        }
        return 0;
    }

    void PressStart() {
        const auto packet = wire::Encode(msgPlayerStart{});
        link->ReceiveMessage(FWXY_PLAYERSTART, packet.data(), static_cast<int>(packet.size()));
    }

    // The link is cleared before the call, so the destructor after an explicit Release passes
    // null, as it does for a refused client.
    void Release() { IConsoleClient::ReleaseConsoleClient(std::exchange(link, nullptr)); }

    IConsoleClient* link;
    std::map<int, int> received;
    std::map<int, msgPlayerData> players;
};

class ConsoleServer : public testing::Test {
protected:
    // Here games is the total the user has seen, not a number of further games. The limit is an
    // hour of game time, so a game that hangs ends the loop and leaves the failure to the caller's
    // checks.
    void TickUntilGamesEnded(Client& ticker, Client& user, int games) {
        for (int second = 0; second < 3600 && user.received[CARDXY_ENDGAME] < games; ++second) {
            clock.Advance(std::chrono::seconds(1));
            ticker.link->OnTimer();
        }
    }

    support::TestClock clock;
    support::TestJava java;
};

TEST_F(ConsoleServer, UserMeetsTwoRobotsWhoAreReadyForEveryGame) {
    Client user;
    user.link->UserEnter(false);
    EXPECT_EQ(user.link->GetMyNumID(), 1000u);
    for (int seat = 0; seat < 3; ++seat) {
        const msgPlayerData& player = user.players.at(seat);
        EXPECT_EQ(player.numberId, 1000u + seat);
        EXPECT_EQ(player.robot, seat != 0);
        // Picks one character by seat: seat 1 has '0', the other two '1'.
        EXPECT_EQ(player.sex, "101"[seat]);
        EXPECT_EQ(player.nickName, platform::ToGb("玩家" + std::to_string(seat) + "号"));
    }
    for (int game = 1; game <= 2; ++game) {
        // The button has to come once on entering and again after the first game, before the user
        // presses start.
        EXPECT_EQ(user.received[FWXY_SHOWBTN], game);
        user.PressStart();
        EXPECT_EQ(user.received[FWXY_STARTED], game);
        TickUntilGamesEnded(user, user, game);
        EXPECT_EQ(user.received[FWXY_ENDING], game);
    }
}

TEST_F(ConsoleServer, EveryNewClientGetsAGameWheneverTheLastOneLeft) {
    for (int visit = 0; visit < 6; ++visit) {
        Client user;
        user.link->UserEnter(false);
        user.PressStart();
        ASSERT_EQ(user.received[CARDXY_HANDCARD], 1) << visit;
        // Even visits leave in mid-game and odd ones after the end, so a new client follows both
        // kinds of leaving.
        if (visit % 2 == 1) {
            TickUntilGamesEnded(user, user, 1);
            EXPECT_EQ(user.received[FWXY_ENDING], 1);
        }
        const auto before = user.received;
        user.Release();
        EXPECT_EQ(user.received, before);
    }
}

TEST_F(ConsoleServer, OnlyTheClientOfSeatZeroTicksTheTable) {
    // The elements are built in place, so the this pointer given to each link stays valid.
    Client clients[] = {Client(0), Client(1), Client(2)};
    for (Client& client : clients) client.link->UserEnter(true);
    for (Client& client : clients) client.PressStart();
    ASSERT_EQ(clients[1].received[FWXY_STARTED], 1);
    const auto dealt = clients[1].received;
    // Runs through all 3600 rounds, as seat 1 cannot move the game. Seat 2 is watched because the
    // lookup by [] may insert a zero entry, which would spoil the comparison of seat 1's map.
    TickUntilGamesEnded(clients[1], clients[2], 1);
    EXPECT_EQ(clients[1].received, dealt);
    TickUntilGamesEnded(clients[0], clients[2], 1);
    EXPECT_EQ(clients[1].received[FWXY_ENDING], 1);
}

TEST_F(ConsoleServer, ThirteenthClientIsRefused) {
    // All thirteen live until the test ends, so index 11 is the twelfth link held at once and
    // index 12 the one too many.
    const Client clients[13];
    EXPECT_TRUE(clients[11].link);
    EXPECT_FALSE(clients[12].link);
}

}  // namespace
