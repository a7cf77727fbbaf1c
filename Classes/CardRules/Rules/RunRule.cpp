// The registry of CRunRule, its weights and its sort orders. The engine is in Recognition.cpp.
#include "CardRules/Rules/RunRule.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "CardRules/CardFunc.h"
#include "CardRules/CardText.h"

namespace {

// From the three to the ace.
constexpr int kLongestSequence = 12;

template <class Entry>
const Entry& EntryOf(const std::map<CardTypeId, Entry>& entries, CardTypeId id) {
    // Lookups must not insert, as the map's operator[] would, so an unknown id gets a reference to
    // one shared blank entry.
    static const Entry kBlank{};
    const auto found = entries.find(id);
    return found == entries.end() ? kBlank : found->second;
}

// `units` numbers from `top` downwards, each `cardsPerUnit` times.
NumberList Descending(int top, int units, int cardsPerUnit) {
    NumberList numbers;
    for (int unit = 0; unit < units; ++unit) {
        for (int copy = 0; copy < cardsPerUnit; ++copy) numbers.push_back(static_cast<CardNumber>(top - unit));
    }
    return numbers;
}

// The standard atoms of one type.
struct AtomFamily {
    CRunRule& rule;
    CardTypeId id;
    int cardsPerUnit;
    int minLength;
    const TypeExtras* extras;

    // In order of strength, which makes it the order of the hints.
    void AddOfAKind() const {
        using namespace cardnumber;
        for (const auto& [first, last] : {std::pair{kThree, kAce}, {kTwo, kTwo}, {kSmallJoker, kBigJoker}}) {
            // With one unit, each number becomes its own atom: three cards per unit at the five
            // gives 5 5 5 with main value 5.
            rule.add_atom_form_to(id, first, last, cardsPerUnit, 1, extras);
        }
    }

    void AddSequences() const {
        for (int length = minLength; length <= kLongestSequence; ++length) {
            // The highest start puts the ace on top; a length of 5 starts anywhere from the three
            // to the ten. Lengths must not exceed kLongestSequence, because a last start below the
            // three would make add_atom_form_to count downwards.
            const auto highestStart = static_cast<CardNumber>(cardnumber::kAce + 1 - length);
            rule.add_atom_form_to(id, cardnumber::kThree, highestStart, cardsPerUnit, length, extras);
        }
    }

    void AddSequencesFromTwo() const {
        for (int length = minLength; length <= kLongestSequence + 1; ++length) {
            // Length 5 gives top 6 and the pattern 6 5 4 3 2. The main value is the plain top
            // number and not get_num_weight, so the two at the bottom lends the sequence no extra
            // strength.
            const int top = length + 1;
            rule.addatom(id, Descending(top, length, cardsPerUnit), top, cardsPerUnit, length, 0, extras);
        }
    }

    // An ace on its own does not stand below anything, so the shortest is the two and the ace.
    void AddSequencesFromAce() const {
        for (int length = std::max(minLength, 2); length <= kLongestSequence + 2; ++length) {
            // The ace is appended last although its number is the highest, and the main value
            // ignores it. Length 5 gives 5 4 3 2 and the ace, with main value 5, which ranks below
            // 6 5 4 3 2. The longest has an ace at both ends.
            NumberList numbers = Descending(length, length - 1, cardsPerUnit);
            CCardFunc::addcards(numbers, Descending(cardnumber::kAce, 1, cardsPerUnit));
            rule.addatom(id, numbers, length, cardsPerUnit, length, 0, extras);
        }
    }
};

void WriteFormRule(const TCARDFORMRULE& rule, std::string& text) {
    const TCARDTYPE& type = rule.type;
    // The order of the fields must match the indexes that s_formrule reads, with the count second.
    std::vector<std::int32_t> fields = {type.id, rule.count, type.mainValue, type.cardsPerUnit, type.units, type.limit};
    for (const std::int32_t extra : type.extras) fields.push_back(extra);
    CBaseFunc::vntos(fields, cardtext::kItemSeparator, text);
}

}  // namespace

void CLRR::reset() {
    bombLevel = kDefaultBombLevel;
    wildCards.clear();
    // The atoms stay registered but lose this mark. Without a new add_ass_atom they count as plays
    // of their own.
    attachmentOnly.clear();
}

