/*
 * Runs whole games on simulated time with robots, silent users and scripted clients, and checks
 * the order of the packets, the deal, and how a game ends early. RunUntilGamesEnded moves the
 * clock and the table forward together until the table has counted enough games, and
 * ExpectGamesInTurn then reads a user's inbox to see that games did not overlap. Nothing happens
 * between ticks except what a sent packet or a host command sets off.
 */
#include <gmock/gmock.h>

#include "CardRules/Data/CardDataEx.h"
#include "Support/TestClock.h"
#include "TableHost/CheckedTable.h"
#include "TableHost/EagerClient.h"
#include "TableServer/Game/RiggedGame.h"

namespace {

using support::CheckedTable;
using support::EagerClient;
using support::TablePacket;
using support::TestClock;
using support::TestTable;
using support::TestUser;
using testing::ElementsAre;

// False when the games take longer than any game can.
bool RunUntilGamesEnded(TestTable& table, TestClock& clock, int games) {
    constexpr int kLongestGame = 600;
    // The table's counter runs over its whole life, so `games` is a total and not a number of
    // further games. Three games get at most 1800 simulated seconds.
    for (int second = 0; second < games * kLongestGame && table.gamesEnded < games; ++second) {
        clock.Advance(std::chrono::seconds(1));
        table.Tick();
    }
    return table.gamesEnded == games;
}

// Every game must be over, to its last record, before the next begins.
void ExpectGamesInTurn(const TestUser& user, int games) {
    std::vector<std::uint16_t> seen = user.Ids();
    const std::vector<std::uint16_t> landmarks{CARDXY_STARTGAME, GAMEXY_RESULT, FWXY_ENDING, CARDXY_ENDGAME};
    // Dropping the other packets leaves a sequence that must repeat the four landmarks in order.
    // The inbox may already hold the start of a further game, hence the lower bound above the loop
    // and the modulo in it.
    std::erase_if(seen, [&](std::uint16_t id) { return std::ranges::count(landmarks, id) == 0; });
    ASSERT_GE(seen.size(), games * landmarks.size());
    for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], landmarks[i % landmarks.size()]) << i;
}

TEST(WholeGame, SilentUserIsPlayedToTheEndOnEverySeed) {
    for (long seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        TestClock clock(seed);
        CheckedTable table;
        // The seat moves with the seed, so the silent user gets to sit in all three: seed 1 puts
        // it in seat 1 and the robots in seats 2 and 0.
        const auto user = table.Seat(static_cast<short>(seed % kSeatCount));
        table.SeatRobot(static_cast<short>((seed + 1) % kSeatCount));
        table.SeatRobot(static_cast<short>((seed + 2) % kSeatCount));
        table.Watch(user->getSeat());
        // This is the user's one message; bids and plays are left to the table once its time runs
        // out.
        table.Send(user, msgPlayerStart{});

        ASSERT_TRUE(RunUntilGamesEnded(table, clock, 1));
        ASSERT_EQ(table.robotFallbacks, 0);
        EXPECT_EQ(table.Step(), kStepNone);
        ExpectGamesInTurn(*user.get(), 1);
        EXPECT_EQ(table.Fault(), "");
    }
}

TEST(WholeGame, ThreeRobotsPlayGameAfterGameWithoutARefusedMove) {
    constexpr int kGames = 1000;
    TestClock clock;
    TestTable table;
    // The looker is there before the robots sit down, so its inbox covers the games from the first
    // one on.
    const auto looker = table.Watch(0);
    for (short seat = 0; seat < kSeatCount; ++seat) table.SeatRobot(seat);

    ASSERT_TRUE(RunUntilGamesEnded(table, clock, kGames));
    EXPECT_EQ(table.robotFallbacks, 0);
    ExpectGamesInTurn(*looker.get(), kGames);

    // By default every game has a task, and at most three in ten have a fortune of each kind.
    for (const msgTaskData& task : looker->All<msgTaskData>()) ASSERT_GT(task.type, cardtype::kPair);
    int big = 0;
    int small = 0;
    for (const msgResult& result : looker->All<msgResult>()) {
        const int smallSeats = result.smallFortune[0] + result.smallFortune[1] + result.smallFortune[2];
        // A game has a big fortune or one seat's small fortune, never both.
        ASSERT_LE(result.bigFortune + smallSeats, 1);
        big += result.bigFortune;
        small += smallSeats;
    }
    // Three in ten of 1000 games is 300, with one to spare; the lower bounds notice a fortune that
    // has become too rare.
    EXPECT_THAT(big, testing::AllOf(testing::Gt(200), testing::Le(301)));
    EXPECT_THAT(small, testing::AllOf(testing::Gt(150), testing::Le(301)));
}

