// A whole game between three robots, refereed by the rule. Tests check its turns, and benchmarks replay them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>

#include "CardRules/Robot/Robot.h"
#include "CardRules/TestCards.h"

namespace testcards {

// One decision with all that went into it. Decide needs nothing else from the game, so a recorded
// turn can be replayed on its own.
struct Turn {
    CardList hand;
    // Empty for a lead.
    TCARDCOMB previous;
    AIFirstPlayIn game;
    AIFollowPlayIn toBeat;
    // Empty for a pass.
    CardList played;
};

inline bool Decide(const Turn& turn, AIPlayOut& out) {
    CRobot& robot = *CRobot::GetInstance();
    // The empty `previous` makes this a lead; `toBeat` is not looked at then.
    if (turn.previous.cards.empty()) return robot.RobotFirstPlay(turn.game, out);
    return robot.RobotFollowPlay(turn.toBeat, turn.game, out) == FollowResult::Play;
}

// Plays one game and uses up its hands: once Play has returned, one hand is empty and a second
// call would return no turns. The rule is held by reference and must outlive the game.
class RobotGame {
public:
    // Odd seeds deal in clumps of equal rank, which makes bombs and planes common. Seat 0 is the banker.
    RobotGame(CRunRule& rule, unsigned seed) : m_rule(rule) {
        // Seeds the process-wide generator behind the robots' random choices. Constructing another
        // game before this one is played seeds it again, so build a game just before calling Play
        // to get repeatable turns.
        srand48(seed);
        std::mt19937 random(seed);
        CardList deck;
        rule.getcards(deck);
        std::ranges::shuffle(deck, random);
        if (seed % 2 == 1) Clump(deck, random);
        // Deals 20 cards to the banker and 17 to each of the others, 54 in all.
        m_hands = {CardList(deck.begin(), deck.begin() + 20), CardList(deck.begin() + 20, deck.begin() + 37),
                   CardList(deck.begin() + 37, deck.end())};
    }

    // Throws when a robot breaks a rule. A lead must play a card, so a game without a throw ends.
    std::vector<Turn> Play() {
        std::vector<Turn> turns;
        for (int seat = 0; std::ranges::none_of(m_hands, &CardList::empty); seat = (seat + 1) % 3) {
            // The view is taken before the cards are laid, so the turn records the full hand the
            // robot decided on.
            Turn turn = View(seat);
            AIPlayOut out;
            const bool plays = Decide(turn, out);
            Require(plays ? out.count == out.slots.size() : out.slots.empty(), "the answer is inconsistent", turn, out);
            Require(plays || !turn.previous.cards.empty(), "a lead was passed", turn, out);
            if (plays) Lay(seat, out, turn);
            turns.push_back(std::move(turn));
        }
        return turns;
    }

private:
    static void Clump(CardList& deck, std::mt19937& random) {
        // The sort key is looked up while the sort moves cards about, so it must come from a copy
        // that stays still. The key is the place where a card's rank first appears: a deck
        // starting 9 4 9 puts all nines first and then all fours.
        const CardList shuffled = deck;
        std::ranges::stable_sort(deck, {}, [&](CardByte card) {
            return std::ranges::find(shuffled, CCardFunc::cardnum(card), CCardFunc::cardnum) - shuffled.begin();
        });
        // Up to 15 swaps break some clumps again, so the hands are not made of whole sets alone.
        for (int swaps = random() % 16; swaps > 0; --swaps) {
            CardByte& card = deck[random() % deck.size()];
            std::swap(card, deck[random() % deck.size()]);
        }
    }

    static void Require(bool holds, const std::string& fault, const Turn& turn, const AIPlayOut& out) {
        if (holds) return;
        throw std::runtime_error(fault + ": " + Letters(out) + " from " + Letters(turn.hand) + " on " +
                                 Letters(turn.previous.cards));
    }

    // Both forms of three with a kicker are one type for the rule, as are both kinds of wings. A
    // type without an entry, such as FourWithSingles, makes `at` throw and so ends the game too.
    static CardTypeId RuleType(AICardType type) {
        using enum AICardType;
        using namespace cardtype;
        static const std::map<AICardType, CardTypeId> kTypes = {{Single, kSingle},
                                                                {Pair, kPair},
                                                                {Three, kThree},
                                                                {ThreeWithSingle, kThreeWithOne},
                                                                {ThreeWithPair, kThreeWithOne},
                                                                {PlaneWithSingles, kPlaneWithWings},
                                                                {PlaneWithPairs, kPlaneWithWings},
                                                                {Straight, kStraight},
                                                                {DoubleStraight, kPairSequence},
                                                                {Plane, kThreeSequence},
                                                                {Bomb, kBomb},
                                                                {Rocket, kRocket}};
        return kTypes.at(type);
    }

    Turn View(int seat) const {
        // Turns a table seat into the robot's own view: 1 is itself, 2 the next player, 3 the one
        // before. For seat 2, seat 0 becomes (0 - 2 + 3) % 3 + 1 = 2.
        const auto local = [seat](int other) { return static_cast<short>((other - seat + 3) % 3 + 1); };
        const SlotCounts played = Counts(m_played);
        Turn turn;
        turn.hand = m_hands[seat];
        turn.game = {
            Counts(Letters(turn.hand)), local(0), {}, played[robotslot::kBigJoker], played[robotslot::kSmallJoker],
            played[robotslot::kTwo]};
        for (int other = 0; other < 3; ++other) turn.game.cardCounts[local(other)] = m_hands[other].size();
        // If the last play is the robot's own, both others have passed and it leads again.
        // m_lastSeat starts at 0, so the banker opens the game by the same test.
        if (seat == m_lastSeat) return turn;

        turn.previous = m_last;
        turn.toBeat = {local(m_lastSeat), m_lastType, static_cast<std::uint8_t>(m_last.cards.size()),
                       Slots(Letters(m_last.cards))};
        return turn;
    }

    void Lay(int seat, const AIPlayOut& out, Turn& turn) {
        NumberList numbers;
        // The robot answers in ranks, so the letters become numbers for which findcards picks
        // actual cards from the hand.
        CCardFunc::s_group_ex(Letters(out), numbers);
        Require(m_rule.findcards(turn.hand, numbers, {}, turn.played), "not in the hand", turn, out);
        // This overwrites m_last with the new play. The check below can still compare the two,
        // because the turn keeps its own copy of the play to beat.
        Require(m_rule.test_card_comb(turn.played, RuleType(out.type), 0, m_last), "not of its type", turn, out);
        Require(m_rule.canout(m_last, turn.previous), "too low", turn, out);
        CCardFunc::delcards(m_hands[seat], turn.played);
        m_played += Letters(out);
        m_lastSeat = seat;
        m_lastType = out.type;
    }

    CRunRule& m_rule;
    std::array<CardList, 3> m_hands;
    // The letters of all cards laid so far, from which View counts the jokers and twos that are
    // gone.
    std::string m_played;
    int m_lastSeat = 0;
    AICardType m_lastType = AICardType::None;
    TCARDCOMB m_last;
};

}  // namespace testcards
