/*
 * Pins down the helpers for text, card bytes and card lists by giving them small literal inputs
 * and comparing exact results. Each test stands alone, but within a test a list or text written by
 * one call is often the input of the next, so the order of the calls matters. A card byte runs
 * through the suits in blocks of thirteen with the ace first, so 1, 14, 27 and 40 are the aces,
 * and the jokers follow at 53 and 54. Several tests reuse a filled output on purpose, to show
 * whether a call replaces, extends or keeps what it held.
 */
#include <gtest/gtest.h>

#include "CardRules/BaseFunc.h"
#include "CardRules/CardFunc.h"
#include "CardRules/RunFunc.h"

namespace {

using Texts = std::vector<std::string>;

// The result holds at most 2047 bytes: after 2046 there is room for one y, but not for a character
// of several bytes, which is dropped whole rather than split.
TEST(FormatString, CutsALongResultBetweenCharacters) {
    const std::string almostFull(2046, 'x');
    EXPECT_EQ(GetFormatString("%s%s", almostFull.c_str(), "yyyy"), almostFull + "y");
    EXPECT_EQ(GetFormatString("%s%s", almostFull.c_str(), "火箭"), almostFull);
}

TEST(FormatString, TakesItsOwnLastResultAsAnArgument) {
    EXPECT_STREQ(GetFormatString("seat %s of 3", CBaseFunc::ntos(2)), "seat 2 of 3");
}

// The stale piece shows that stovs replaces its output. An empty text gives no pieces, while a
// lone comma gives two empty ones. md_vstos puts the separator in front as well, so md_stovs needs
// no separator argument and can still tell these two cases apart.
TEST(Splitting, KeepsEmptyPiecesAndJoinsBack) {
    const std::pair<std::string, Texts> cases[] = {
        {"", {}}, {"x", {"x"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {",", {"", ""}}};
    for (const auto& [text, expected] : cases) {
        Texts pieces = {"stale"};
        CBaseFunc::stovs(text, ",", pieces);
        EXPECT_EQ(pieces, expected);
        std::string joined;
        CBaseFunc::md_vstos(pieces, ",", joined);
        EXPECT_EQ(joined, "," + text);
        CBaseFunc::md_stovs(joined, pieces);
        EXPECT_EQ(pieces, expected);
    }
}

// The text is closed with one more separator before it is cut. "ax" becomes "axxx", which gives
// "a" at the first whole "xx" and leaves a single x that makes no piece. That is why "x" alone
// yields one empty piece.
TEST(Splitting, ALongSeparatorCutsOnlyAtWholeOccurrencesOfTheClosedText) {
    const std::pair<std::string, Texts> cases[] = {
        {"x", {""}}, {"ax", {"a"}}, {"axxb", {"a", "b"}}, {"xxa", {"", "a"}}, {"ab", {"ab"}}};
    for (const auto& [text, expected] : cases) {
        Texts pieces;
        CBaseFunc::stovs(text, "xx", pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(CardBytes, EveryCardRoundTripsThroughColourNumberAndName) {
    for (CardByte card = 1; card <= kBigJokerCard; ++card) {
        EXPECT_EQ(CCardFunc::card(CCardFunc::cardcolor(card), CCardFunc::cardnum(card)), card);
        EXPECT_EQ(CCardFunc::scard_card(CCardFunc::card_scard(card)), card);
    }
    // 36 is 26 + 10, the ten of the third suit. 55 and 0 have no name and become empty pieces, so
    // the list keeps its length.
    std::string text;
    CCardFunc::cards_scards({1, 2, 14, 36, 52, 53, 54, 55, 0}, text);
    EXPECT_EQ(text, "DA'D2'CA'HT'SK'KB'KR''");
    // The ace counts as 14 here although it comes first in its suit, and bytes above 55 read as 0
    // like the empty card.
    NumberList numbers;
    CCardFunc::cards_nums({0, 40, 53, 54, 55, 56, 255}, numbers);
    EXPECT_EQ(numbers, (NumberList{0, 14, 15, 16, 17, 0, 0}));
    EXPECT_EQ(CCardFunc::card(6, 17), CARDINDEX_BACKFACES);
    EXPECT_EQ(CCardFunc::card(5, 14), kNoCard);
}

TEST(CardTexts, UnknownPiecesReadAsZero) {
    CardList cards;
    CCardFunc::scards_cards("SA'XX", cards);
    EXPECT_EQ(cards, (CardList{40, 0}));
    // Values wrap to a byte, so 300 becomes 300 - 256 = 44. The closing separator adds one more
    // empty piece, which reads as 0.
    CCardFunc::s_cards("1'300'x'", cards);
    EXPECT_EQ(cards, (CardList{1, 44, 0, 0}));

    // s_groups_ex appends to the groups it is given, so the 9 survives. s_groups starts afresh;
    // otherwise the last size would be 6 and not 3.
    std::vector<NumberList> groups = {{9}};
    CCardFunc::s_groups_ex("3AmM,B", groups);
    EXPECT_EQ(groups, (std::vector<NumberList>{{9}, {3, 14, 15, 16}, {0}}));
    std::string text;
    CCardFunc::groups_s_ex(groups, text);
    // The unknown B was stored as 0, and 0 has no letter, so its group is written as nothing after
    // the last comma.
    EXPECT_EQ(text, "9,3AmM,");
    CCardFunc::groups_s(groups, text);
    CCardFunc::s_groups(text, groups);
    EXPECT_EQ(text, "9,3'14'15'16,0");
    EXPECT_EQ(groups.size(), 3u);
}

TEST(CardTexts, HiddenCardsTravelAsACount) {
    std::string text;
    short seat = 0;
    CardList cards;
    CCardFunc::pcards_s(0, 2, {1, 53}, text);
    EXPECT_EQ(text, "0;2;1'53");
    CCardFunc::s_pcards(text, seat, cards);
    // A text with too few fields leaves both the seat and the cards from the previous call
    // untouched.
    CCardFunc::s_pcards("1;1", seat, cards);
    EXPECT_EQ(seat, 2);
    EXPECT_EQ(cards, (CardList{1, 53}));

    CCardFunc::bcards_s(1, cards, text);
    EXPECT_EQ(text, "1;2");
    // The count wraps to a byte too: 259 - 256 = 3 card backs.
    CCardFunc::s_bcards("1;259", cards);
    EXPECT_EQ(cards, CardList(3, CARDINDEX_BACKFACES));
}

TEST(CardTexts, CombinationsRoundTripWithTheirExtras) {
    const TCARDCOMB comb{{6, 19, 32}, {6, 6, 6}, {3, 6, 3, 1, 0, {7, 8}}};
    std::string text;
    CRunFunc::cardcomb_s(comb, text);
    EXPECT_EQ(text, "6'19'32,6'6'6,3'6'3'1'0'7'8");

    TCARDCOMB read;
    CRunFunc::s_cardcomb(text, read);
    // The two readers fail differently. A combination text with a part too few leaves the target
    // as it was, while a bad type text resets it to the default.
    CRunFunc::s_cardcomb("1,2", read);
    EXPECT_EQ(read, comb);
    EXPECT_FALSE(CRunFunc::s_cardtype("4'9", read.type));
    EXPECT_EQ(read.type, TCARDTYPE());
}

TEST(CardLists, RemoveAllOrNothing) {
    CardList cards = {2, 3, 15};
    EXPECT_FALSE(CCardFunc::delcards(cards, {3, 3}));
    // Four cards cannot be taken from three, so nothing changes. Further down, one 7 that is not
    // held costs another card instead, here the last.
    EXPECT_FALSE(CCardFunc::del_cards_forc(cards, {7, 7, 7, 7}));
    EXPECT_EQ(cards, (CardList{2, 3, 15}));
    // 28 is not held, but it is a two like 2 and 15; the match is by rank, and the first one goes.
    EXPECT_TRUE(CCardFunc::del_cards_ex(cards, {28}));
    EXPECT_EQ(cards, (CardList{3, 15}));
    EXPECT_TRUE(CCardFunc::del_cards_forc(cards, {7}));
    EXPECT_EQ(cards, CardList{3});
}

TEST(CardLists, CountRepeats) {
    CardList out;
    // intercards uses up a card of the second list for each match, while findcards keeps each card
    // that occurs there at all. unioncards keeps the higher count: two 1s, one 2 and one 3.
    CCardFunc::intercards({1, 2, 1}, {1, 3}, out);
    EXPECT_EQ(out, CardList{1});
    CCardFunc::findcards({1, 2, 1}, {1, 3}, out);
    EXPECT_EQ(out, (CardList{1, 1}));
    CCardFunc::unioncards({1, 1, 2}, {1, 3}, out);
    EXPECT_EQ(out, (CardList{1, 2, 1, 3}));
    // 1 and 14 are aces, 16 and 3 are threes. One card per rank remains, the later one in the
    // input, and the ranks rise.
    CCardFunc::somes_ones({1, 16, 14, 3}, out, 0);
    EXPECT_EQ(out, (CardList{3, 14}));
    EXPECT_FALSE(CCardFunc::is_sub_cards({1, 14}, {1, 1}));
    EXPECT_TRUE(CCardFunc::is_sub_cards_ex({1, 14}, {1, 1}));
    EXPECT_TRUE(CCardFunc::cards_equal_cards({1, 2}, {15, 14}));
    EXPECT_FALSE(CCardFunc::cardsequalex({1, 1, 2}, {1, 2, 2}));
}

TEST(CardLists, SortBothWaysAndSliceWithinBounds) {
    CardList cards = {3, 53, 1};
    CardList out;
    // The overload with an output sorts upwards and leaves its input alone; the one without sorts
    // in place and downwards. The order of these two calls does not matter, but the slices below
    // rely on the falling order.
    CCardFunc::sortcards(cards, out);
    CCardFunc::sortcards(cards);
    EXPECT_EQ(out, (CardList{1, 3, 53}));
    EXPECT_EQ(cards, (CardList{53, 3, 1}));

    EXPECT_TRUE(CCardFunc::lastcards(cards, 2, out));
    EXPECT_EQ(out, (CardList{3, 1}));
    // A range that ends before it starts is accepted and gives an empty list.
    EXPECT_TRUE(CCardFunc::subcards(cards, 2, 1, out));
    EXPECT_TRUE(out.empty());
    for (const std::uint8_t count : {0, 4}) {
        EXPECT_FALSE(CCardFunc::firstcards(cards, count, out));
        EXPECT_FALSE(CCardFunc::lastcards(cards, count, out));
    }
}

TEST(CardLists, AreNotCopiedIntoAnArrayTooSmall) {
    CardList array(300);
    std::uint8_t count = 9;
    short wideCount = 9;
    EXPECT_FALSE(CCardFunc::cards_cards(CardList(301, 7), array, wideCount));
    // The array has room for 256 cards, but the one-byte count cannot express that number, so the
    // copy is refused. Refusals leave both the array and the count alone, hence 9 + 9 below.
    EXPECT_FALSE(CCardFunc::cards_cards(CardList(256, 7), array, count));
    EXPECT_EQ(array, CardList(300));
    EXPECT_EQ(count + wideCount, 18);

    EXPECT_TRUE(CCardFunc::cards_cards(CardList(300, 7), array, wideCount));
    CardList back;
    CCardFunc::cards_cards(array.data(), wideCount, back);
    EXPECT_EQ(back, CardList(300, 7));
    CCardFunc::cards_cards(array.data(), short{-1}, back);
    EXPECT_TRUE(back.empty());
}

}  // namespace
