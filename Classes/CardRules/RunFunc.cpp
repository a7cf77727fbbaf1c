/*
 * Turns card types and combinations into text and back, and appends combinations to lists. A type
 * becomes five numbers followed by its extras; a combination joins its cards, its numbers and that
 * type text with the list separator. Writers and readers depend on the same order of fields.
 */
#include "CardRules/RunFunc.h"

#include "CardRules/CardFunc.h"
#include "CardRules/CardText.h"

using namespace cardtext;

bool CRunFunc::cardtype_s(const TCARDTYPE& type, std::string& text) {
    std::vector<std::int32_t> fields = {type.id, type.mainValue, type.cardsPerUnit, type.units, type.limit};
    for (const std::int32_t extra : type.extras) fields.push_back(extra);
    CBaseFunc::vntos(fields, kItemSeparator, text);
    return true;
}

bool CRunFunc::s_cardtype(std::string_view text, TCARDTYPE& type) {
    constexpr std::size_t kFixedFields = 5;
    std::vector<std::int32_t> fields;
    CBaseFunc::stovn(text, kItemSeparator, fields);
    // Short text leaves a reset type, not the old one.
    type.reset();
    if (fields.size() < kFixedFields) return false;
    type = {fields[0], fields[1], fields[2], fields[3], fields[4], {fields.begin() + kFixedFields, fields.end()}};
    return true;
}

bool CRunFunc::cardcomb_s(const TCARDCOMB& comb, std::string& text) {
    std::vector<std::string> pieces(3);
    CCardFunc::cards_s(comb.cards, pieces[0]);
    CCardFunc::group_s(comb.numbers, pieces[1]);
    cardtype_s(comb.type, pieces[2]);
    CBaseFunc::vstos(pieces, kListSeparator, text);
    return true;
}

bool CRunFunc::s_cardcomb(std::string_view text, TCARDCOMB& comb) {
    const auto pieces = Split(text, kListSeparator);
    // Incomplete text leaves `comb` as it was, and the result is true either way.
    if (pieces.size() < 3) return true;
    CCardFunc::s_cards(pieces[0], comb.cards);
    CCardFunc::s_group(pieces[1], comb.numbers);
    s_cardtype(pieces[2], comb.type);
    return true;
}

bool CRunFunc::addcomb(CombList& combs, const TCARDCOMB& comb) {
    combs.push_back(comb);
    return true;
}

// The count is read once before the loop; appending a list to itself would otherwise never end.
bool CRunFunc::addcombs(CombList& combs, const CombList& more) {
    // By index, because `more` may be `combs` itself.
    for (std::size_t i = 0, count = more.size(); i < count; ++i) combs.push_back(more[i]);
    return true;
}
