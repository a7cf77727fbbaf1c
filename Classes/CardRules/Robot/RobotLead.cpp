// What the robot plays when it opens a round.
#include <cstdlib>

#include "CardRules/Robot/Robot.h"

using namespace robotslot;
using enum AICardType;

namespace {

constexpr bool kLowThreesOnly = true;
constexpr bool kAnyThree = false;

}  // namespace

bool CRobot::RobotFirstPlay(AIFirstPlayIn in, AIPlayOut& out) {
    SplitHand(in);
    return FinishWithRocket(out) || FeedPartner(out) || BombBeforeLastHand(out) || LeadFirstOfTwoHands(out) ||
           VaryOpening(out) || LeadLongGroup(out) || LeadLastCards(out) || LeadByRole(out) || LeadWhatIsLeft(out);
}

// The partner plays next and has one card left. The game is as good as won, so bombs go first to raise the score.
bool CRobot::FeedPartner(AIPlayOut& out) const {
    if (m_game.bankerSeat != robotseat::kBefore || NextCards() != 1) return false;
    return OutBombOrRocket(out) || OutDan(out, LowestHeld(kThree, kBigJoker, kShortOfBomb));
}

// Only one hand is no bomb, and somebody could go out on it.
bool CRobot::BombBeforeLastHand(AIPlayOut& out) const {
    if (BombsAndRocket() != m_bestHands - 1) return false;
    const auto somebodyHas = [this](int cards) { return NextCards() == cards || BeforeCards() == cards; };
    const bool risky = m_best.singles.size() == 1 ? somebodyHas(1) : m_best.pairs.size() == 1 && somebodyHas(2);
    return risky && OutBombOrRocket(out);
}

// With two hands left, the one that is harder to beat goes first.
bool CRobot::LeadFirstOfTwoHands(AIPlayOut& out) const {
    if (m_bestHands != 2) return false;
    const MaybeSlot single = m_best.singles.Highest();
    const MaybeSlot pair = m_best.pairs.Highest();
    return OutShun(out) || OutLianDui(out) || OutThree(out, kAnyThree) ||
           (IsBiggest(single, Single) && OutDan(out, single)) || (IsBiggest(pair, Pair) && OutDui(out, pair));
}

// Early in the game the lead is left to chance, so that the robot does not always open the same way.
bool CRobot::VaryOpening(AIPlayOut& out) const {
    const int opponentCards = IsBanker() ? std::min(NextCards(), BeforeCards()) : BankerCards();
    if (OwnCards() <= 12 || opponentCards <= 5) return false;

    const RunList& doubleStraights = m_best.doubleStraights;
    switch (lrand48() % 4) {
        case 0: return !doubleStraights.empty() && doubleStraights[0].Last() <= kQueen && OutLianDui(out);
        case 1: return OutShun(out);
        default: return LeadByRole(out);
    }
}

bool CRobot::LeadLongGroup(AIPlayOut& out) const {
    const bool fewLeftOver = m_best.doubleStraights.size() + m_best.singles.size() - m_best.threes.size() <= 1;
    return OutShun(out) || OutLianDui(out) || OutThree(out, kLowThreesOnly) ||
           (fewLeftOver && OutThree(out, kAnyThree));
}

bool CRobot::LeadLastCards(AIPlayOut& out) const {
    return (m_best.singles.size() == 1 && OwnCards() == 1 && OutDan(out, m_best.singles.Lowest())) ||
           (m_best.pairs.size() == 1 && OwnCards() == 2 && OutDui(out, m_best.pairs.Lowest()));
}

bool CRobot::LeadByRole(AIPlayOut& out) const {
    if (IsBanker()) return FirstIsBanker(out);
    return m_game.bankerSeat == robotseat::kNext ? FirstUpBanker(out) : FirstDownBanker(out);
}

bool CRobot::LeadWhatIsLeft(AIPlayOut& out) const {
    return OutThree(out, kAnyThree) || OutBombOrRocket(out) || OutDan(out, LowestHeld(kThree, kBigJoker, kAnyCards));
}

// Avoids the kind of play on which an opponent could go out.
bool CRobot::FirstIsBanker(AIPlayOut& out) const {
    const SlotList& singles = m_best.singles;
    const SlotList& pairs = m_best.pairs;
    if (NextCards() == 1 || BeforeCards() == 1) {
        return OutThree(out, kAnyThree) || OutDui(out, pairs.Lowest()) ||
               OutDan(out, singles.size() >= 2 ? singles[1] : singles.Lowest());
    }
    if (NextCards() == 2 || BeforeCards() == 2) {
        return OutDan(out, singles.LowestIn(kQueen, kAce)) || OutDan(out, singles.LowestUpTo(kAce)) ||
               OutDui(out, pairs.Lowest());
    }
    return pairs.size() < singles.size() ? OutDan(out, singles.Lowest()) : OutDui(out, pairs.Lowest());
}

