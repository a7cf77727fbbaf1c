/*
 * Carries one robot turn from CRunData to CRobot and back. A bid needs just the hand and the
 * points to top, while a play also gathers a situation and, when another seat's cards are to be
 * beaten, a description of those cards. Cards become slot counts on the way in, and the slots of
 * the answer are matched against the hand on the way out. Nothing here changes the run data, so
 * the caller has to carry out the move. Seat conversion depends on the current player, so local
 * numbers go stale once the turn passes.
 */
#include "TableServer/Logic/DouDiZhu/RobotSeat.h"

#include <algorithm>

#include "CardRules/CardFunc.h"
#include "CardRules/Data/RunData.h"
#include "CardRules/Robot/Robot.h"
#include "TableServer/Logic/GameTerms.h"

namespace {

struct TypePair {
    AICardType robot;
    CardTypeId rule;
    // Where one rule type is two robot types, the cards of the play tell them apart: they are a multiple of this.
    std::size_t cardsPerGroup = 1;
};

// The first row that fits wins when going from rule type to robot type. A plane of 8 cards divides
// by 4 and has single wings; one of 10 leaves 2 over 4 but divides by 5, so it has pairs.
constexpr TypePair kTypes[] = {
    {AICardType::Single, cardtype::kSingle},
    {AICardType::Pair, cardtype::kPair},
    {AICardType::Three, cardtype::kThree},
    {AICardType::ThreeWithSingle, cardtype::kThreeWithOne, 4},
    {AICardType::ThreeWithPair, cardtype::kThreeWithOne, 5},
    {AICardType::FourWithSingles, cardtype::kFourWithTwo, 6},
    {AICardType::FourWithPairs, cardtype::kFourWithTwo, 8},
    {AICardType::PlaneWithSingles, cardtype::kPlaneWithWings, 4},
    {AICardType::PlaneWithPairs, cardtype::kPlaneWithWings, 5},
    {AICardType::Straight, cardtype::kStraight},
    {AICardType::DoubleStraight, cardtype::kPairSequence},
    {AICardType::Plane, cardtype::kThreeSequence},
    {AICardType::Bomb, cardtype::kBomb},
    {AICardType::Rocket, cardtype::kRocket},
};

AICardType RobotTypeOf(const TCARDCOMB& comb) {
    const auto pair = std::ranges::find_if(kTypes, [&](const TypePair& each) {
        return each.rule == comb.type.id && comb.numbers.size() % each.cardsPerGroup == 0;
    });
    return pair != std::end(kTypes) ? pair->robot : AICardType::None;
}

CardTypeId RuleTypeOf(AICardType type) {
    const auto pair = std::ranges::find(kTypes, type, &TypePair::robot);
    return pair != std::end(kTypes) ? pair->rule : cardtype::kNone;
}

// Plain ranks count up from three, which is slot 0. The two and the jokers have slots of their own
// and must be caught before the subtraction.
std::uint8_t SlotOfNumber(CardNumber number) {
    switch (number) {
        case cardnumber::kTwo: return robotslot::kTwo;
        case cardnumber::kSmallJoker: return robotslot::kSmallJoker;
        case cardnumber::kBigJoker: return robotslot::kBigJoker;
        default: return number - cardnumber::kThree;
    }
}

std::uint8_t SlotOfCard(CardByte card) {
    return SlotOfNumber(CCardFunc::cardnum(card));
}

SlotCounts CountSlots(const CardList& cards) {
    SlotCounts counts{};
    for (const CardByte card : cards) {
        // A slot outside the table is skipped, which keeps the increment within the array.
        if (const std::size_t slot = SlotOfCard(card); slot < counts.size()) ++counts[slot];
    }
    return counts;
}

}  // namespace

