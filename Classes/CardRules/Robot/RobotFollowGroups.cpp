// How the robot answers an opponent's threes, planes, straights and double straights.
#include <algorithm>

#include "CardRules/Robot/Robot.h"

using namespace robotslot;
using enum AICardType;

namespace {

// How many cards ride on each three.
int KickerCards(AICardType kind) {
    if (kind == ThreeWithSingle || kind == PlaneWithSingles) return 1;
    return kind == ThreeWithPair || kind == PlaneWithPairs ? 2 : 0;
}

// Divides by the size of one three with its kickers, so the slots need not be looked at. Ten cards
// of PlaneWithPairs give 10 / (3 + 2) = 2 threes.
int ThreesIn(const AIFollowPlayIn& play) {
    return play.count / (3 + KickerCards(play.type));
}

RunList ShortestFirst(RunList runs) {
    std::ranges::stable_sort(runs, {}, &SlotRun::length);
    return runs;
}

// Tops `kickers` up to `wanted` with the lowest of the groups, up to `high`.
void AddKickers(SlotList& kickers, int wanted, const SlotList& groups, RobotSlot high) {
    // Kickers already in the list count towards `wanted`, so a second call fills just the places
    // that the first left open.
    for (const RobotSlot slot : groups) {
        if (slot <= high && kickers.size() < wanted) kickers.Add(slot);
    }
}

// The kickers for `threes` threes from whole groups, if there are enough. A pair may give one card as a single.
std::optional<SlotList> KickersFromGroups(const HandGroups& groups, AICardType kind, int threes, RobotSlot high) {
    // A bare kind wants no kickers and gets an empty list, which is still a success. Null means
    // that the groups ran short.
    const int wanted = KickerCards(kind) > 0 ? threes : 0;
    SlotList kickers;
    // Singles go first, so that pairs are broken just for the places left. With two threes,
    // singles {five} and pairs {six, nine}, the kickers are a five and a six, and the nines stay
    // whole.
    if (KickerCards(kind) == 1) AddKickers(kickers, wanted, groups.singles, high);
    AddKickers(kickers, wanted, groups.pairs, high);
    return kickers.size() == wanted ? std::optional(kickers) : std::nullopt;
}

// The same from the lowest cards of the hand, whatever group they belong to.
std::optional<SlotList> KickersFromHand(const SlotCounts& hand, AICardType kind, SlotRun threes) {
    const int wanted = KickerCards(kind) > 0 ? threes.length : 0;
    SlotList kickers;
    for (RobotSlot slot = kThree; slot < kCount; ++slot) {
        if (threes.Contains(slot)) continue;
        // A rank offers each of its cards as a single, but at most one pair. Three sevens give up
        // to three singles or one pair, and four sevens still give one pair.
        const int offered = KickerCards(kind) == 1 ? hand[slot] : hand[slot] >= 2;
        for (int i = 0; i < offered && kickers.size() < wanted; ++i) kickers.Add(slot);
    }
    return kickers.size() == wanted ? std::optional(kickers) : std::nullopt;
}

bool StartsPlane(const SlotList& threes, SlotRun plane) {
    for (RobotSlot slot = plane.first; slot <= plane.Last(); ++slot) {
        if (slot > kAce || !threes.Contains(slot)) return false;
    }
    // A length of zero passes the loop without a check, so it is refused here.
    return plane.length > 0;
}

}  // namespace

FollowResult CRobot::FollowToGroup(AIPlayOut& out) const {
    switch (m_previous.type) {
        case Straight: return FollowToShun(out);
        case DoubleStraight: return FollowToLian(out);
        case Plane:
        case PlaneWithSingles:
        case PlaneWithPairs: return FollowToPlane(out);
        case Three:
        case ThreeWithSingle:
        case ThreeWithPair: return FollowToThree(out);
        default: return FollowResult::Undecided;
    }
}

FollowResult CRobot::FollowToShun(AIPlayOut& out) const {
    const RunList straights = ShortestFirst(m_best.straights);
    if (PlayerCards() >= 6) {
        // There is no hurry, so at most one card of a straight may be left over.
        const bool fits = !straights.empty() && straights[0].length <= m_previous.count + 1;
        // The first straight is the shortest. Against five cards it may have six, but with seven
        // it is kept and the robot passes.
        return PlayOrPass(fits && OutBeatingRun(out, straights[0], 1));
    }
    const auto answers = [&](SlotRun run) { return OutBeatingRun(out, run, 1); };
    return PlayOrPass(std::ranges::any_of(straights, answers) || StopNearlyOutPlayer(out));
}

