#include "CardRules/CardFunc.h"

#include <algorithm>
#include <functional>
#include <map>

#include "CardRules/BaseFunc.h"

namespace {

// Removes every card of `gone` with `removeOne`, or leaves `cards` as it was.
bool RemoveAll(CardList& cards, const CardList& gone, bool (*removeOne)(CardList&, CardByte)) {
    CardList rest = cards;
    for (const CardByte card : gone) {
        if (!removeOne(rest, card)) return false;
    }
    cards = std::move(rest);
    return true;
}

bool EraseAt(CardList& cards, CardList::iterator place) {
    if (place == cards.end()) return false;
    cards.erase(place);
    return true;
}

template <class Test>
CardList Select(const CardList& cards, Test keep) {
    CardList kept;
    for (const CardByte card : cards) {
        if (keep(card)) kept.push_back(card);
    }
    return kept;
}

NumberList NumbersOf(CardList cards) {
    std::ranges::transform(cards, cards.begin(), CCardFunc::cardnum);
    return cards;
}

// Empty, and false, when the range does not lie inside the list.
bool Slice(const CardList& cards, int first, int last, CardList& out) {
    const auto inside = [&](int position) { return position >= 0 && position < std::ssize(cards); };
    const bool valid = inside(first) && inside(last);
    out = valid && first <= last ? CardList(cards.begin() + first, cards.begin() + last + 1) : CardList();
    return valid;
}

}  // namespace

CardByte CCardFunc::card(std::uint8_t colour, CardNumber number) {
    if (colour >= cardcolour::kDiamonds && colour <= cardcolour::kSpades) {
        const int place = number == cardnumber::kAce ? 1 : number;
        return static_cast<CardByte>(place + kCardsPerSuit * (colour - 1));
    }
    for (const CardByte card : {kSmallJokerCard, kBigJokerCard, CARDINDEX_BACKFACES}) {
        if (cardcolor(card) == colour && cardnum(card) == number) return card;
    }
    return kNoCard;
}

bool CCardFunc::addcard(CardList& cards, CardByte card) {
    cards.push_back(card);
    return true;
}

bool CCardFunc::addcards(CardList& cards, const CardList& more) {
    // By index, because `more` may be `cards` itself.
    for (std::size_t i = 0, count = more.size(); i < count; ++i) cards.push_back(more[i]);
    return true;
}

bool CCardFunc::delcard(CardList& cards, CardByte card) {
    return EraseAt(cards, std::ranges::find(cards, card));
}

bool CCardFunc::delcards(CardList& cards, const CardList& gone) {
    return RemoveAll(cards, gone, delcard);
}

bool CCardFunc::del_card_ex(CardList& cards, CardByte card) {
    return EraseAt(cards, std::ranges::find(cards, cardnum(card), cardnum));
}

bool CCardFunc::del_cards_ex(CardList& cards, const CardList& gone) {
    return RemoveAll(cards, gone, del_card_ex);
}

bool CCardFunc::del_card_forc(CardList& cards, CardByte card) {
    if (cards.empty()) return false;
    if (!delcard(cards, card)) cards.pop_back();
    return true;
}

bool CCardFunc::del_cards_forc(CardList& cards, const CardList& gone) {
    return RemoveAll(cards, gone, del_card_forc);
}

bool CCardFunc::is_sub_card(const CardList& cards, CardByte card) {
    return std::ranges::find(cards, card) != cards.end();
}

bool CCardFunc::is_sub_cards(const CardList& cards, const CardList& part) {
    CardList rest = cards;
    return delcards(rest, part);
}

bool CCardFunc::is_sub_card_ex(const CardList& cards, CardByte card) {
    return std::ranges::find(cards, cardnum(card), cardnum) != cards.end();
}

bool CCardFunc::is_sub_cards_ex(const CardList& cards, const CardList& part) {
    return is_sub_cards(NumbersOf(cards), NumbersOf(part));
}

bool CCardFunc::intercards(const CardList& a, const CardList& b, CardList& out) {
    out = Select(a, [unmatched = b](CardByte card) mutable { return delcard(unmatched, card); });
    return true;
}