TEST(WholeGame, ResultsAreTheSameWhetherTheHostQueuesOrDeliversAtOnce) {
    constexpr int kGames = 30;
    const auto play = [](bool atOnce) {
        // Both runs use the same seed, so the way of delivery is the one difference between them.
        TestClock clock(7);
        CheckedTable table;
        table.deliversAtOnce = atOnce;
        table.SeatRobot(1);
        const EagerClient first(table, 0, kGames);
        const EagerClient second(table, 2, kGames);
        EXPECT_TRUE(RunUntilGamesEnded(table, clock, kGames));
        EXPECT_EQ(table.robotFallbacks, 0);
        // A trust message would mean that the table had taken over for a client that should have
        // answered in time.
        EXPECT_FALSE(first.User()->Last<msgTrust>());
        ExpectGamesInTurn(*second.User().get(), kGames);
        EXPECT_EQ(table.Fault(), "");

        std::vector<TablePacket> results = first.User()->inbox;
        std::erase_if(results, [](const TablePacket& packet) { return packet.id != GAMEXY_RESULT; });
        return results;
    };
    EXPECT_TRUE(play(false) == play(true));
}

TEST(WholeGame, DealGivesEveryCardOnceAndThenTellsTheStakes) {
    RiggedGame game;
    game.table.Send(game.users[0], msgPlayerStart{});
    game.table.Send(game.users[1], msgPlayerStart{});
    // Clearing here leaves the packets that the third and last ready sets off, and with it the
    // whole deal.
    game.ClearInboxes();
    game.table.Send(game.users[2], msgPlayerStart{});

    std::vector<std::uint16_t> ids = game.users[1]->Ids();
    // Packets numbered below the card messages play no part in the order checked here.
    std::erase_if(ids, [](std::uint16_t id) { return id < CARDXY_ALLCARD; });
    // Seat 1 gets its own hand face up between the backs of seats 0 and 2.
    EXPECT_THAT(ids, ElementsAre(CARDXY_GAMESTEP, CARDXY_STARTGAME, CARDXY_ALLBACK, CARDXY_GAMESTEP, CARDXY_HANDBACK,
                                 CARDXY_HANDCARD, CARDXY_HANDBACK, CARDXY_BASEBACK, CARDXY_TAKEFIRST, GAMEXY_LOGICDATA,
                                 GAMEXY_TASKDATA));
    std::set<CardByte> dealt(game.data.getbases().begin(), game.data.getbases().end());
    for (const auto& user : game.users) {
        const CardList hand = user->Last<msgHandCard>()->cards.ToVector();
        EXPECT_EQ(hand.size(), 17);
        dealt.insert(hand.begin(), hand.end());
    }
    // A set drops duplicates, so 3 * 17 hand cards and 3 bases make 54 only if no card was dealt
    // twice.
    EXPECT_EQ(dealt.size(), 54);
}

TEST(WholeGame, HostCommandEndsItUnscoredAndTheNextOneRuns) {
    TestClock clock;
    TestTable table;
    const auto looker = table.Watch(0);
    for (short seat = 0; seat < kSeatCount; ++seat) table.SeatRobot(seat);
    while (table.Step() != kStepPlayCard) {
        clock.Advance(std::chrono::seconds(1));
        table.Tick();
    }

    table.ServerCommand(SVRCMD_ENDGAME);
    EXPECT_EQ(looker->All<msgEndGame>().size(), 1);
    EXPECT_TRUE(table.lastTallies.empty());
    // The robots are ready again at once, so the next deal has begun before the command returns.
    EXPECT_EQ(table.Step(), kStepTakeFirst);
    // The game that the host ended counts as one of the two, which is why just one result follows.
    ASSERT_TRUE(RunUntilGamesEnded(table, clock, 2));
    EXPECT_EQ(looker->All<msgResult>().size(), 1);
}

// The host delivers at once and the user leaves from inside the n-th packet, for every n from its ready on.
TEST(WholeGame, LeavingFromInsideAnyPacketEndsItExactlyOnce) {
    // The number of packets is not known beforehand, so the loop goes on until a whole game brings
    // fewer than leaveAt.
    for (std::size_t leaveAt = 1;; ++leaveAt) {
        SCOPED_TRACE(leaveAt);
        TestClock clock;
        CheckedTable table;
        table.deliversAtOnce = true;
        table.SeatRobot(1);
        table.SeatRobot(2);
        const auto user = table.Seat(0);
        std::size_t received = 0;
        bool hadStarted = true;
        user->onPacket = [&](const TablePacket&) {
            if (++received != leaveAt) return;
            // This has to be read before Leave, which changes the state. A user who leaves before
            // the game starts must not cause an ended game.
            hadStarted = user->getState() == USER_STATE_PLAYING || table.gamesEnded > 0;
            table.Leave(user);
        };
        table.Send(user, msgPlayerStart{});
        // Running out of time is the right outcome here: with seat 0 empty or silent no second
        // game may end.
        ASSERT_FALSE(RunUntilGamesEnded(table, clock, 2));
        ASSERT_EQ(table.gamesEnded, hadStarted ? 1 : 0);
        ASSERT_EQ(table.Step(), kStepNone);
        if (received < leaveAt) break;

        const int games = table.gamesEnded + 1;
        // Somebody new in the seat plays a full game, which shows that the departure left the
        // table usable.
        const EagerClient successor(table, 0, 1);
        ASSERT_TRUE(RunUntilGamesEnded(table, clock, games));
        ASSERT_EQ(table.Fault(), "");
    }
}

}  // namespace