short RobotSeat::ToLocal(short seat) const {
    if (seat < 0) return -1;
    if (seat >= kSeatCount) return kSeatCount;
    // With seat 2 to act, seat 0 gives (0 - 2 + 3) % 3 + 1 = 2, the next player. Adding kSeatCount
    // keeps the left side of % from going negative.
    return static_cast<short>((seat - m_data.get_now_player() + kSeatCount) % kSeatCount + robotseat::kSelf);
}

short RobotSeat::ToSeat(short local) const {
    if (local < 0) return -1;
    if (local > robotseat::kBefore) return kSeatCount;
    // Undoes ToLocal for 1 to 3: with seat 2 to act, local 3 gives (3 - 1 + 2) % 3 = 1.
    return static_cast<short>((local - robotseat::kSelf + m_data.get_now_player()) % kSeatCount);
}

const CardList& RobotSeat::Hand() const {
    return m_data.gethands(m_data.get_now_player());
}

std::optional<short> RobotSeat::Bid(short pointsToTop) const {
    AICallOut answer;
    if (!CRobot::GetInstance()->RobotCall({CountSlots(Hand()), pointsToTop}, answer)) return std::nullopt;
    return answer.bid;
}

std::optional<RobotSeat::Move> RobotSeat::Play() const {
    CRobot& robot = *CRobot::GetInstance();
    AIPlayOut play;
    // When the last seat to play is also the one to act, there is nothing to beat and the robot
    // leads.
    if (m_data.get_now_player() == m_data.get_pre_player()) {
        return robot.RobotFirstPlay(Situation(), play) ? TakeFromHand(play) : std::nullopt;
    }

    std::optional<AIFollowPlayIn> toBeat = PlayToBeat();
    if (!toBeat) return std::nullopt;
    switch (robot.RobotFollowPlay(std::move(*toBeat), Situation(), play)) {
        case FollowResult::Play: return TakeFromHand(play);
        // A pass is a real answer with no cards; an empty optional means that the robot failed to
        // decide.
        case FollowResult::Pass: return Move{};
        default: return std::nullopt;
    }
}

AIFirstPlayIn RobotSeat::Situation() const {
    AIFirstPlayIn situation;
    situation.hand = CountSlots(Hand());
    situation.bankerSeat = ToLocal(m_data.getbanker());
    for (short local = robotseat::kSelf; local <= robotseat::kBefore; ++local) {
        situation.cardCounts[local] = m_data.counthands(ToSeat(local));
    }
    const SlotCounts played = CountSlots(m_data.get_all_playeds());
    situation.playedBigJokers = played[robotslot::kBigJoker];
    situation.playedSmallJokers = played[robotslot::kSmallJoker];
    situation.playedTwos = played[robotslot::kTwo];
    return situation;
}

std::optional<AIFollowPlayIn> RobotSeat::PlayToBeat() const {
    TCARDCOMB last;
    m_data.getouts(m_data.get_pre_player(), last);

    AIFollowPlayIn toBeat;
    toBeat.type = RobotTypeOf(last);
    if (toBeat.type == AICardType::None) return std::nullopt;
    toBeat.seat = ToLocal(m_data.get_pre_player());
    // The count has to be read before the numbers are moved out on the next line.
    toBeat.count = static_cast<std::uint8_t>(last.numbers.size());
    toBeat.slots = std::move(last.numbers);
    std::ranges::transform(toBeat.slots, toBeat.slots.begin(), SlotOfNumber);
    return toBeat;
}

// Picks a real card for each slot, whatever its suit. It works on a copy of the hand and removes
// each card found, so a slot named twice takes two different cards. A slot that the hand cannot
// fill voids the whole move.
std::optional<RobotSeat::Move> RobotSeat::TakeFromHand(const AIPlayOut& play) const {
    Move move{.type = RuleTypeOf(play.type)};
    move.cards.reserve(play.slots.size());
    CardList rest = Hand();
    for (const std::uint8_t slot : play.slots) {
        const auto card = std::ranges::find(rest, slot, SlotOfCard);
        if (card == rest.end()) return std::nullopt;
        move.cards.push_back(*card);
        rest.erase(card);
    }
    return move;
}
