/*
 * Plays hands through the table as clients would, with RiggedGame dealing known cards and Play
 * acting for each seat in turn. The Play tests cover what is refused, who may act, how the clock
 * and trust mode take over for a slow player, and what the hints offer. The Snapshot tests bring a
 * user into a running game and compare the full sequence of records it gets, which depends on
 * whether it plays or looks on.
 */
#include <gmock/gmock.h>

#include "TableServer/Game/RiggedGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What a user was sent of the game itself, without the framework's records.
std::vector<std::uint16_t> GameIds(const RefPtr<support::TestUser>& user) {
    std::vector<std::uint16_t> ids = user->Ids();
    // Rests on the framework's ids lying below the first id of the card game.
    std::erase_if(ids, [](std::uint16_t id) { return id < CARDXY_ALLCARD; });
    return ids;
}

TEST(Play, CheatsAndBrokenPacketsSendNothingAndChangeNothing) {
    RiggedGame game;
    game.StartPlay({.hands = {"335", "678", "9TJ"}});
    const auto looker = game.table.Watch(0);
    const CardList hand = game.data.gethands(0);
    // Kept to be sent by the wrong people below. The same 5 is played properly at the end, which
    // proves that the turn and the hand survived.
    const msgPlayCard legal = game.PlayOf(0, "5");

    // A real card, but from seat 1's hand, sent under seat 0.
    msgPlayCard notHeld = game.PlayOf(1, "6");
    notHeld.seat = 0;
    msgPlayCard doubled = game.PlayOf(0, "33");
    // One card named twice, although the hand does hold two threes.
    doubled.cards.bytes[1] = doubled.cards.bytes[0];
    msgPlayCard pairAsBomb = game.PlayOf(0, "33");
    // The cards are held and form a pair; only the claimed type is wrong.
    pairAsBomb.type = cardtype::kBomb;
    msgPlayCard noSuchSeat = legal;
    noSuchSeat.seat = 200;
    std::string oversized(wire::Encode(legal).bytes());
    oversized.resize(20000);

    game.ClearInboxes();
    for (const msgPlayCard& play :
         {notHeld, doubled, pairAsBomb, noSuchSeat, game.PlayOf(0, "35"), game.PlayOf(0, "")}) {
        game.table.Send(game.users[0], play);
    }
    // From here the sender is wrong: a player using another's seat, a looker, a player out of
    // turn, and one who tries to put seat 0 in trust.
    game.table.Send(game.users[1], legal);
    game.table.Send(looker, legal);
    game.table.Send(game.users[1], game.PlayOf(1, "6"));
    game.table.Send(game.users[1], msgRespPower{{}, 1, kPowerOpenHand});
    game.table.Send(game.users[1], msgTrust{{}, 0, 1});
    game.table.SendBytes(game.users[0], CARDXY_PLAYCARD, std::string(1, '\0'));
    game.table.SendBytes(game.users[0], CARDXY_PLAYCARD, std::string(1, '\0') + std::string(100, '\x37'));
    game.table.SendBytes(game.users[0], CARDXY_PLAYCARD, oversized);

    for (const auto& user : game.users) EXPECT_THAT(user->Ids(), IsEmpty());
    EXPECT_EQ(game.data.gethands(0), hand);
    EXPECT_EQ(game.data.counthands(1), 3);
    EXPECT_EQ(game.data.get_now_player(), 0);
    game.Play({"5"});
}

TEST(Play, FollowerMustBeatTheTrickAndTwoPassesGiveTheLeadBack) {
    RiggedGame game;
    game.StartPlay({.hands = {"37", "488", "9TJ"}});
    game.Play({"7"});
    EXPECT_EQ(game.users[1]->Last<msgPower>()->power, kPowerPlay | kPowerPass);
    // The 4 is too low and the pair does not answer a single card, so seat 1 still holds all three
    // cards.
    game.table.Send(game.users[1], game.PlayOf(1, "4"));
    game.table.Send(game.users[1], game.PlayOf(1, "88"));
    EXPECT_EQ(game.data.counthands(1), 3);

    game.Play({"", ""});
    // The leader may only play, since there is no trick to pass on. The 3 is then accepted
    // although it is lower than the 7, because a new trick has begun.
    EXPECT_EQ(game.users[0]->Last<msgPower>()->power, kPowerPlay);
    game.Play({"3"});
}