// The banker plays next, so singles are led high to deny it a cheap discard.
bool CRobot::FirstUpBanker(AIPlayOut& out) const {
    const SlotList& singles = m_best.singles;
    const SlotList& pairs = m_best.pairs;
    if (NextCards() == 1) {
        return OutThree(out, kAnyThree) || OutDui(out, pairs.Lowest()) || OutDan(out, singles.Highest());
    }
    if (NextCards() == 2) {
        return OutThree(out, kAnyThree) || OutDan(out, singles.LowestIn(kTen, kAce)) || OutDan(out, pairs.Lowest()) ||
               OutDan(out, singles.Lowest());
    }
    if (BeforeCards() == 2) return OutDui(out, pairs.Lowest()) || OutDan(out, singles.Lowest());
    if (BeforeCards() == 1) return OutDan(out, singles.Lowest()) || OutDan(out, pairs.Lowest());
    if (pairs.size() < singles.size()) {
        return OutDan(out, singles.LowestIn(kQueen, kAce)) || OutDui(out, pairs.LowestUpTo(kJack)) ||
               OutDan(out, singles.Lowest());
    }
    return OutDui(out, pairs.Lowest());
}

// The partner plays next, so it is offered what it could go out on.
bool CRobot::FirstDownBanker(AIPlayOut& out) const {
    const SlotList& singles = m_best.singles;
    const SlotList& pairs = m_best.pairs;
    if (NextCards() == 1) return OutDan(out, LowestHeld(kThree, kBigJoker, kShortOfBomb));
    if (NextCards() == 2) {
        return OutDui(out, LowestHeld(kThree, kBigJoker, kPairOrThree)) ||
               OutDan(out, BeforeCards() == 1 ? singles.Highest() : singles.Lowest());
    }
    if (BeforeCards() == 1) return OutDui(out, pairs.Lowest()) || OutDan(out, singles.Highest());
    return pairs.size() < singles.size() ? OutDan(out, singles.Lowest()) : OutDui(out, pairs.Lowest());
}

bool CRobot::OutThree(AIPlayOut& out, bool strict) const {
    const SlotList& threes = m_best.threes;
    for (const RobotSlot first : threes) {
        if (threes.Contains(first - 1)) continue;
        int length = 0;
        while (first + length <= kAce && threes.Contains(first + length)) ++length;
        if (length >= kShortestPlane && FindPlanePart(out, first, length)) return true;
    }
    return threes.LowestUpTo(strict ? kJack : kTwo) && FindThreePart(out);
}

// Twos, jokers and a pair of aces are too good for wings, and a plane is never led without wings.
bool CRobot::FindPlanePart(AIPlayOut& out, RobotSlot first, int length) const {
    SlotList singles;
    SlotList pairs;
    for (const RobotSlot slot : m_best.singles) {
        if (slot <= kAce && singles.size() < length) singles.Add(slot);
    }
    for (const RobotSlot slot : m_best.pairs) {
        if (slot <= kKing && pairs.size() < length) pairs.Add(slot);
    }

    if (singles.size() < length) {
        if (pairs.size() == length) return OutThrees(out, PlaneWithPairs, {first, length}, pairs);
        if (singles.empty()) return false;
        for (int card = 0; card < 2 * pairs.size() && singles.size() < length; ++card) singles.Add(pairs[card / 2]);
    }
    return singles.size() == length && OutThrees(out, PlaneWithSingles, {first, length}, singles);
}

// The smallest three takes the cheapest kicker along, and a high one only to go out.
bool CRobot::FindThreePart(AIPlayOut& out) const {
    const SlotRun three{m_best.threes[0], 1};
    const auto with = [&](AICardType type, MaybeSlot kicker) {
        if (!kicker) return false;
        SlotList kickers;
        kickers.Add(*kicker);
        return OutThrees(out, type, three, kickers);
    };
    const auto singleUpTo = [&](RobotSlot high) { return with(ThreeWithSingle, m_best.singles.LowestUpTo(high)); };
    const auto pairUpTo = [&](RobotSlot high) { return with(ThreeWithPair, m_best.pairs.LowestUpTo(high)); };

    return singleUpTo(kTen) || pairUpTo(kSeven) || singleUpTo(kAce) || pairUpTo(kKing) ||
           (OwnCards() == 4 && singleUpTo(kBigJoker)) || (OwnCards() == 5 && pairUpTo(kTwo)) ||
           OutThrees(out, Three, three, {});
}
