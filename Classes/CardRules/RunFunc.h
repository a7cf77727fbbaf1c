// The texts of card types and combinations, and lists of combinations.
#pragma once

#include <string>
#include <string_view>

#include "CardRules/CardRecords.h"

class CRunFunc {
public:
    // 19'5'3'1'0, then the extras. The reader fails, leaving a reset type, on fewer than five numbers.
    static bool cardtype_s(const TCARDTYPE& type, std::string& text);
    static bool s_cardtype(std::string_view text, TCARDTYPE& type);

    // Cards, numbers and type: 6'19'32,6'6'6,3'6'3'1'0. The reader changes nothing when one of them is missing.
    static bool cardcomb_s(const TCARDCOMB& comb, std::string& text);
    static bool s_cardcomb(std::string_view text, TCARDCOMB& comb);

    static bool addcomb(CombList& combs, const TCARDCOMB& comb);
    static bool addcombs(CombList& combs, const CombList& more);
};