const std::vector<TCARDATOM>& CLRR::AtomsOf(CardTypeId id) const {
    return EntryOf(atoms, id);
}

const std::vector<TCARDFORM>& CLRR::FormsOf(CardTypeId id) const {
    return EntryOf(forms, id);
}

bool CRunRule::addtype(CardTypeId id, const std::string& name, std::int32_t weight, std::uint8_t minLength) {
    // Recognition and hints walk this list, so a type with atoms but no entry here is not found by
    // them. An id belongs here once; a second registration replaces its data but lists it twice,
    // and its results repeat.
    m_runRule.typeIds.push_back(id);
    m_runRule.typeData[id] = {id, name, weight, minLength};
    return true;
}

bool CRunRule::addatom(CardTypeId id, const NumberList& numbers, std::int32_t mainValue, std::int32_t cardsPerUnit,
                       std::int32_t units, std::int32_t limit, const TypeExtras* extras) {
    // add_atom_form_to and add_atom_by_type ignore this false, so rejected patterns simply drop
    // out. If all patterns of a type are rejected, is_atom_type stays false for it.
    if (!checknums(numbers)) return false;
    m_runRule.atoms[id].push_back(
        {numbers, {id, mainValue, cardsPerUnit, units, limit, extras ? *extras : TypeExtras()}});
    return true;
}

bool CRunRule::add_atom_form_to(CardTypeId id, CardNumber first, CardNumber last, std::int32_t cardsPerUnit,
                                std::int32_t units, const TypeExtras* extras) {
    const bool upwards = first <= last;
    const int step = upwards ? 1 : -1;
    // Plain int keeps the step below `first` from wrapping, and stopping one step past `last`
    // includes `last` itself.
    for (int start = first; start != last + step; start += step) {
        const int top = start + units - 1;
        // Direction decides which end ranks the atom. With five units of one card, going up from 3
        // to 4 gives 7 6 5 4 3 with value 7, then 8 7 6 5 4 with value 8. Going down from 4 to 3
        // gives 8 7 6 5 4 with value 4, then 7 6 5 4 3 with value 3.
        const std::int32_t mainValue = get_num_weight(static_cast<CardNumber>(upwards ? top : start));
        addatom(id, Descending(top, units, cardsPerUnit), mainValue, cardsPerUnit, units, 0, extras);
    }
    return true;
}

bool CRunRule::add_atom_by_type(CardTypeId id, bool fromAce, bool fromTwo, const TypeExtras* extras) {
    using namespace cardtype;
    // The id doubles as the number of cards per unit here, and the sequence ids below count up
    // from kStraight in the same way. Both ranges must stay contiguous. Other ids, apart from
    // kRocket, add nothing and still return true.
    if (id >= kSingle && id <= kEightOfAKind) {
        AtomFamily{*this, id, id, 1, extras}.AddOfAKind();
    } else if (id >= kStraight && id <= kEightSequence) {
        // addtype has to come first, or the registered minimum is not seen and sequences start at
        // length 1. The floor of 1 prevents empty patterns.
        const int minLength = std::max<int>(EntryOf(m_runRule.typeData, id).minLength, 1);
        const AtomFamily family{*this, id, id - kStraight + 1, minLength, extras};
        family.AddSequences();
        if (fromAce || fromTwo) family.AddSequencesFromTwo();
        if (fromAce) family.AddSequencesFromAce();
    } else if (id == kRocket) {
        using namespace cardnumber;
        addatom(id, {kBigJoker, kSmallJoker}, get_num_weight(kBigJoker), 1, 2, 0, extras);
    }
    return true;
}

bool CRunRule::addform(CardTypeId id, const TCARDFORM& form) {
    m_runRule.forms[id].push_back(form);
    return true;
}

bool CRunRule::addform(CardTypeId id, std::string_view formText) {
    TCARDFORM form;
    form.type.id = id;
    s_formrule(formText, form.rules);
    return addform(id, form);
}

bool CRunRule::set_bomb_level(std::int32_t level) {
    m_runRule.bombLevel = level;
    return true;
}