FollowResult CRobot::FollowToLian(AIPlayOut& out) const {
    const auto answers = [&](SlotRun run) { return OutBeatingRun(out, run, 2); };
    return PlayOrPass(std::ranges::any_of(ShortestFirst(m_best.doubleStraights), answers) || StopNearlyOutPlayer(out));
}

FollowResult CRobot::FollowToPlane(AIPlayOut& out) const {
    const AICardType kind = m_previous.type;
    for (const RobotSlot first : m_best.threes) {
        const SlotRun plane{first, ThreesIn(m_previous)};
        if (first <= RankToBeat() || !StartsPlane(m_best.threes, plane)) continue;
        // Nothing above the ace is spent on wings. They depend on the kind and the length, not on
        // `first`, so if they are missing here, a higher plane would not find them either.
        if (const auto wings = KickersFromGroups(m_best, kind, plane.length, kAce)) {
            return PlayOrPass(OutThrees(out, kind, plane, *wings));
        }
        if (kind == PlaneWithSingles) return FollowResult::Pass;
    }
    return PlayOrPass(StopNearlyOutPlayer(out));
}

FollowResult CRobot::FollowToThree(AIPlayOut& out) const {
    // Threes up to the ace are played at once, while three twos are held back for the urgent case
    // below.
    if (OutBeatingThree(out, m_best.threes.LowestIn(RankToBeat() + 1, kAce))) return FollowResult::Play;

    const bool lastHand = m_bestHands == 1;
    const bool urgent = PlayerCards() < 3 || lastHand || (IsBanker() && BeforeCards() < 3);
    if (!urgent) return FollowResult::Pass;
    // From here twos count too. A bomb is tried before FollowSearchCard breaks up groups, and on
    // the last hand it does not need CanBomb().
    return PlayOrPass(OutBeatingThree(out, m_best.threes.LowestAbove(RankToBeat())) ||
                      ((lastHand || CanBomb()) && OutBombOrRocket(out)) || FollowSearchCard(out, m_previous.type));
}

// Plays the lowest stretch of `run` that beats the sequence.
bool CRobot::OutBeatingRun(AIPlayOut& out, SlotRun run, int cardsEach) const {
    // The slots run from the highest rank down, so back() is the lowest, and there must be at
    // least one. Against a straight from four to eight, a run from three to nine gives max(three,
    // five) = five and 5 / 1 ranks, so five to nine is played.
    const SlotRun answer{std::max(run.first, m_previous.slots.back() + 1), m_previous.count / cardsEach};
    return answer.length > 0 && answer.Last() <= run.Last() && OutRun(out, m_previous.type, answer, cardsEach);
}

bool CRobot::OutBeatingThree(AIPlayOut& out, MaybeSlot three) const {
    const auto kickers = KickersFromGroups(m_best, m_previous.type, 1, kBigJoker);
    return three && kickers && OutThrees(out, m_previous.type, {*three, 1}, *kickers);
}

bool CRobot::StopNearlyOutPlayer(AIPlayOut& out) const {
    return (PlayerCards() < 6 && CanBomb() && OutBombOrRocket(out)) ||
           (PlayerCards() < 3 && FollowSearchCard(out, m_previous.type));
}

bool CRobot::FollowSearchCard(AIPlayOut& out, AICardType kind) const {
    // The searches below go by the counts in the hand, not by the groups in m_best, so they may
    // break up a group.
    if (OwnCards() < m_previous.count) return false;
    if (kind == Straight) return SearchSequence(out, 1);
    return kind == DoubleStraight ? SearchSequence(out, 2) : SearchThrees(out, kind);
}

bool CRobot::SearchSequence(AIPlayOut& out, int cardsEach) const {
    for (RobotSlot first = kThree; first <= kAce; ++first) {
        if (OutBeatingRun(out, {first, RunFrom(first, cardsEach)}, cardsEach)) return true;
    }
    return false;
}

bool CRobot::SearchThrees(AIPlayOut& out, AICardType kind) const {
    const int length = ThreesIn(m_previous);
    for (RobotSlot first = RankToBeat() + 1; first <= kTwo && length > 0; ++first) {
        // Twos may be a three, but not part of a plane.
        if (length == 1 ? Held(first) < 3 : RunFrom(first, 3) < length) continue;
        const SlotRun threes{first, length};
        // Another start leaves out other ranks, so a higher three may find kickers where this one
        // found none.
        if (const auto kickers = KickersFromHand(m_game.hand, kind, threes))
            return OutThrees(out, kind, threes, *kickers);
    }
    return false;
}
