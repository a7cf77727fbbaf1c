/*
 * Answers the bid and supplies what the robot's lead and follow rules share: card counts, searches
 * over held ranks, the test for cards that only a bomb can beat, and the functions that write a
 * play. The bid depends on its input alone, while the other questions read m_game and the groups
 * in m_best, so SplitHand must run before them. An Out function that finds nothing to play returns
 * false and leaves `out` alone, which lets callers join several with ||, the preferred play first.
 */
#include "CardRules/Robot/Robot.h"

using namespace robotslot;

namespace {

// The high cards that no other player can hold any more.
struct GoneCards {
    int twos;
    int smallJokers;
    int bigJokers;
};

// An empty slot equals no rank, so it gives false. A pair of aces stands once three twos are gone,
// because the one left makes no pair, while a single ace needs all four twos and both jokers gone.
bool NothingBeats(MaybeSlot slot, AICardType kind, GoneCards gone) {
    if (kind == AICardType::Pair) return slot == kTwo || (slot == kAce && gone.twos >= 3);

    const bool jokersGone = gone.smallJokers == 1 && gone.bigJokers == 1;
    return slot == kBigJoker || (slot == kSmallJoker && gone.bigJokers == 1) || (slot == kTwo && jokersGone) ||
           (slot == kAce && jokersGone && gone.twos == 4);
}

void Append(AIPlayOut& out, RobotSlot slot, int cards) {
    for (int card = 0; card < cards; ++card) out.slots.push_back(static_cast<std::uint8_t>(slot));
    out.count = static_cast<std::uint8_t>(out.slots.size());
}

}  // namespace

CRobot* CRobot::m_pInstance = nullptr;

CRobot* CRobot::GetInstance() {
    if (!m_pInstance) m_pInstance = new CRobot;
    return m_pInstance;
}

bool CRobot::RobotCall(AICallIn in, AICallOut& out) {
    const auto& hand = in.hand;
    const auto strength =
        static_cast<std::uint8_t>(5 * hand[kBigJoker] + 3 * hand[kSmallJoker] + 3 * hand[kTwo] + hand[kAce]);
    // Both jokers and one two make 5 + 3 + 3 = 11, worth a bid of 3. The worth must top in.level,
    // so a hand worth 2 bids 0 at level 2.
    const short worth = strength > 10 ? 3 : strength > 7 ? 2 : strength > 5 ? 1 : 0;
    out.bid = worth > in.level ? worth : short{0};
    return true;
}

// Leaves m_best as it is; m_bestHands at 0 is what says that there is no split yet.
void CRobot::Reset() {
    m_game = {};
    m_previous = {};
    m_working = {};
    m_workingCount = 0;
    m_bestHands = 0;
    m_hasRocket = false;
}

int CRobot::CardsOf(short seat) const {
    return seat >= robotseat::kSelf && seat <= robotseat::kBefore ? m_game.cardCounts[seat] : 0;
}

// Both bounds are inclusive. A range that starts above its end, as when rank + 1 passes the limit,
// gives an empty answer.
MaybeSlot CRobot::LowestHeld(RobotSlot low, RobotSlot high, Holding holding) const {
    for (RobotSlot slot = low; slot <= high; ++slot) {
        if (Held(slot) >= holding.least && Held(slot) <= holding.most) return slot;
    }
    return std::nullopt;
}

MaybeSlot CRobot::HighestHeld(RobotSlot low, RobotSlot high, Holding holding) const {
    for (RobotSlot slot = high; slot >= low; --slot) {
        if (LowestHeld(slot, slot, holding)) return slot;
    }
    return std::nullopt;
}

bool CRobot::IsBiggest(MaybeSlot slot, AICardType kind) const {
    return NothingBeats(slot, kind, {m_game.playedTwos, m_game.playedSmallJokers, m_game.playedBigJokers});
}

bool CRobot::OIsBiggest(MaybeSlot slot, AICardType kind) const {
    return NothingBeats(slot, kind,
                        {m_game.playedTwos + Held(kTwo), m_game.playedSmallJokers + Held(kSmallJoker),
                         m_game.playedBigJokers + Held(kBigJoker)});
}

bool CRobot::OutRun(AIPlayOut& out, AICardType type, SlotRun run, int cardsEach) {
    out.type = type;
    for (RobotSlot slot = run.first; slot <= run.Last(); ++slot) Append(out, slot, cardsEach);
    return true;
}

// A kicker is one card, or two when the type carries pairs.
bool CRobot::OutThrees(AIPlayOut& out, AICardType type, SlotRun threes, const SlotList& kickers) {
    const bool pairs = type == AICardType::ThreeWithPair || type == AICardType::PlaneWithPairs;
    // The threes go in before the kickers, so the first slot is the lowest three.
    OutRun(out, type, threes, 3);
    for (const RobotSlot kicker : kickers) Append(out, kicker, pairs ? 2 : 1);
    return true;
}

bool CRobot::OutDan(AIPlayOut& out, MaybeSlot slot) {
    return slot && OutRun(out, AICardType::Single, {*slot, 1}, 1);
}

bool CRobot::OutDui(AIPlayOut& out, MaybeSlot slot) {
    return slot && OutRun(out, AICardType::Pair, {*slot, 1}, 2);
}

bool CRobot::OutZha(AIPlayOut& out, MaybeSlot slot) {
    return slot && OutRun(out, AICardType::Bomb, {*slot, 1}, 4);
}

bool CRobot::OutRocket(AIPlayOut& out) const {
    if (!m_hasRocket) return false;
    out.type = AICardType::Rocket;
    Append(out, kBigJoker, 1);
    Append(out, kSmallJoker, 1);
    return true;
}

bool CRobot::OutSmallestBomb(AIPlayOut& out) const {
    return OutZha(out, m_best.bombs.Lowest());
}

bool CRobot::OutBombOrRocket(AIPlayOut& out) const {
    return OutSmallestBomb(out) || OutRocket(out);
}

bool CRobot::OutShun(AIPlayOut& out) const {
    return !m_best.straights.empty() && OutRun(out, AICardType::Straight, m_best.straights[0], 1);
}

bool CRobot::OutLianDui(AIPlayOut& out) const {
    return !m_best.doubleStraights.empty() && OutRun(out, AICardType::DoubleStraight, m_best.doubleStraights[0], 2);
}

// Nothing beats the rocket, so the one hand that is left after it goes out too.
bool CRobot::FinishWithRocket(AIPlayOut& out) const {
    return m_bestHands <= 2 && OutRocket(out);
}