bool CCardFunc::subtrcards(const CardList& a, const CardList& b, CardList& out) {
    out = Select(a, [unmatched = b](CardByte card) mutable { return !delcard(unmatched, card); });
    return true;
}

bool CCardFunc::unioncards(const CardList& a, const CardList& b, CardList& out) {
    CardList all;
    subtrcards(a, b, all);
    addcards(all, b);
    out = std::move(all);
    return true;
}

bool CCardFunc::findcards(const CardList& a, const CardList& b, CardList& out) {
    out = Select(a, [&](CardByte card) { return is_sub_card(b, card); });
    return true;
}

int CCardFunc::countcard(const CardList& cards, CardByte card) {
    return static_cast<int>(std::ranges::count(cards, card));
}

int CCardFunc::countnums(const NumberList& numbers, CardNumber number) {
    return countcard(numbers, number);
}

bool CCardFunc::cards_nums(const CardList& cards, NumberList& out) {
    out = NumbersOf(cards);
    return true;
}

bool CCardFunc::hands_groups(const std::vector<CardList>& hands, std::vector<NumberList>& out) {
    out.resize(hands.size());
    std::ranges::transform(hands, out.begin(), NumbersOf);
    return true;
}

bool CCardFunc::somes_ones(const CardList& cards, CardList& out, int byByte) {
    std::map<std::uint8_t, CardByte> lastOfEach;
    for (const CardByte card : cards) lastOfEach[byByte ? card : cardnum(card)] = card;
    out.clear();
    for (const auto& [key, card] : lastOfEach) out.push_back(card);
    return true;
}

bool CCardFunc::cardsequal(const CardList& a, const CardList& b) {
    return a == b;
}

bool CCardFunc::cardsequalex(const CardList& a, const CardList& b) {
    return std::ranges::is_permutation(a, b);
}

bool CCardFunc::equalnums(const NumberList& a, const NumberList& b) {
    return cardsequalex(a, b);
}

bool CCardFunc::card_equal_num(CardByte card, CardNumber number) {
    return cardnum(card) == number;
}

bool CCardFunc::card_equal_card(CardByte a, CardByte b) {
    return cardnum(a) == cardnum(b);
}

bool CCardFunc::cards_equal_nums(const CardList& cards, const NumberList& numbers) {
    return equalnums(NumbersOf(cards), numbers);
}

bool CCardFunc::cards_equal_cards(const CardList& a, const CardList& b) {
    return cards_equal_nums(a, NumbersOf(b));
}

bool CCardFunc::sortcards(CardList& cards) {
    std::ranges::sort(cards, std::greater());
    return true;
}

bool CCardFunc::sortnums(NumberList& numbers) {
    return sortcards(numbers);
}

bool CCardFunc::sortcards(const CardList& cards, CardList& out) {
    out = cards;
    std::ranges::sort(out);
    return true;
}

bool CCardFunc::subcards(const CardList& cards, std::uint8_t first, std::uint8_t last, CardList& out) {
    return Slice(cards, first, last, out);
}

bool CCardFunc::firstcards(const CardList& cards, std::uint8_t count, CardList& out) {
    return Slice(cards, 0, count - 1, out);
}

bool CCardFunc::lastcards(const CardList& cards, std::uint8_t count, CardList& out) {
    const int size = static_cast<int>(cards.size());
    return Slice(cards, size - count, size - 1, out);
}

bool CCardFunc::cards_cards(const CardList& cards, std::span<CardByte> array, short& count) {
    return CBaseFunc::vct_arr(cards, array, count);
}

bool CCardFunc::cards_cards(const CardList& cards, std::span<CardByte> array, std::uint8_t& count) {
    return CBaseFunc::vct_arr(cards, array, count);
}

bool CCardFunc::cards_cards(const CardByte* array, short count, CardList& cards) {
    CBaseFunc::arr_vct(array, count, cards);
    return true;
}

bool CCardFunc::cards_cards(const CardByte* array, std::uint8_t count, CardList& cards) {
    return cards_cards(array, short{count}, cards);
}
