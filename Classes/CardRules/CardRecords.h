// The records in which the rule engine is configured and answers: card types, combinations, atoms and forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CardRules/Card.h"

// The id under which a card type is registered with the rule.
using CardTypeId = std::int32_t;

namespace cardtype {
inline constexpr CardTypeId kNone = 0;
// 1 to 8 are that many of a kind.
inline constexpr CardTypeId kSingle = 1;
inline constexpr CardTypeId kPair = 2;
inline constexpr CardTypeId kThree = 3;
inline constexpr CardTypeId kBomb = 4;
inline constexpr CardTypeId kEightOfAKind = 8;
// 9 to 16 are sequences of one to eight of a kind.
inline constexpr CardTypeId kStraight = 9;
inline constexpr CardTypeId kPairSequence = 10;
inline constexpr CardTypeId kThreeSequence = 11;
inline constexpr CardTypeId kEightSequence = 16;
inline constexpr CardTypeId kRocket = 17;
inline constexpr CardTypeId kPlaneWithWings = 18;
// With a single or with a pair.
inline constexpr CardTypeId kThreeWithOne = 19;
// With two singles or with two pairs.
inline constexpr CardTypeId kFourWithTwo = 20;
}  // namespace cardtype

// Numbers that only a derived rule understands; see CRunRule::on_test_atom_combs.
using TypeExtras = std::vector<std::int32_t>;

// What a combination is. As the filter of a form rule, a field of 0 lets anything pass.
struct TCARDTYPE {
    CardTypeId id = cardtype::kNone;
    // The weight of the number that decides comparisons.
    std::int32_t mainValue = 0;
    std::int32_t cardsPerUnit = 0;
    // How many different numbers the pattern has.
    std::int32_t units = 0;
    // In a filter, the most candidates to try.
    std::int32_t limit = 0;
    TypeExtras extras = {};

    void reset() { *this = {}; }
    std::int64_t get_card_cnt() const { return std::int64_t{cardsPerUnit} * units; }
    bool operator==(const TCARDTYPE&) const = default;
};

// A recognised play, main part first and each part from its highest number down. An empty one is a pass.
struct TCARDCOMB {
    CardList cards = {};
    // What each card stands for, which for a wild card is not its own number.
    NumberList numbers = {};
    TCARDTYPE type = {};

    void reset() { *this = {}; }
    bool operator==(const TCARDCOMB&) const = default;
};

using CombList = std::vector<TCARDCOMB>;

// A registered card type.
struct TCARDTYPEDATA {
    CardTypeId id = cardtype::kNone;
    std::string name;
    std::int32_t weight = 0;
    // The units of the shortest sequence.
    std::uint8_t minLength = 1;

    void reset() { *this = {}; }
};

// One pattern of a simple type, such as the pair of sevens or the straight from 7 down to 3.
struct TCARDATOM {
    NumberList numbers;
    TCARDTYPE type;

    void reset() { *this = {}; }
};

// `count` parts of a form, each an atom that passes the filter `type`.
struct TCARDFORMRULE {
    std::uint8_t count = 0;
    TCARDTYPE type;

    void reset() { *this = {}; }
};

using FormRules = std::vector<TCARDFORMRULE>;

// A composite type, such as three with one. The first rule is the main part.
struct TCARDFORM {
    FormRules rules;
    TCARDTYPE type;

    void reset() { *this = {}; }
};

// A part taken from some cards, with every way to take the remaining parts from the rest.
struct TCARDSEPTREE {
    TCARDCOMB comb;
    std::vector<TCARDSEPTREE> children;

    void reset() { *this = {}; }
};

// All ways to split some cards by a form: one tree for each way to take the main part.
struct TCARDSEPFOREST {
    FormRules rules;
    std::vector<TCARDSEPTREE> trees;

    void reset() { *this = {}; }
};

// One way to split some cards by a form: a combination for each part.
struct TCARDSEPHAND {
    FormRules rules;
    CombList combs;

    void reset() { *this = {}; }
};
