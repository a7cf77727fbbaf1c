/*
 * Checks the robot's bids, leads and answers, first against tables of exact results and then in
 * whole games and on random nonsense. Hands are written as rank letters, and seats are seen from
 * the robot: itself, the next player and the one before. Game and Slots turn a table row into the
 * robot's input, and Letters turns its answer back into text. The robot is one shared instance and
 * draws on the process-wide generator, so a test that depends on its random choices seeds that
 * generator before each call.
 */
#include <gtest/gtest.h>

#include <set>

#include "CardRules/RobotGame.h"

using namespace robotseat;
using namespace testcards;
using enum AICardType;

namespace {

CRobot& Robot() {
    return *CRobot::GetInstance();
}

// Who the banker is decides who the others are: with the banker next, the player before is the
// partner, and the other way round. The counts are the cards those two still hold.
struct Seating {
    short banker;
    std::uint8_t nextCards;
    std::uint8_t beforeCards;
};

AIFirstPlayIn Game(std::string_view hand, Seating seating) {
    const auto own = static_cast<std::uint8_t>(hand.size());
    // The counts are indexed by relative seat, 1 to 3, so index 0 is only a filler.
    return {Counts(hand), seating.banker, {0, own, seating.nextCards, seating.beforeCards}};
}

TEST(RobotBidding, BidsItsStrengthOnlyWhenThatTopsTheLevel) {
    // Each row lists the bids over level 0, 1, 2 and 3. "22" is worth 1, so it bids 1 over 0 and
    // passes with 0 from level 1 on; even "mM2", worth 3, has nothing to say over 3.
    const std::pair<const char*, std::array<short, 4>> cases[] = {
        {"M345", {0, 0, 0, 0}}, {"22", {1, 0, 0, 0}},   {"22A", {1, 0, 0, 0}},
        {"mM", {2, 2, 0, 0}},   {"M2AA", {2, 2, 0, 0}}, {"mM2", {3, 3, 3, 0}},
    };
    for (const auto& [hand, bids] : cases) {
        for (short level = 0; level < 4; ++level) {
            AICallOut out;
            Robot().RobotCall({Counts(hand), level}, out);
            EXPECT_EQ(out.bid, bids[level]) << hand << " over " << level;
        }
    }
}

TEST(RobotLead, PicksByHandAndRole) {
    // Rows with the same hand belong together, as the seating alone changes the lead. "37K" leads
    // 3 while the others hold many cards, 7 when the one before has a single card left, and K when
    // the next player is down to two. "4479" with the banker before and a partner holding one card
    // leads the low 4. The empty hand must be refused.
    const std::tuple<const char*, Seating, const char*> cases[] = {
        {"3456788", {kSelf, 17, 17}, "34567"},
        {"JJJQQQ34", {kSelf, 17, 17}, "JJJQQQ34"},
        {"3334447799", {kSelf, 17, 17}, "3334447799"},
        {"777888344", {kSelf, 17, 17}, "77788834"},
        {"JJJQQQAA", {kSelf, 17, 17}, "JJJ"},
        {"55522", {kSelf, 17, 17}, "55522"},
        {"5554KK9", {kSelf, 17, 17}, "5554"},
        {"3mM", {kSelf, 17, 17}, "Mm"},
        {"3M", {kSelf, 17, 17}, "M"},
        {"6789999T", {kSelf, 17, 17}, "6789T"},
        {"TJQKKKKA", {kSelf, 17, 17}, "T"},
        {"39999", {kSelf, 1, 17}, "9999"},
        {"37K", {kSelf, 17, 17}, "3"},
        {"37K", {kSelf, 17, 1}, "7"},
        {"37K", {kSelf, 2, 17}, "K"},
        {"37QA", {kNext, 17, 17}, "Q"},
        {"37QA", {kNext, 1, 17}, "A"},
        {"4479", {kNext, 17, 1}, "7"},
        {"4479", {kBefore, 1, 17}, "4"},
        {"3444K", {kBefore, 1, 17}, "3"},
        {"366K", {kBefore, 2, 17}, "66"},
        {"37K", {kBefore, 17, 1}, "K"},
        {"", {kSelf, 17, 17}, ""},
    };
    for (const auto& [hand, seating, lead] : cases) {
        AIPlayOut out;
        EXPECT_EQ(Robot().RobotFirstPlay(Game(hand, seating), out), *lead != '\0');
        EXPECT_EQ(Letters(out), lead) << "from " << hand;
    }
}

TEST(RobotLead, VariesOnlyWhileTheHandsAreLong) {
    const auto leads = [](Seating seating) {
        std::set<std::string> seen;
        for (long seed = 0; seed < 40; ++seed) {
            // Seeding before each lead makes the set repeatable. All three leads must turn up
            // within the 40 seeds, so a change in how the robot draws numbers can fail this test
            // without any lead being wrong.
            srand48(seed);
            AIPlayOut out;
            Robot().RobotFirstPlay(Game("334455789TJK2", seating), out);
            seen.insert(Letters(out));
        }
        return seen;
    };
    EXPECT_EQ(leads({kSelf, 17, 17}), (std::set<std::string>{"334455", "789TJ", "K"}));
    EXPECT_EQ(leads({kSelf, 17, 5}), std::set<std::string>{"789TJ"});
}

TEST(RobotFollow, PicksByHandRoleAndUrgency) {
    // `player` is the seat that laid `play`, so it tells whether the robot would beat the banker
    // or its partner. An empty `answer` stands for a pass.
    struct Case {
        const char* hand;
        Seating seating;
        short player;
        AICardType type;
        std::string_view play;
        const char* answer;
    };
    // Runs are written falling in `play` but rising in `answer`, because the letters are compared
    // as they stand. Rows with equal hands differ in one point each. "37QA" puts A on a 5 laid by
    // the banker, but only Q when the partner laid it, and it passes on the partner's K.
    // "344449999" spends 9999 on 5555 only when the next player has a single card left.
    const Case cases[] = {
        {"3mM", {kSelf, 9, 9}, kNext, Pair, "55", "Mm"},
        {"3mM", {kSelf, 9, 9}, kNext, FourWithSingles, "555534", ""},
        {"37K", {kSelf, 9, 9}, kNext, Single, "5", "7"},
        {"37K", {kSelf, 1, 9}, kNext, Single, "5", "K"},
        {"3499KK", {kSelf, 9, 9}, kNext, Single, "5", "K"},
        {"39999", {kSelf, 9, 2}, kNext, Single, "2", ""},
        {"39999", {kSelf, 9, 2}, kNext, Pair, "AA", ""},
        {"39999", {kSelf, 9, 2}, kNext, Pair, "KK", "9999"},
        {"34JJQQKK", {kSelf, 9, 9}, kNext, Pair, "JJ", "QQ"},
        {"344449999", {kSelf, 1, 9}, kNext, Bomb, "5555", "9999"},
        {"344449999", {kSelf, 9, 9}, kNext, Bomb, "5555", ""},
        {"456789K2", {kSelf, 9, 9}, kNext, Straight, "76543", "45678"},
        {"456789TK2", {kSelf, 9, 9}, kNext, Straight, "76543", ""},
        {"456789TK2", {kSelf, 5, 9}, kNext, Straight, "87654", "56789"},
        {"44556677K", {kSelf, 9, 9}, kNext, DoubleStraight, "665544", "556677"},
        {"8889994JJ", {kSelf, 9, 9}, kNext, PlaneWithSingles, "66655534", "8889994J"},
        {"88899944K2", {kSelf, 9, 9}, kNext, PlaneWithPairs, "6665553377", ""},
        {"88844KK", {kSelf, 9, 9}, kNext, ThreeWithSingle, "5553", "8884"},
        {"222479", {kSelf, 9, 9}, kNext, ThreeWithSingle, "5553", ""},
        {"222479", {kSelf, 2, 9}, kNext, ThreeWithSingle, "5553", "2224"},
        {"6788899TK", {kSelf, 2, 9}, kNext, ThreeWithPair, "55533", "88899"},
        {"37QA", {kNext, 9, 9}, kNext, Single, "5", "A"},
        {"37QA", {kNext, 9, 9}, kBefore, Single, "5", "Q"},
        {"37QA", {kNext, 9, 9}, kBefore, Single, "K", ""},
        {"366TTAA", {kNext, 9, 9}, kNext, Pair, "55", "AA"},
        {"366TTAA", {kNext, 9, 9}, kBefore, Pair, "55", "TT"},
        {"38888", {kNext, 9, 9}, kBefore, Three, "555", ""},
        {"38888", {kNext, 9, 9}, kBefore, None, "555", "8888"},
        {"38888", {kBefore, 9, 9}, kNext, Three, "555", "8888"},
        {"358888K", {kBefore, 1, 9}, kBefore, Single, "4", "8888"},
        {"37QA", {kBefore, 9, 9}, kBefore, Single, "5", "7"},
        {"37QA", {kBefore, 1, 9}, kBefore, Single, "5", ""},
        {"37QA", {kBefore, 9, 1}, kNext, Single, "5", "A"},
        {"3799", {kBefore, 9, 9}, kNext, Pair, "55", ""},
        {"399", {kBefore, 9, 9}, kNext, Pair, "55", "99"},
    };
    for (const Case& c : cases) {
        // The count comes from the length of the text, so play and count always agree here. The
        // nonsense test below breaks that on purpose.
        const AIFollowPlayIn previous{c.player, c.type, static_cast<std::uint8_t>(c.play.size()), Slots(c.play)};
        AIPlayOut out;
        const FollowResult result = Robot().RobotFollowPlay(previous, Game(c.hand, c.seating), out);
        EXPECT_EQ(Letters(out), c.answer) << "from " << c.hand << " on " << c.play;
        // The result and the cards must say the same: Play with letters, Pass without.
        EXPECT_EQ(result, *c.answer ? FollowResult::Play : FollowResult::Pass);
    }
}

TEST(RobotGames, EveryPlayIsLegalAndEveryGameEnds) {
    DouDiZhuRule rule;
    std::set<AICardType> answered;
    for (unsigned seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE(seed);
        // Play throws at the first illegal move, so reaching the end of the loop is itself the
        // check of the rules. What remains is to gather which types were answered.
        for (const Turn& turn : RobotGame(rule, seed).Play()) {
            if (!turn.played.empty()) answered.insert(turn.toBeat.type);
        }
    }
    // Guards against games that pass only because robots never answer a shape. The rocket is not
    // listed, as nothing beats it.
    for (const AICardType type : {Single, Pair, Three, ThreeWithSingle, ThreeWithPair, PlaneWithSingles, PlaneWithPairs,
                                  Straight, DoubleStraight, Bomb}) {
        EXPECT_TRUE(answered.contains(type)) << "no game answered type " << static_cast<int>(type);
    }
}

TEST(RobotGames, NonsenseInputNeverYieldsCardsOutsideTheHand) {
    std::mt19937 random(3);
    // The limit itself is included, so upTo(4) gives 0 to 4 and covers seats that do not exist.
    const auto upTo = [&](int limit) { return static_cast<std::uint8_t>(random() % (limit + 1)); };
    for (int round = 0; round < 20000; ++round) {
        Turn turn;
        // Odd rounds hold hands of nearly normal size, while even rounds use the whole range of a
        // byte.
        for (std::uint8_t& cards : turn.game.hand) cards = upTo(round % 2 ? 3 : 255);
        turn.game.bankerSeat = upTo(4);
        turn.game.cardCounts = {0, upTo(30), upTo(6), upTo(6)};
        // Only whether this list is empty matters to Decide, so about a quarter of the rounds are
        // leads.
        turn.previous.cards.resize(upTo(3));
        turn.toBeat = {upTo(4), static_cast<AICardType>(upTo(23)), upTo(24), {upTo(16), upTo(16)}};
        // Cutting the slots to 0, 1 or 2 makes them disagree with the count set just before.
        turn.toBeat.slots.resize(upTo(2));

        AIPlayOut out;
        Decide(turn, out);
        // Each slot played takes one card off the hand, so playing three cards of a rank held
        // twice fails at the third. `at` throws for a slot outside the hand.
        for (const std::uint8_t slot : out.slots) ASSERT_GT(turn.game.hand.at(slot)--, 0) << "round " << round;
    }
}

}  // namespace
