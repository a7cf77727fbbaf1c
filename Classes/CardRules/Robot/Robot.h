// The player of every seat that no person plays. It remembers nothing: each decision splits the hand into the groups
// that play out in the fewest turns, then picks from them by rules of thumb. It is meant to be beatable.
#pragma once

#include "CardRules/Robot/HandGroups.h"
#include "CardRules/Robot/RobotRecords.h"

class CRobot {
public:
    static CRobot* GetInstance();
    virtual ~CRobot() = default;

    bool RobotCall(AICallIn in, AICallOut& out);
    // `out` must be empty. False only for an empty hand.
    bool RobotFirstPlay(AIFirstPlayIn in, AIPlayOut& out);
    FollowResult RobotFollowPlay(AIFollowPlayIn previous, AIFirstPlayIn in, AIPlayOut& out);

    // Forgets the decision under way.
    void Reset();

private:
    static constexpr int kShortestStraight = 5;
    static constexpr int kShortestDoubleStraight = 3;
    static constexpr int kShortestPlane = 2;

    // How many cards a rank must have for the robot to take from it, whatever group that breaks.
    struct Holding {
        int least;
        int most;
    };
    static constexpr Holding kAnyCards{1, 4};
    static constexpr Holding kShortOfBomb{1, 3};
    static constexpr Holding kExactlyPair{2, 2};
    static constexpr Holding kPairOrThree{2, 3};
    static constexpr Holding kPairOrMore{2, 4};

    // The split, in RobotSplit.cpp.
    void SplitHand(const AIFirstPlayIn& in);
    void Filter();
    void Analysis();
    void TryStraights(RobotSlot first);
    void KeepIfBest();
    void SortLast();
    bool InSingle(RobotSlot slot) const;
    bool InDoubleSingle(RobotSlot slot) const;
    bool InPlane(RobotSlot slot) const;
    int RunFrom(RobotSlot first, int cardsEach) const;
    int RunThrough(RobotSlot slot, int cardsEach) const;
    // Each takes a group from the remaining cards, or puts the last one back.
    void ChangeDan(RobotSlot slot, bool take);
    void ChangeDui(RobotSlot slot, bool take);
    void ChangeSan(RobotSlot slot, bool take);
    void ChangeZha(RobotSlot slot, bool take);
    void ChangeShun(RobotSlot slot, int length, bool take);
    void ChangeLianDui(RobotSlot slot, int pairs, bool take);
    template <class List, class Entry>
    void Change(List& list, Entry entry, SlotRun ranks, int cardsEach, bool take);

    // What the robot knows, in Robot.cpp.
    int CardsOf(short seat) const;
    int OwnCards() const { return CardsOf(robotseat::kSelf); }
    int NextCards() const { return CardsOf(robotseat::kNext); }
    int BeforeCards() const { return CardsOf(robotseat::kBefore); }
    int BankerCards() const { return CardsOf(m_game.bankerSeat); }
    int PlayerCards() const { return CardsOf(m_previous.seat); }
    bool IsBanker() const { return m_game.bankerSeat == robotseat::kSelf; }
    int BombsAndRocket() const { return m_best.bombs.size() + m_hasRocket; }
    int Held(RobotSlot slot) const { return m_game.hand[slot]; }
    MaybeSlot LowestHeld(RobotSlot low, RobotSlot high, Holding holding) const;
    MaybeSlot HighestHeld(RobotSlot low, RobotSlot high, Holding holding) const;
    // Whether a single or a pair can be beaten only by a bomb. OIsBiggest also counts the robot's own cards as gone.
    bool IsBiggest(MaybeSlot slot, AICardType kind) const;
    bool OIsBiggest(MaybeSlot slot, AICardType kind) const;

    // The plays, in Robot.cpp. Each is false, and leaves `out` alone, when there is nothing to play. That lets a policy
    // be written as its options joined by ||.
    static bool OutRun(AIPlayOut& out, AICardType type, SlotRun run, int cardsEach);
    static bool OutThrees(AIPlayOut& out, AICardType type, SlotRun threes, const SlotList& kickers);
    static bool OutDan(AIPlayOut& out, MaybeSlot slot);
    static bool OutDui(AIPlayOut& out, MaybeSlot slot);
    static bool OutZha(AIPlayOut& out, MaybeSlot slot);
    bool OutRocket(AIPlayOut& out) const;
    bool OutSmallestBomb(AIPlayOut& out) const;
    bool OutBombOrRocket(AIPlayOut& out) const;
    bool OutShun(AIPlayOut& out) const;
    bool OutLianDui(AIPlayOut& out) const;
    bool FinishWithRocket(AIPlayOut& out) const;

