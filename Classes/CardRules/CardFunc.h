// What can be done with cards and lists of cards without knowing the game: their texts, multiset arithmetic, counting,
// comparing and sorting. A function that fills a list clears it first, unless it says otherwise.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CardRules/Card.h"

class CCardFunc {
public:
    // Both are 0 for a byte that is no card.
    static constexpr std::uint8_t cardcolor(CardByte card) {
        if (card == kNoCard || card > CARDINDEX_BACKFACES) return 0;
        if (card == CARDINDEX_BACKFACES) return cardcolour::kBack;
        return static_cast<std::uint8_t>((card - 1) / kCardsPerSuit + 1);
    }
    static constexpr CardNumber cardnum(CardByte card) {
        if (card == kNoCard || card > CARDINDEX_BACKFACES) return 0;
        if (card >= kSmallJokerCard) return static_cast<CardNumber>(card - kSmallJokerCard + cardnumber::kSmallJoker);
        const int place = (card - 1) % kCardsPerSuit + 1;
        return place == 1 ? cardnumber::kAce : static_cast<CardNumber>(place);
    }
    static CardByte card(std::uint8_t colour, CardNumber number);

    // Names such as "S", "A" and "SA". An unknown name reads as 0, and a value without a name as the empty text.
    static std::uint8_t scolor_color(std::string_view text);
    static CardNumber snum_num(std::string_view text);
    static CardByte scard_card(std::string_view text);
    static const std::string& color_scolor(std::uint8_t colour);
    static const std::string& num_snum(CardNumber number);
    static const std::string& card_scard(CardByte card);

    // The compact letter of a number: 2-9, T, J, Q, K, A, and m and M for the jokers.
    static void s_cardnum(std::string_view text, CardNumber& number);
    static void cardnum_s(CardNumber number, std::string& text);

    // SA'HT'KB
    static void scards_cards(std::string_view text, CardList& cards);
    static void cards_scards(const CardList& cards, std::string& text);
    // 1'14'53
    static void s_cards(std::string_view text, CardList& cards);
    static void cards_s(const CardList& cards, std::string& text);
    // 1'2'3,14'15
    static void s_cardhands(std::string_view text, std::vector<CardList>& hands);
    static void cardhand_s(const std::vector<CardList>& hands, std::string& text);
    // 3'3'3'4
    static void s_group(std::string_view text, NumberList& group);
    static void group_s(const NumberList& group, std::string& text);
    // 3'3'3,4
    static void s_groups(std::string_view text, std::vector<NumberList>& groups);
    static void groups_s(const std::vector<NumberList>& groups, std::string& text);
    // 333AAmM
    static void s_group_ex(std::string_view text, NumberList& group);
    static void group_s_ex(const NumberList& group, std::string& text);
    // 333,AA. The reader appends to `groups`.
    static void s_groups_ex(std::string_view text, std::vector<NumberList>& groups);
    static void groups_s_ex(const std::vector<NumberList>& groups, std::string& text);
    // A seat's cards, 0;2;1'53, or only how many there are, 1;2;2. The reader changes nothing when a field is missing.
    static void s_pcards(std::string_view text, short& seat, CardList& cards);
    static void pcards_s(int hidden, short seat, const CardList& cards, std::string& text);
    // The base cards: the same without the seat.
    static void s_bcards(std::string_view text, CardList& cards);
    static void bcards_s(int hidden, const CardList& cards, std::string& text);

    static bool addcard(CardList& cards, CardByte card);
    static bool addcards(CardList& cards, const CardList& more);

    // The list forms remove all of the cards or none. The _ex forms match by number.
    static bool delcard(CardList& cards, CardByte card);
    static bool delcards(CardList& cards, const CardList& gone);
    static bool del_card_ex(CardList& cards, CardByte card);
    static bool del_cards_ex(CardList& cards, const CardList& gone);
    // Hidden hands hold only card backs, so an unmatched card removes the last one.
    static bool del_card_forc(CardList& cards, CardByte card);
    static bool del_cards_forc(CardList& cards, const CardList& gone);

    static bool is_sub_card(const CardList& cards, CardByte card);
    static bool is_sub_cards(const CardList& cards, const CardList& part);
    static bool is_sub_card_ex(const CardList& cards, CardByte card);
    static bool is_sub_cards_ex(const CardList& cards, const CardList& part);

    static bool intercards(const CardList& a, const CardList& b, CardList& out);
    static bool subtrcards(const CardList& a, const CardList& b, CardList& out);
    // `a` less `b`, followed by all of `b`.
    static bool unioncards(const CardList& a, const CardList& b, CardList& out);
    // Every card of `a` that occurs in `b`, however often.
    static bool findcards(const CardList& a, const CardList& b, CardList& out);

    static int countcard(const CardList& cards, CardByte card);
    static int countnums(const NumberList& numbers, CardNumber number);
    static bool cards_nums(const CardList& cards, NumberList& out);
    static bool hands_groups(const std::vector<CardList>& hands, std::vector<NumberList>& out);
    // One of each byte, or else the last card of each number; ascending either way.
    static bool somes_ones(const CardList& cards, CardList& out, int byByte);

    // Only cardsequal minds the order.
    static bool cardsequal(const CardList& a, const CardList& b);
    static bool cardsequalex(const CardList& a, const CardList& b);
    static bool equalnums(const NumberList& a, const NumberList& b);
    static bool card_equal_num(CardByte card, CardNumber number);
    static bool card_equal_card(CardByte a, CardByte b);
    static bool cards_equal_nums(const CardList& cards, const NumberList& numbers);
    static bool cards_equal_cards(const CardList& a, const CardList& b);

    // By byte: descending in place, but ascending into `out`.
    static bool sortcards(CardList& cards);
    static bool sortnums(NumberList& numbers);
    static bool sortcards(const CardList& cards, CardList& out);

    // `last` is included.
    static bool subcards(const CardList& cards, std::uint8_t first, std::uint8_t last, CardList& out);
    static bool firstcards(const CardList& cards, std::uint8_t count, CardList& out);
    static bool lastcards(const CardList& cards, std::uint8_t count, CardList& out);

    // False, with nothing written, when the array or the count is too small for the cards.
    static bool cards_cards(const CardList& cards, std::span<CardByte> array, short& count);
    static bool cards_cards(const CardList& cards, std::span<CardByte> array, std::uint8_t& count);
    static bool cards_cards(const CardByte* array, short count, CardList& cards);
    static bool cards_cards(const CardByte* array, std::uint8_t count, CardList& cards);
};
