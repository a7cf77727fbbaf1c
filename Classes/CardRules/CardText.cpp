// The part of CCardFunc that reads and writes cards as text.
#include "CardRules/CardText.h"

#include <map>

#include "CardRules/CardFunc.h"

using namespace cardtext;

namespace {

// From colour 1 and from number 2 upwards.
constexpr std::string_view kColourLetters = "DCHSK";
// This alphabet and the compact one below differ only in their last two letters, B and R here
// against m and M there. A text must be read with the alphabet it was written in.
constexpr std::string_view kNumberLetters = "23456789TJQKABR";
constexpr std::string_view kCompactLetters = "23456789TJQKAmM";

using ValueByName = std::map<std::string, std::uint8_t, std::less<>>;
using NameByValue = std::map<std::uint8_t, std::string>;

// These maps stay empty until the first lookup, which fills them through init_g_card_map. Read
// them through ValueOf and NameOf, which make sure of that.
ValueByName g_stmapcardcolor, g_stmapcardnum, g_stmapcard;
NameByValue g_tsmapcardcolor, g_tsmapcardnum, g_tsmapcard;
const std::string g_strnull;

// Gives the letters consecutive values and records both directions. With a start of 1, D becomes
// 1, C becomes 2 and K becomes 5.
void NameByLetters(std::string_view letters, std::uint8_t value, ValueByName& values, NameByValue& names) {
    for (const char letter : letters) {
        names[value] = letter;
        values[names[value]] = value;
        ++value;
    }
}

// g_stmapcard is filled last, so once it has entries the other maps are complete too. Codes start
// at 1, which leaves 0 free to mean an unknown name.
void init_g_card_map() {
    if (!g_stmapcard.empty()) return;
    NameByLetters(kColourLetters, cardcolour::kDiamonds, g_stmapcardcolor, g_tsmapcardcolor);
    NameByLetters(kNumberLetters, cardnumber::kTwo, g_stmapcardnum, g_tsmapcardnum);
    for (CardByte card = 1; card <= kBigJokerCard; ++card) {
        // A name is the colour letter followed by the number letter: colour 1 with number 10 gives
        // DT. The letter maps must therefore be filled before this loop.
        g_tsmapcard[card] = g_tsmapcardcolor[CCardFunc::cardcolor(card)] + g_tsmapcardnum[CCardFunc::cardnum(card)];
        g_stmapcard[g_tsmapcard[card]] = card;
    }
}

// An unknown name gives 0. The transparent comparison of the map lets a string_view be looked up
// without building a string.
std::uint8_t ValueOf(const ValueByName& values, std::string_view name) {
    init_g_card_map();
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

// The reference stays usable after the call, because it points into a map that is not changed once
// filled, or to g_strnull for an unknown value.
const std::string& NameOf(const NameByValue& names, std::uint8_t value) {
    init_g_card_map();
    const auto found = names.find(value);
    return found == names.end() ? g_strnull : found->second;
}

// The last field of a seat's or the base's text: the cards, or only their count when they are hidden.
void ReadCardsField(const std::string& hidden, const std::string& field, CardList& cards) {
    if (CBaseFunc::ston(hidden) == 0) return CCardFunc::s_cards(field, cards);
    // Hidden cards become that many back faces, so the size of the list is still right. The count
    // is cut to 8 bits.
    cards.assign(static_cast<std::uint8_t>(CBaseFunc::ston(field)), CARDINDEX_BACKFACES);
}

// Counterpart of ReadCardsField. With a nonzero flag only the count is written, so 17 cards become
// the text 17 and their values cannot be read back.
std::string CardsField(int hidden, const CardList& cards) {
    if (hidden != 0) return std::to_string(cards.size());
    std::string field;
    CCardFunc::cards_s(cards, field);
    return field;
}

}  // namespace

std::uint8_t CCardFunc::scolor_color(std::string_view text) {
    return ValueOf(g_stmapcardcolor, text);
}

CardNumber CCardFunc::snum_num(std::string_view text) {
    return ValueOf(g_stmapcardnum, text);
}

CardByte CCardFunc::scard_card(std::string_view text) {
    return ValueOf(g_stmapcard, text);
}

const std::string& CCardFunc::color_scolor(std::uint8_t colour) {
    return NameOf(g_tsmapcardcolor, colour);
}

const std::string& CCardFunc::num_snum(CardNumber number) {
    return NameOf(g_tsmapcardnum, number);
}

const std::string& CCardFunc::card_scard(CardByte card) {
    return NameOf(g_tsmapcard, card);
}

void CCardFunc::s_cardnum(std::string_view text, CardNumber& number) {
    // The position in the alphabet is the distance from kTwo: T is at place 8, which gives 10.
    // Text that is empty, longer than one letter or not in the alphabet gives 0.
    const std::size_t place = text.size() == 1 ? kCompactLetters.find(text) : text.npos;
    number = place == text.npos ? 0 : static_cast<CardNumber>(cardnumber::kTwo + place);
}

void CCardFunc::cardnum_s(CardNumber number, std::string& text) {
    text.clear();
    // The range check keeps the index inside the alphabet. A number outside it, such as the 0 that
    // s_cardnum gives for an unknown letter, leaves the text empty.
    if (number >= cardnumber::kTwo && number <= cardnumber::kBigJoker)
        text = kCompactLetters[number - cardnumber::kTwo];
}

void CCardFunc::scards_cards(std::string_view text, CardList& cards) {
    cards.clear();
    // An unknown name is added as 0 rather than dropped, so the list keeps one entry for each
    // piece.
    for (const std::string& name : Split(text, kItemSeparator)) cards.push_back(scard_card(name));
}

void CCardFunc::cards_scards(const CardList& cards, std::string& text) {
    text = Join(cards, kItemSeparator, [](CardByte card, std::string& name) { name = card_scard(card); });
}

// Goes through the number conversions of CBaseFunc, not the name maps, so this form and the one of
// scards_cards are not interchangeable.
void CCardFunc::s_cards(std::string_view text, CardList& cards) {
    CBaseFunc::stovn(text, kItemSeparator, cards);
}

void CCardFunc::cards_s(const CardList& cards, std::string& text) {
    CBaseFunc::vntos(cards, kItemSeparator, text);
}

void CCardFunc::s_cardhands(std::string_view text, std::vector<CardList>& hands) {
    hands.clear();
    // Each piece is read straight into the new list that emplace_back returns.
    for (const std::string& piece : Split(text, kListSeparator)) s_cards(piece, hands.emplace_back());
}

void CCardFunc::cardhand_s(const std::vector<CardList>& hands, std::string& text) {
    text = Join(hands, kListSeparator, cards_s);
}

void CCardFunc::s_group(std::string_view text, NumberList& group) {
    s_cards(text, group);
}

void CCardFunc::group_s(const NumberList& group, std::string& text) {
    cards_s(group, text);
}

void CCardFunc::s_groups(std::string_view text, std::vector<NumberList>& groups) {
    // Works because NumberList and CardList are the same type; giving them different types would
    // break these group forms.
    s_cardhands(text, groups);
}

void CCardFunc::groups_s(const std::vector<NumberList>& groups, std::string& text) {
    cardhand_s(groups, text);
}

void CCardFunc::s_group_ex(std::string_view text, NumberList& group) {
    group.resize(text.size());
    // There is no separator, so each letter is one number: 3TM gives 3, 10 and 16. An unknown
    // letter keeps its place as 0.
    for (std::size_t i = 0; i < text.size(); ++i) s_cardnum(text.substr(i, 1), group[i]);
}

void CCardFunc::group_s_ex(const NumberList& group, std::string& text) {
    text = Join(group, "", cardnum_s);
}

void CCardFunc::s_groups_ex(std::string_view text, std::vector<NumberList>& groups) {
    for (const std::string& piece : Split(text, kListSeparator)) s_group_ex(piece, groups.emplace_back());
}

void CCardFunc::groups_s_ex(const std::vector<NumberList>& groups, std::string& text) {
    text = Join(groups, kListSeparator, group_s_ex);
}

void CCardFunc::s_pcards(std::string_view text, short& seat, CardList& cards) {
    const auto fields = Split(text, kFieldSeparator);
    // The fields are the hidden flag, the seat and the cards, so 1;2;17 means seat 2 with 17
    // hidden cards. With fewer than three fields, seat and cards stay as they were.
    if (fields.size() < 3) return;
    CBaseFunc::ston(fields[1], seat);
    ReadCardsField(fields[0], fields[2], cards);
}

void CCardFunc::pcards_s(int hidden, short seat, const CardList& cards, std::string& text) {
    CBaseFunc::vstos({std::to_string(hidden), std::to_string(seat), CardsField(hidden, cards)}, kFieldSeparator, text);
}

void CCardFunc::s_bcards(std::string_view text, CardList& cards) {
    const auto fields = Split(text, kFieldSeparator);
    // The base belongs to no seat, so its cards are already the second field: 1;3 means three
    // hidden cards.
    if (fields.size() >= 2) ReadCardsField(fields[0], fields[1], cards);
}

void CCardFunc::bcards_s(int hidden, const CardList& cards, std::string& text) {
    CBaseFunc::vstos({std::to_string(hidden), CardsField(hidden, cards)}, kFieldSeparator, text);
}
