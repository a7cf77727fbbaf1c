// How many cards of each number a list holds. It rules out most atoms before any card is looked at.
#pragma once

#include <algorithm>
#include <array>

#include "CardRules/CardFunc.h"
#include "CardRules/Rules/RunRule.h"

class NumberTally {
public:
    NumberTally(const CRunRule& rule, const CardList& cards) {
        for (const CardByte card : cards) {
            ++m_counts[CCardFunc::cardnum(card)];
            if (rule.isjoker(card)) ++m_wildCards;
        }
    }

    // Errs on the side of yes: a wild card counts both as itself and as wild, even after it has been taken.
    bool MaySupply(const NumberList& pattern) const {
        int missing = 0;
        int repeats = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            repeats = i > 0 && pattern[i] == pattern[i - 1] ? repeats + 1 : 1;
            if (repeats > CountOf(pattern[i]) && ++missing > m_wildCards) return false;
        }
        return true;
    }

    NumberTally Without(const CardList& cards) const {
        NumberTally rest = *this;
        for (const CardByte card : cards) --rest.m_counts[CCardFunc::cardnum(card)];
        return rest;
    }

private:
    int CountOf(CardNumber number) const { return number < m_counts.size() ? m_counts[number] : 0; }

    std::array<int, cardnumber::kCount> m_counts{};
    int m_wildCards = 0;
};
