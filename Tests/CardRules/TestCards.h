// Cards written as compact letters, "333AAmM", and a rule that knows Dou Di Zhu.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "CardRules/CardFunc.h"
#include "CardRules/Robot/RobotRecords.h"
#include "CardRules/Rules/CardRuleEx.h"

namespace testcards {

// Indexed by robot slot.
inline constexpr std::string_view kRanks = "3456789TJQKA2mM";

// The cards of a rank take the suits in turn.
inline CardList Cards(std::string_view letters) {
    NumberList numbers;
    CCardFunc::s_group_ex(letters, numbers);
    std::array<int, cardnumber::kCount> taken{};
    CardList cards;
    for (const CardNumber number : numbers) {
        const int colour = number > cardnumber::kAce ? cardcolour::kJokers : taken[number]++ % 4 + 1;
        cards.push_back(CCardFunc::card(colour, number));
    }
    return cards;
}

inline std::string Letters(const CardList& cards) {
    NumberList numbers;
    CCardFunc::cards_nums(cards, numbers);
    std::string letters;
    CCardFunc::group_s_ex(numbers, letters);
    return letters;
}

inline std::vector<std::uint8_t> Slots(std::string_view letters) {
    std::vector<std::uint8_t> slots;
    for (const char letter : letters) slots.push_back(static_cast<std::uint8_t>(kRanks.find(letter)));
    return slots;
}

inline SlotCounts Counts(std::string_view letters) {
    SlotCounts counts{};
    for (const std::uint8_t slot : Slots(letters)) ++counts.at(slot);
    return counts;
}

inline std::string Letters(const AIPlayOut& play) {
    std::string letters;
    for (const std::uint8_t slot : play.slots) letters += kRanks.at(slot);
    return letters;
}

struct DouDiZhuRule : CCardRuleEx {
    DouDiZhuRule() { RegisterDouDiZhuRules(*this); }

    // The strongest reading; empty for no play.
    TCARDCOMB Read(std::string_view letters) {
        TCARDCOMB comb;
        test_max_card_comb(Cards(letters), comb);
        return comb;
    }
};

}  // namespace testcards
