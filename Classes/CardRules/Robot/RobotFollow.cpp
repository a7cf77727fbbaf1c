// Whether the robot beats the play before it, by its role at the table, and how it answers singles, pairs and bombs.
#include <cstdlib>
#include <utility>

#include "CardRules/Robot/Robot.h"

using namespace robotslot;
using enum AICardType;

// The split comes first because every later rule reads the groups and counts that it leaves. The
// rules then run from the surest to the least sure: a finish, an unbeatable card, the role at the
// table, and bombs for whatever the role leaves Undecided.
FollowResult CRobot::RobotFollowPlay(AIFollowPlayIn previous, AIFirstPlayIn in, AIPlayOut& out) {
    SplitHand(in);
    m_previous = std::move(previous);

    // The robot never answers four with two, not even with a bomb.
    const AICardType kind = m_previous.type;
    // The empty test also guards RankToBeat, which reads the first slot without checking.
    if (m_previous.slots.empty() || kind == Rocket || kind == FourWithSingles || kind == FourWithPairs) {
        return FollowResult::Pass;
    }
    if (FinishWithRocket(out) || FollowWithUnbeatable(out)) return FollowResult::Play;
    if (const FollowResult result = FollowByRole(out); result != FollowResult::Undecided) return result;

    // Four hands of which two are bombs give 4 - 2 <= 2, so a bomb is played; five hands with two
    // bombs give 3 and a pass.
    const bool mostlyBombs = m_bestHands - BombsAndRocket() <= BombsAndRocket();
    return PlayOrPass(mostlyBombs && OutBeatingBomb(out));
}

// With two hands left, one that takes the round for certain wins the game.
bool CRobot::FollowWithUnbeatable(AIPlayOut& out) const {
    if (m_bestHands != 2) return false;
    // Testing the highest is enough, since no lower one can be unbeatable if it is not. When
    // nothing ranks above the play the slot is empty and IsBiggest is false.
    const MaybeSlot single = m_best.singles.HighestAbove(RankToBeat());
    const MaybeSlot pair = m_best.pairs.HighestAbove(RankToBeat());
    return (m_previous.type == Single && IsBiggest(single, Single) && OutDan(out, single)) ||
           (m_previous.type == Pair && IsBiggest(pair, Pair) && OutDui(out, pair));
}

FollowResult CRobot::FollowByRole(AIPlayOut& out) const {
    switch (m_game.bankerSeat) {
        case robotseat::kSelf: return FollowIsBanker(out);
        case robotseat::kNext: return FollowUpBanker(out);
        case robotseat::kBefore: return FollowDownBanker(out);
        default: return FollowResult::Undecided;
    }
}

FollowResult CRobot::FollowIsBanker(AIPlayOut& out) const {
    switch (m_previous.type) {
        case Single: return PlayOrPass(BankerFollowsSingle(out));
        case Pair: return PlayOrPass(BankerFollowsPair(out));
        // As banker the robot has no partner, so whoever played the bomb is an opponent and only
        // that player's card count matters.
        case Bomb: return PlayOrPass(PlayerCards() < 3 && CanBomb() && OutBeatingBomb(out));
        default: return FollowToGroup(out);
    }
}

FollowResult CRobot::FollowUpBanker(AIPlayOut& out) const {
    switch (m_previous.type) {
        case Single: return PlayOrPass(BankerPlayed() ? UpFollowsBankersSingle(out) : UpFollowsPartnersSingle(out));
        case Pair: return PlayOrPass(BankerPlayed() ? UpFollowsBankersPair(out) : UpFollowsPartnersPair(out));
        case Bomb: return PlayOrPass(BankerPlayed() && BankerCards() < 3 && CanBomb() && OutBeatingBomb(out));
        default: return BankerPlayed() ? FollowToGroup(out) : PassOnPartnersGroup();
    }
}

// A partner's group is left to stand, while a play of a kind that the robot does not know goes on to the bombs.
FollowResult CRobot::PassOnPartnersGroup() const {
    switch (m_previous.type) {
        case Straight:
        case DoubleStraight:
        case Plane:
        case PlaneWithSingles:
        case PlaneWithPairs:
        case Three:
        case ThreeWithSingle:
        case ThreeWithPair: return FollowResult::Pass;
        default: return FollowResult::Undecided;
    }
}