bool CRunRule::card_type_name(CardTypeId id, std::string& name) const {
    // An unknown id overwrites `name` with the blank entry's name as well as returning false.
    name = EntryOf(m_runRule.typeData, id).name;
    return m_runRule.typeData.contains(id);
}

std::int32_t CRunRule::card_type_weight(CardTypeId id) const {
    return EntryOf(m_runRule.typeData, id).weight;
}

bool CRunRule::is_atom_type(CardTypeId id) const {
    return !m_runRule.AtomsOf(id).empty();
}

bool CRunRule::is_form_type(CardTypeId id) const {
    return !m_runRule.FormsOf(id).empty();
}

bool CRunRule::add_ass_atom(CardTypeId id) {
    m_runRule.attachmentOnly.push_back(id);
    return true;
}

bool CRunRule::is_ass_atom(CardTypeId id) const {
    return std::ranges::count(m_runRule.attachmentOnly, id) > 0;
}

bool CRunRule::get_type_ids(std::vector<CardTypeId>& ids) const {
    ids = m_runRule.typeIds;
    return true;
}

bool CRunRule::setjokers(const CardList& cards) {
    m_runRule.wildCards = cards;
    return true;
}

bool CRunRule::getjokers(CardList& cards) const {
    cards = m_runRule.wildCards;
    return true;
}

bool CRunRule::isjoker(CardByte card) const {
    return !m_runRule.wildCards.empty() && CCardFunc::is_sub_card(m_runRule.wildCards, card);
}

std::int32_t CRunRule::get_card_weight(CardByte card) const {
    return get_num_weight(CCardFunc::cardnum(card));
}

std::int32_t CRunRule::get_num_weight(CardNumber number) const {
    switch (number) {
        case cardnumber::kTwo: return cardweight::kTwo;
        case cardnumber::kSmallJoker: return cardweight::kSmallJoker;
        case cardnumber::kBigJoker: return cardweight::kBigJoker;
        default: return number;
    }
}

bool CRunRule::sortcards(CardList& cards, short mode) const {
    // Any other mode leaves the order as it is and still returns true.
    if (mode == kSortByWeight) sortbyweight(cards);
    if (mode == kSortByValue) sortbyvalue(cards);
    return true;
}

bool CRunRule::sortbyweight(CardList& cards) const {
    // Cards of equal weight are ordered by colour, also descending.
    std::ranges::sort(cards, std::greater(),
                      [this](CardByte card) { return std::pair(get_card_weight(card), CCardFunc::cardcolor(card)); });
    return true;
}

bool CRunRule::sortbyvalue(CardList& cards) const {
    return CCardFunc::sortcards(cards);
}

bool CRunRule::replacecards(CardList& cards, const CardList& required) const {
    CardList result = cards;
    for (const CardByte card : required) {
        // The exact card goes first, so a required card that is already present is not added twice
        // at the expense of another. Cards 5a 5b 8a with 5b required become 5a 8a 5b.
        if (!CCardFunc::delcard(result, card) && !CCardFunc::del_card_ex(result, card)) return false;
    }
    CCardFunc::addcards(result, required);
    // All the work is done on a copy, so a failure halfway leaves `cards` untouched.
    cards = std::move(result);
    return true;
}

bool CRunRule::s_formrule(std::string_view text, FormRules& rules) const {
    constexpr std::size_t kFixedFields = 6;
    rules.clear();
    for (const std::string& piece : cardtext::Split(text, cardtext::kListSeparator)) {
        std::vector<std::int32_t> fields;
        CBaseFunc::stovn(piece, cardtext::kItemSeparator, fields);
        // A piece with too few fields is skipped without affecting the others or the return value.
        if (fields.size() < kFixedFields) continue;
        const TypeExtras extras(fields.begin() + kFixedFields, fields.end());
        // The count moves out of second place, and the rest forms the type: 1'1'0'1'1'2 becomes
        // count 1 and type 1, main value 0, one card per unit, one unit, limit 2.
        rules.push_back(
            {static_cast<std::uint8_t>(fields[1]), {fields[0], fields[2], fields[3], fields[4], fields[5], extras}});
    }
    return true;
}

bool CRunRule::formrule_s(const FormRules& rules, std::string& text) const {
    text = cardtext::Join(rules, cardtext::kListSeparator, WriteFormRule);
    return true;
}
