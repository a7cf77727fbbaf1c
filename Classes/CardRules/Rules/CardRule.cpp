/*
 * Keeps a deck as a list of cards together with two tallies, one by card and one by number. The
 * wider ways of adding all end in add(), and add() and del() change the list and both tallies
 * together, so the three must be kept in step. checknums() and checkcards() then answer from the
 * tallies without a walk over the deck.
 */
#include "CardRules/Rules/CardRule.h"

#include <algorithm>

#include "CardRules/CardFunc.h"

namespace {

using Stock = std::map<std::uint8_t, std::uint8_t>;

int CountIn(const Stock& stock, std::uint8_t item) {
    const auto found = stock.find(item);
    return found == stock.end() ? 0 : found->second;
}

// An item that occurs twice in the list needs two in stock, and an empty list is always covered.
bool Covers(const Stock& stock, const std::vector<std::uint8_t>& items) {
    return std::ranges::all_of(
        items, [&](std::uint8_t item) { return std::ranges::count(items, item) <= CountIn(stock, item); });
}

}  // namespace

bool CCardRule::add(CardByte card, std::uint8_t copies) {
    m_cardRule.deck.insert(m_cardRule.deck.end(), copies, card);
    m_cardRule.cardCounts[card] += copies;
    m_cardRule.numberCounts[CCardFunc::cardnum(card)] += copies;
    return true;
}

bool CCardRule::add_from_to(CardByte first, CardByte last, std::uint8_t copies) {
    // The counter is an int because a CardByte could never exceed a `last` of 255, and the loop
    // would not end.
    for (int card = first; card <= last; ++card) add(static_cast<CardByte>(card), copies);
    return true;
}

bool CCardRule::add_by_color(std::uint8_t colour, std::uint8_t copies) {
    if (colour < cardcolour::kDiamonds || colour > cardcolour::kJokers) return false;
    if (colour == cardcolour::kJokers) return add_from_to(kSmallJokerCard, kBigJokerCard, copies);
    return add_from_to(CCardFunc::card(colour, cardnumber::kAce), CCardFunc::card(colour, cardnumber::kKing), copies);
}

bool CCardRule::add_by_set(std::uint8_t copies) {
    for (std::uint8_t colour = cardcolour::kDiamonds; colour <= cardcolour::kJokers; ++colour) {
        add_by_color(colour, copies);
    }
    return true;
}

bool CCardRule::del(CardByte card, std::uint8_t copies) {
    // Checked before anything changes, since a tally taken below zero would wrap round.
    if (CountIn(m_cardRule.cardCounts, card) < copies) return false;
    CCardFunc::delcards(m_cardRule.deck, CardList(copies, card));
    m_cardRule.cardCounts[card] -= copies;
    m_cardRule.numberCounts[CCardFunc::cardnum(card)] -= copies;
    return true;
}

bool CCardRule::getcards(CardList& deck) const {
    deck = m_cardRule.deck;
    return true;
}

bool CCardRule::checknums(const NumberList& numbers) const {
    return Covers(m_cardRule.numberCounts, numbers);
}

bool CCardRule::checkcards(const CardList& cards) const {
    return Covers(m_cardRule.cardCounts, cards);
}

bool CCardRule::sortcards(CardList& cards, short) const {
    return CCardFunc::sortcards(cards);
}
