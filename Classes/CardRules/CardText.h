// What the texts of cards, types and forms have in common: their separators, and lists of items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CardRules/BaseFunc.h"

namespace cardtext {

inline constexpr std::string_view kItemSeparator = "'";
inline constexpr std::string_view kListSeparator = ",";
inline constexpr std::string_view kFieldSeparator = ";";

inline std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    CBaseFunc::stovs(text, separator, pieces);
    return pieces;
}

// `write(item, text)` gives the text of one item.
template <class Item, class Writer>
std::string Join(const std::vector<Item>& items, std::string_view separator, Writer write) {
    std::vector<std::string> pieces;
    for (const Item& item : items) write(item, pieces.emplace_back());
    std::string text;
    CBaseFunc::vstos(pieces, separator, text);
    return text;
}

}  // namespace cardtext