FollowResult CRobot::FollowDownBanker(AIPlayOut& out) const {
    // The partner goes out on any low lead, so the lead is worth a bomb, even over the partner's own play.
    if (NextCards() == 1 && OutBeatingBomb(out)) return FollowResult::Play;

    switch (m_previous.type) {
        case Single: return PlayOrPass(BankerPlayed() ? DownFollowsBankersSingle(out) : DownFollowsPartnersSingle(out));
        case Pair: return PlayOrPass(BankerPlayed() ? DownFollowsBankersPair(out) : DownFollowsPartnersPair(out));
        case Bomb: {
            // With two cards left to the banker, CanBomb comes down to whether the bombs cover the
            // small groups: its other ground, a partner with one card, has already tried the bombs
            // above.
            const bool urgent = BankerCards() == 1 || (BankerCards() == 2 && CanBomb());
            return PlayOrPass(BankerPlayed() && urgent && OutBeatingBomb(out));
        }
        // A partner's group is not passed outright here, so RobotFollowPlay may still bomb it when
        // the hand is mostly bombs.
        default: return BankerPlayed() ? FollowToGroup(out) : FollowResult::Undecided;
    }
}

// Spends more the closer the player to beat is to going out: with one card left, with fewer than
// six, or with more.
bool CRobot::BankerFollowsSingle(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const auto play = [&](MaybeSlot slot) { return OutDan(out, slot); };
    // Takes a card out of any group except a bomb, because kShortOfBomb stops at three of a rank.
    const auto breakHighest = [&](RobotSlot high) { return play(HighestHeld(rank + 1, high, kShortOfBomb)); };
    // A next player with one card must be shut out by the highest card. With the rocket in hand
    // the search stops at the two, which keeps the jokers together.
    const auto blockNextPlayer = [&] { return NextCards() == 1 && breakHighest(m_hasRocket ? kTwo : kBigJoker); };
    const auto bomb = [&] { return (NextCards() < 3 || BeforeCards() < 3) && CanBomb() && OutBombOrRocket(out); };

    if (PlayerCards() == 1) {
        // Against a last card a two or a joker is tried first: over a ten, singles of jack and two
        // give the two. Without one, the highest single goes.
        return play(singles.LowestAbove(std::max<RobotSlot>(rank, kAce))) || play(singles.HighestAbove(rank)) ||
               breakHighest(kTwo) || bomb();
    }
    if (PlayerCards() < 6) return blockNextPlayer() || play(singles.LowestAbove(rank)) || breakHighest(kTwo) || bomb();

    if (blockNextPlayer() || (rank == kSmallJoker && Held(kBigJoker) > 0 && play(kBigJoker)) ||
        (OwnCards() < 3 && play(LowestHeld(rank + 1, kBigJoker, kAnyCards))) ||
        (m_bestHands == 2 && play(singles.LowestAbove(rank)))) {
        return true;
    }
    // Once the cases above have failed, a two is left to stand, without even a bomb.
    if (rank == kTwo) return false;

    const auto breakHighGroup = [&] { return play(HighestHeld(rank + 1, kTwo, kPairOrThree)); };
    const auto spendLoneJoker = [&] { return !m_hasRocket && play(LowestHeld(kSmallJoker, kBigJoker, kAnyCards)); };
    // Over a ten with no fitting single, a pair or three is broken or a lone joker spent. Over a
    // jack neither happens, and only the bomb is left.
    return play(singles.LowestIn(rank + 1, kTwo)) || (rank < kJack && (breakHighGroup() || spendLoneJoker())) || bomb();
}

bool CRobot::BankerFollowsPair(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& pairs = m_best.pairs;
    const auto play = [&](MaybeSlot slot) { return OutDui(out, slot); };
    const auto bomb = [&] { return (PlayerCards() < 3 || BeforeCards() < 3) && CanBomb() && OutBombOrRocket(out); };

    // Against fewer than six cards a three may be broken and twos may go; otherwise the cheap
    // pairs stop at the ace.
    if (PlayerCards() < 6) {
        return play(pairs.LowestAbove(rank)) || play(HighestHeld(rank + 1, kTwo, kPairOrThree)) || bomb();
    }
    // An empty answer ranks below every slot, so a hand without pairs fails this test and goes on.
    if (OwnCards() < 4 && pairs.Lowest() > rank) return play(pairs.Lowest());
    if (rank > kKing) return false;
    return play(pairs.LowestIn(rank + 1, kAce)) || play(PairOfHighDoubleStraight()) || bomb();
}

// The robot is the last to answer before the banker leads again, so it plays high and breaks groups freely.
bool CRobot::UpFollowsBankersSingle(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const auto play = [&](MaybeSlot slot) { return OutDan(out, slot); };

    if (BankerCards() < 3) return play(HighestHeld(rank + 1, kBigJoker, kShortOfBomb)) || OutSmallestBomb(out);
    // The order sets the price: a single from jack to ace, the cheapest other single, a broken
    // group, and the rocket's jokers last. A lone big joker goes only when the robot is nearly
    // out.
    return ((OwnCards() < 3 || m_bestHands == 2) && play(singles.HighestAbove(rank))) ||
           play(singles.HighestIn(std::max<RobotSlot>(rank + 1, kJack), kAce)) ||
           play(singles.LowestIn(rank + 1, kSmallJoker)) || play(HighestHeld(rank + 1, kTwo, kAnyCards)) ||
           (m_hasRocket && play(HighestHeld(rank + 1, kBigJoker, kAnyCards)));
}