TEST(Play, PlayedCardsAreCountedForTheRobotsUntilTheNextDeal) {
    RiggedGame game;
    game.StartPlay({.hands = {"3", "R", "9TJ"}});
    game.Play({"2", "R"});
    EXPECT_EQ(game.data.count_all_playeds(), 2);
    game.Start();
    // The new deal must clear the count, or robots would reckon with cards of the last game.
    EXPECT_EQ(game.data.count_all_playeds(), 0);
}

TEST(Play, BankerMayOpenItsHandOnceBeforeTheFirstCard) {
    RiggedGame game;
    game.StartPlay({});
    game.ClearInboxes();
    // The second request is ignored: the records below hold a single opened hand, and the multiple
    // is doubled once, to 2.
    game.Bid({kPowerOpenHand, kPowerOpenHand});

    EXPECT_THAT(game.users[1]->Ids(),
                ElementsAre(GAMEXY_MULTDATA, CARDXY_RESPPOWER, CARDXY_HANDCARD, CARDXY_RESPPOWER, CARDXY_CLOCK));
    EXPECT_EQ(game.users[1]->Last<msgHandCard>()->cards.ToVector(), game.data.gethands(0));
    EXPECT_EQ(game.users[0]->Last<msgPower>()->power, kPowerPlay);
    EXPECT_EQ(game.table.Cards().CalAllMult(), 2);
}

TEST(Play, LatePlayerLeadsItsLowestCardOrPassesAndIsPutInTrust) {
    RiggedGame game;
    game.StartPlay({.hands = {"K4", "678", "9TJ"}});
    // Looked up now, while the card is still in the hand.
    const CardList four = game.PlayOf(0, "4").cards.ToVector();
    // The full 20 seconds are allowed; the player is late only with the 21st.
    game.Wait(20);
    EXPECT_FALSE(game.users[2]->Last<msgPlayCard>());
    game.Wait(1);
    EXPECT_EQ(game.users[2]->Last<msgPlayCard>()->cards.ToVector(), four);
    EXPECT_EQ(game.users[0]->Last<msgTrust>()->trust, 1);

    // Seat 1 runs out of time in its turn, and as a follower it passes, which shows as a play
    // without cards.
    game.Wait(21);
    EXPECT_TRUE(game.users[2]->Last<msgPlayCard>()->cards.empty());

    // Only the player in trust is shown its short clock.
    game.Play({""});
    EXPECT_EQ(game.users[0]->Last<msgClock>()->seconds, 1);
    EXPECT_EQ(game.users[2]->Last<msgClock>()->seconds, 20);
    game.Wait(2);
    // Two cards and three bases made five. The late lead took one, and the play made in trust
    // after its short clock took another.
    EXPECT_EQ(game.data.counthands(0), 3);
}

TEST(Play, TakingTheTurnBackFromTrustRestoresTheRestOfTheClock) {
    RiggedGame game;
    game.StartPlay({});
    game.Wait(2);
    game.table.Send(game.users[0], msgTrust{{}, 0, 1});
    // Trust is requested with 1 and taken back with 2, while the user is told 0 for off. The clock
    // resumes at 20 - 2 = 18 instead of starting over.
    game.table.Send(game.users[0], msgTrust{{}, 0, 2});
    EXPECT_EQ(game.users[0]->Last<msgClock>()->seconds, 18);
    EXPECT_EQ(game.users[0]->Last<msgTrust>()->trust, 0);
    // 2 + 18 is exactly the 20 seconds allowed, so nothing has been played for the user yet.
    game.Wait(18);
    EXPECT_FALSE(game.users[0]->Last<msgPlayCard>());
}

TEST(Play, HintsCycleThroughThePlaysOfTheCurrentTurn) {
    RiggedGame game;
    game.StartPlay({.hands = {"37", "489", "5TJ"}});
    game.Play({"7"});
    const auto hint = [&](const CardList& selected = {}) {
        CardList cards;
        EXPECT_TRUE(game.table.Cards().GetHintCards(1, selected, cards, FALSE));
        return cards;
    };
    const auto cardsOf = [&](std::string_view ranks) { return game.PlayOf(1, ranks).cards.ToVector(); };
    // The braces evaluate the calls from left to right, so this is the order of the hints: 8, then
    // 9, then back to 8.
    EXPECT_THAT((std::array{hint(), hint(), hint()}), ElementsAre(cardsOf("8"), cardsOf("9"), cardsOf("8")));
    EXPECT_EQ(hint(cardsOf("8")), cardsOf("8"));
    // The selected 4 cannot beat the 7, so nothing is offered for it.
    EXPECT_THAT(hint(cardsOf("4")), IsEmpty());

    // Two passes and a new lead of 3 change the turn, so the cycle starts again, now from the 4.
    game.Play({"", "", "3"});
    EXPECT_EQ(hint(), cardsOf("4"));
}

