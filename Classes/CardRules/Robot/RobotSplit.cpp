// How the robot splits its hand into the groups that play out in the fewest turns.
#include <algorithm>

#include "CardRules/Robot/Robot.h"

using namespace robotslot;

namespace {

constexpr int kLargestHand = 20;

// Leaves out the cards that no deal could give, which bounds the search and the group lists.
SlotCounts WithinOneDeal(SlotCounts hand) {
    int room = kLargestHand;
    for (RobotSlot slot = kThree; slot < kCount; ++slot) {
        const int inDeck = slot < kSmallJoker ? 4 : 1;
        hand[slot] = static_cast<std::uint8_t>(std::min({int{hand[slot]}, inDeck, room}));
        room -= hand[slot];
    }
    return hand;
}

}  // namespace

void CRobot::SplitHand(const AIFirstPlayIn& in) {
    const SlotCounts hand = WithinOneDeal(in.hand);
    Reset();
    m_game = in;
    m_game.hand = hand;
    Filter();
    Analysis();
    SortLast();
    m_game.hand = hand;
}

// Fixes the groups that no sequence can use, so that the search need not look at them.
void CRobot::Filter() {
    for (RobotSlot slot = kThree; slot <= kTwo; ++slot) {
        const int cards = Held(slot);
        if (cards == 1 && !InSingle(slot)) ChangeDan(slot, true);
        if (cards == 2 && !InSingle(slot) && !InDoubleSingle(slot)) ChangeDui(slot, true);
        if (cards == 3 && !InSingle(slot) && !InDoubleSingle(slot) && !InPlane(slot)) ChangeSan(slot, true);
        // Only a low bomb may be broken for a straight.
        if (cards == 4 && !(slot < kJack && InSingle(slot))) ChangeZha(slot, true);
    }

    m_hasRocket = Held(kSmallJoker) > 0 && Held(kBigJoker) > 0;
    if (m_hasRocket) {
        m_game.hand[kSmallJoker] = m_game.hand[kBigJoker] = 0;
        ++m_workingCount;
    } else if (const MaybeSlot joker = LowestHeld(kSmallJoker, kBigJoker, kAnyCards)) {
        ChangeDan(*joker, true);
    }
}

// Tries every use of the lowest remaining rank. The order matters: of equally good splits the first one wins.
void CRobot::Analysis() {
    const MaybeSlot lowest = LowestHeld(kThree, kAce, kAnyCards);
    if (!lowest) return KeepIfBest();

    const RobotSlot slot = *lowest;
    const int cards = Held(slot);
    const auto tryGroup = [&](auto change, auto... length) {
        (this->*change)(slot, length..., true);
        Analysis();
        (this->*change)(slot, length..., false);
    };

    if (cards == 4) tryGroup(&CRobot::ChangeZha);
    for (int pairs = RunFrom(slot, 2); pairs >= kShortestDoubleStraight; --pairs) {
        tryGroup(&CRobot::ChangeLianDui, pairs);
    }
    if (cards == 3) tryGroup(&CRobot::ChangeSan);
    TryStraights(slot);
    if (cards == 2) tryGroup(&CRobot::ChangeDui);
    if (cards == 1) tryGroup(&CRobot::ChangeDan);
}

// A straight is worth ending early only just before a stretch of doubled ranks, or at the end of one.
void CRobot::TryStraights(RobotSlot first) {
    const auto doubled = [this](RobotSlot slot) { return Held(slot) >= 2; };
    const int longest = RunFrom(first, 1);
    for (int length = kShortestStraight; length <= longest; ++length) {
        const RobotSlot last = first + length - 1;
        const bool stopsBeforeStretch = !doubled(last) && doubled(last + 1);
        const bool endsStretch = doubled(last) && !doubled(last + 1) && length > kShortestStraight;
        if (length < longest && !stopsBeforeStretch && !endsStretch) continue;

        ChangeShun(first, length, true);
        Analysis();
        ChangeShun(first, length, false);
    }
}

void CRobot::KeepIfBest() {
    // Each three carries a single or a pair along.
    const int carried = std::min(m_working.threes.size(), m_working.pairs.size() + m_working.singles.size());
    const int hands = m_workingCount - carried;
    if (m_bestHands != 0 && hands >= m_bestHands) return;
    m_bestHands = hands;
    m_best = m_working;
}

void CRobot::SortLast() {
    for (SlotList* list : {&m_best.singles, &m_best.pairs, &m_best.threes, &m_best.bombs}) {
        std::sort(list->begin(), list->end());
    }
}

bool CRobot::InSingle(RobotSlot slot) const {
    return RunThrough(slot, 1) >= kShortestStraight;
}

bool CRobot::InDoubleSingle(RobotSlot slot) const {
    return RunThrough(slot, 2) >= kShortestDoubleStraight;
}

bool CRobot::InPlane(RobotSlot slot) const {
    return RunThrough(slot, 3) >= kShortestPlane;
}

// How many ranks in a row, from `first` up to the ace at most, hold that many cards.
int CRobot::RunFrom(RobotSlot first, int cardsEach) const {
    RobotSlot slot = first;
    while (slot <= kAce && Held(slot) >= cardsEach) ++slot;
    return slot - first;
}

int CRobot::RunThrough(RobotSlot slot, int cardsEach) const {
    if (RunFrom(slot, cardsEach) == 0) return 0;
    while (slot > kThree && Held(slot - 1) >= cardsEach) --slot;
    return RunFrom(slot, cardsEach);
}

template <class List, class Entry>
void CRobot::Change(List& list, Entry entry, SlotRun ranks, int cardsEach, bool take) {
    const int groups = take ? 1 : -1;
    for (RobotSlot slot = ranks.first; slot <= ranks.Last(); ++slot) m_game.hand[slot] -= groups * cardsEach;
    m_workingCount += groups;
    if (take) {
        list.Add(entry);
    } else {
        list.RemoveLast();
    }
}

void CRobot::ChangeDan(RobotSlot slot, bool take) {
    Change(m_working.singles, slot, {slot, 1}, 1, take);
}

void CRobot::ChangeDui(RobotSlot slot, bool take) {
    Change(m_working.pairs, slot, {slot, 1}, 2, take);
}

void CRobot::ChangeSan(RobotSlot slot, bool take) {
    Change(m_working.threes, slot, {slot, 1}, 3, take);
}

void CRobot::ChangeZha(RobotSlot slot, bool take) {
    Change(m_working.bombs, slot, {slot, 1}, 4, take);
}

void CRobot::ChangeShun(RobotSlot slot, int length, bool take) {
    const SlotRun run{slot, length};
    Change(m_working.straights, run, run, 1, take);
}

void CRobot::ChangeLianDui(RobotSlot slot, int pairs, bool take) {
    const SlotRun run{slot, pairs};
    Change(m_working.doubleStraights, run, run, 2, take);
}