// Raises a low single, so that the banker cannot shed a low card on it.
bool CRobot::UpFollowsPartnersSingle(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const auto play = [&](MaybeSlot slot) { return OutDan(out, slot); };

    if (BankerCards() == 1 || OwnCards() < 3) {
        // Counts the robot's own cards as gone, because only the others could beat the partner. If
        // the partner leads a two and the robot holds both jokers, the two is left to stand.
        if (OwnCards() > 2 && OIsBiggest(rank, Single)) return false;
        if (play(HighestHeld(rank + 1, kBigJoker, kShortOfBomb))) return true;
        // A bomb takes four cards, so this succeeds only when the banker is down to one card, and
        // a pair is then a lead that the banker cannot follow in kind.
        if (!m_best.pairs.empty() && OutSmallestBomb(out)) return true;
    }
    if (rank >= kQueen) return false;
    // Without a single from queen to ace, singles of seven and nine over a five give the seven; a
    // third single, a ten, would make it the ten.
    return play(singles.LowestIn(kQueen, kAce)) || (singles.size() < 3 && play(singles.LowestIn(rank + 1, kAce))) ||
           play(singles.HighestIn(rank + 1, kAce)) || play(HighestHeld(rank + 1, kTwo, kShortOfBomb));
}

bool CRobot::UpFollowsBankersPair(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    // A banker with exactly two cards may hold a pair, so this step is skipped and the highest
    // pair is sought in the whole hand, threes included.
    if (BankerCards() != 2 && OutDui(out, m_best.pairs.HighestAbove(rank))) return true;
    if (OutDui(out, HighestHeld(rank + 1, kTwo, kPairOrThree))) return true;
    return BankerCards() == 1 && ((!m_best.pairs.empty() && OutSmallestBomb(out)) || OutRocket(out));
}

bool CRobot::UpFollowsPartnersPair(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& pairs = m_best.pairs;
    const auto play = [&](MaybeSlot slot) { return OutDui(out, slot); };

    // Overtakes the partner here only if the pair is the robot's last two cards and so wins.
    if (BankerCards() < 3) return OwnCards() == 2 && pairs.Lowest() > rank && play(pairs.Lowest());
    if (rank >= kNine) return false;
    // Aims at nine or higher even if that breaks a group; a pair below nine is the last resort.
    return play(pairs.LowestIn(kNine, kAce)) || play(LowestHeld(kNine, kAce, kExactlyPair)) ||
           play(LowestHeld(kNine, kAce, kPairOrThree)) || play(pairs.LowestIn(rank + 1, kAce));
}

// The partner still has its turn, so the robot spends little.
bool CRobot::DownFollowsBankersSingle(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const auto play = [&](MaybeSlot slot) { return OutDan(out, slot); };
    const MaybeSlot lowestCard = LowestHeld(rank + 1, kBigJoker, kAnyCards);

    // A low single is left for the partner's last card.
    if (NextCards() == 1) return (OwnCards() == 1 || rank > kTen) && play(HighestHeld(rank + 1, kBigJoker, kAnyCards));

    // With eight cards and a two as the only single, a nine that others can still beat is passed:
    // the two needs fewer than six cards in hand or a lead above the king.
    return (BankerCards() < 3 && IsBiggest(rank, Single) && OutSmallestBomb(out)) ||
           play(singles.LowestIn(rank + 1, kAce)) ||
           ((OwnCards() < 6 || rank > kKing) && play(singles.LowestAbove(rank))) ||
           (OwnCards() < (singles.empty() ? 3 : 6) && play(lowestCard));
}

bool CRobot::DownFollowsPartnersSingle(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const auto play = [&](MaybeSlot slot) { return OutDan(out, slot); };

    // A partner with one card left goes out on its next lead, so its play must not be overtaken.
    if (NextCards() == 1 || singles.empty()) return false;
    if (BankerCards() == 1) {
        // Each three carries a low single away, and one more may be the last card.
        const int firstExposed = m_best.threes.size() + 1;
        // With one three, firstExposed is 2, so the robot needs at least three singles, and the
        // third lowest must not rank below the lead.
        if (singles.size() <= firstExposed || singles[firstExposed] < rank) return false;
        // `play` puts down one card, so the pair is broken here to answer a single.
        return play(singles.HighestAbove(rank)) || play(m_best.pairs.HighestAbove(rank)) || OutBombOrRocket(out);
    }
    // The remainder is 0, 1 or 2, so the robot raises its partner about one time in three, and
    // never above the king.
    return (OwnCards() < 3 && play(singles.LowestAbove(rank))) ||
           (lrand48() % 3 == 2 && play(singles.LowestIn(rank + 1, kKing)));
}