TEST(Snapshot, ReconnectingPlayerAndLookerEachGetThePlayAsTheyMaySeeIt) {
    RiggedGame game;
    game.StartPlay({});
    game.data.m_bBigFort = true;
    game.data.m_nBigFortCards = 1;
    // Seat 0's card and seat 1's pass become the two OUTCARD records below, the second without
    // cards, and leave the turn with seat 2.
    game.Play({"3", ""});
    game.table.Send(game.users[2], msgTrust{{}, 2, 1});
    game.ClearInboxes();

    const auto& player = game.users[2];
    game.table.Reconnect(player);
    // The player gets its own hand open and the other two as backs, then its power and trust
    // state.
    std::vector<std::uint16_t> expected{CARDXY_STARTGAME, CARDXY_GAMESTEP,   CARDXY_HANDBACK, CARDXY_HANDBACK,
                                        CARDXY_HANDCARD,  CARDXY_OUTCARD,    CARDXY_OUTCARD,  CARDXY_BASECARD,
                                        CARDXY_BANKER,    CARDXY_TURNDATA,   CARDXY_POWER,    CARDXY_CLOCK,
                                        CARDXY_TRUST,     CARDXY_RELINKENTER};
    const std::vector<std::uint16_t> extras{GAMEXY_LOGICDATA,      GAMEXY_TASKDATA,      GAMEXY_SPECBASE,
                                            GAMEXY_DAFUXING,       GAMEXY_MULTDATA,      GAMEXY_MULTDATA,
                                            GAMEXY_MULTDATA,       GAMEXY_MULTDATA,      GAMEXY_GAMECONFIG,
                                            GAMEXY_RECHARGECONFIG, GAMEXY_RECHARGECONFIG};
    expected.insert(expected.end(), extras.begin(), extras.end());
    EXPECT_EQ(GameIds(player), expected);
    EXPECT_EQ(player->Last<msgHandCard>()->cards.ToVector(), game.data.gethands(2));
    EXPECT_EQ(player->All<msgOutCard>()[0].value, 3);
    EXPECT_TRUE(player->All<msgOutCard>()[1].cards.empty());

    const auto looker = game.table.Watch(2);
    // The looker has no leave to watch, so it gets three backs and neither TURNDATA, POWER nor
    // TRUST.
    expected = {CARDXY_STARTGAME, CARDXY_GAMESTEP, CARDXY_HANDBACK, CARDXY_HANDBACK, CARDXY_HANDBACK,   CARDXY_OUTCARD,
                CARDXY_OUTCARD,   CARDXY_BASECARD, CARDXY_BANKER,   CARDXY_CLOCK,    CARDXY_LOOKERENTER};
    expected.insert(expected.end(), extras.begin(), extras.end());
    EXPECT_EQ(GameIds(looker), expected);
    // The other players hear nothing of the game from either entry.
    EXPECT_THAT(GameIds(game.users[0]), IsEmpty());
}

TEST(Snapshot, DuringTheRobbingItRepeatsBothBiddingsAndHidesTheBase) {
    RiggedGame game;
    game.Start();
    // Seat 0 has called and seat 1 has robbed, so the banker is still open.
    game.Bid({kBidYes, kBidYes});
    const auto looker = game.table.Watch(0);

    std::vector<std::array<int, 3>> answers;
    for (const auto& each : looker->All<msgRespPowerEx>()) answers.push_back({each.step, each.seat, each.answer});
    // Each answer carries the step it belonged to, so a newcomer can tell the call from the rob.
    EXPECT_THAT(answers,
                ElementsAre(ElementsAre(kStepCallBanker, 0, kBidYes), ElementsAre(kStepRobBanker, 1, kBidYes)));
    EXPECT_EQ(looker->Last<msgMultData>()->value, 2);
    // The base cards stay hidden until there is a banker.
    EXPECT_FALSE(looker->Last<msgBaseCard>());
}

}  // namespace