    // The lead, in RobotLead.cpp. A strict OutThree keeps high threes back.
    bool OutThree(AIPlayOut& out, bool strict) const;
    bool FindPlanePart(AIPlayOut& out, RobotSlot first, int length) const;
    bool FindThreePart(AIPlayOut& out) const;
    bool FeedPartner(AIPlayOut& out) const;
    bool BombBeforeLastHand(AIPlayOut& out) const;
    bool LeadFirstOfTwoHands(AIPlayOut& out) const;
    bool VaryOpening(AIPlayOut& out) const;
    bool LeadLongGroup(AIPlayOut& out) const;
    bool LeadLastCards(AIPlayOut& out) const;
    bool LeadByRole(AIPlayOut& out) const;
    bool LeadWhatIsLeft(AIPlayOut& out) const;
    bool FirstIsBanker(AIPlayOut& out) const;
    bool FirstUpBanker(AIPlayOut& out) const;
    bool FirstDownBanker(AIPlayOut& out) const;

    // Following by role, in RobotFollow.cpp. "Up" plays just before the banker, "down" just after.
    RobotSlot RankToBeat() const { return m_previous.slots.front(); }
    bool BankerPlayed() const { return m_previous.seat == m_game.bankerSeat; }
    bool FollowWithUnbeatable(AIPlayOut& out) const;
    FollowResult FollowByRole(AIPlayOut& out) const;
    FollowResult FollowIsBanker(AIPlayOut& out) const;
    FollowResult FollowUpBanker(AIPlayOut& out) const;
    FollowResult FollowDownBanker(AIPlayOut& out) const;
    bool BankerFollowsSingle(AIPlayOut& out) const;
    bool BankerFollowsPair(AIPlayOut& out) const;
    bool UpFollowsBankersSingle(AIPlayOut& out) const;
    bool UpFollowsPartnersSingle(AIPlayOut& out) const;
    bool UpFollowsBankersPair(AIPlayOut& out) const;
    bool UpFollowsPartnersPair(AIPlayOut& out) const;
    bool DownFollowsBankersSingle(AIPlayOut& out) const;
    bool DownFollowsPartnersSingle(AIPlayOut& out) const;
    bool DownFollowsBankersPair(AIPlayOut& out) const;
    bool DownFollowsPartnersPair(AIPlayOut& out) const;
    MaybeSlot PairOfHighDoubleStraight() const;
    bool OutBeatingBomb(AIPlayOut& out) const;
    bool CanBomb() const;

    // Following threes and sequences, in RobotFollowGroups.cpp.
    FollowResult FollowToGroup(AIPlayOut& out) const;
    FollowResult PassOnPartnersGroup() const;
    FollowResult FollowToShun(AIPlayOut& out) const;
    FollowResult FollowToLian(AIPlayOut& out) const;
    FollowResult FollowToPlane(AIPlayOut& out) const;
    FollowResult FollowToThree(AIPlayOut& out) const;
    bool OutBeatingRun(AIPlayOut& out, SlotRun run, int cardsEach) const;
    bool OutBeatingThree(AIPlayOut& out, MaybeSlot three) const;
    bool StopNearlyOutPlayer(AIPlayOut& out) const;
    // Searches the whole hand, breaking any group.
    bool FollowSearchCard(AIPlayOut& out, AICardType kind) const;
    bool SearchSequence(AIPlayOut& out, int cardsEach) const;
    bool SearchThrees(AIPlayOut& out, AICardType kind) const;

    static FollowResult PlayOrPass(bool played) { return played ? FollowResult::Play : FollowResult::Pass; }

    static CRobot* m_pInstance;

    // While the search runs, its hand holds only the cards that are in no working group.
    AIFirstPlayIn m_game;
    AIFollowPlayIn m_previous;
    HandGroups m_working;
    int m_workingCount = 0;
    HandGroups m_best;
    // How many turns the best split needs to play out; 0 until there is one.
    int m_bestHands = 0;
    bool m_hasRocket = false;
};