bool CRobot::DownFollowsBankersPair(AIPlayOut& out) const {
    const RobotSlot rank = RankToBeat();
    const SlotList& singles = m_best.singles;
    const SlotList& pairs = m_best.pairs;
    const auto play = [&](MaybeSlot slot) { return OutDui(out, slot); };
    // Reaches up to four of a rank, so it may break a bomb.
    const MaybeSlot highestPair = HighestHeld(rank + 1, kTwo, kPairOrMore);

    // FollowDownBanker has already tried the bombs.
    if (NextCards() == 1) return play(highestPair);
    if (BankerCards() == 1) {
        // The banker's one card cannot follow a pair, so what matters is how the singles go out.
        // With a six and the big joker, the joker takes a round and the six goes last.
        const bool canRunOut = singles.size() < 2 || (singles.size() == 2 && IsBiggest(singles[1], Single));
        return (canRunOut && (play(pairs.LowestAbove(rank)) || OutBombOrRocket(out))) || play(highestPair) ||
               (!pairs.empty() && OutBombOrRocket(out));
    }
    return play(pairs.LowestAbove(rank)) || play(PairOfHighDoubleStraight());
}

// Takes the lead from the partner only when about to go out.
bool CRobot::DownFollowsPartnersPair(AIPlayOut& out) const {
    // A single big joker takes a round of its own, so three hands with it count as nearly out.
    const bool nearlyOut = m_bestHands < 3 || (m_bestHands == 3 && m_best.singles.Highest() == kBigJoker);
    return NextCards() != 1 && nearlyOut &&
           (OutDui(out, m_best.pairs.LowestAbove(RankToBeat())) || OutBombOrRocket(out));
}

// A double straight from the jack upwards is worth as much broken into pairs.
MaybeSlot CRobot::PairOfHighDoubleStraight() const {
    const RunList& runs = m_best.doubleStraights;
    if (runs.empty()) return std::nullopt;
    const SlotRun run = runs[runs.size() - 1];
    if (run.first < kJack || run.Last() <= RankToBeat()) return std::nullopt;
    // For a run from jack to king, a pair of tens is answered with jacks and a pair of jacks with
    // queens; kings leave nothing above them.
    return std::max(run.first, RankToBeat() + 1);
}

// The smallest bomb that beats the play, else the rocket.
bool CRobot::OutBeatingBomb(AIPlayOut& out) const {
    // Any bomb beats another kind of play, so ranks are compared only between bombs.
    if (m_previous.type != Bomb) return OutBombOrRocket(out);
    return OutZha(out, m_best.bombs.LowestAbove(RankToBeat())) || OutRocket(out);
}

// A bomb is spent when an opponent is about to go out, or when the robot can expect to keep the lead that it buys.
bool CRobot::CanBomb() const {
    const int singles = m_best.singles.size();
    // One single and one pair are covered by a bomb and the rocket, as 2 <= 2: each small group
    // has a bomb to win the lead back.
    const bool bombsCoverSmallGroups = singles + m_best.pairs.size() <= BombsAndRocket();
    // A big joker beside the small one is not counted, because the two make the rocket, which
    // BombsAndRocket already includes.
    const bool holdsTopJoker =
        (Held(kBigJoker) > 0 && Held(kSmallJoker) == 0) || (Held(kSmallJoker) > 0 && m_game.playedBigJokers > 0);

    if (IsBanker()) {
        if (PlayerCards() >= 6 && BeforeCards() >= 6) return false;
        const bool holdsTopTwo = Held(kTwo) > 0 && OIsBiggest(kTwo, Single);
        return PlayerCards() == 1 || bombsCoverSmallGroups || (singles < 4 && (holdsTopJoker || holdsTopTwo));
    }

    if (BankerCards() >= 6) return false;
    if (BankerCards() == 1 || bombsCoverSmallGroups) return true;
    if (m_game.bankerSeat == robotseat::kBefore) return NextCards() == 1;
    // True only when every two and both jokers are played or in the robot's hand, so its twos, and
    // even an ace, hold the lead against singles.
    const bool holdsTopTwos = Held(kTwo) >= 3 && OIsBiggest(kAce, Single);
    return singles < 4 && (holdsTopJoker || holdsTopTwos);
}
