/*
 * Checks the rule engine on the standard Dou Dizhu rules and then on variants made by changing or
 * deriving from a rule. Rules gives each test its own rule object, so a test may delete cards, add
 * types or name wild cards without touching the others. Hands are written as letters and results
 * compared as letters or exact card bytes, which also fixes the order in which the engine returns
 * them.
 */
#include <gtest/gtest.h>

#include <random>

#include "CardRules/TestCards.h"

using namespace cardtype;
using namespace testcards;

namespace {

std::string Joined(const CombList& combs) {
    std::string text;
    for (const TCARDCOMB& comb : combs) text += (text.empty() ? "" : " ") + Letters(comb.cards);
    return text;
}

class Rules : public testing::Test {
protected:
    std::string Hints(std::string_view hand, std::string_view previous) {
        CombList hints;
        // An empty `previous` stands for a lead, so the hints are then all plays the hand can open
        // with.
        rule.hintcards(Cards(hand), rule.Read(previous), hints);
        return Joined(hints);
    }

    DouDiZhuRule rule;
};

TEST_F(Rules, RegisterOnlyWhatTheDeckCanSupply) {
    std::size_t atoms = 0;
    for (const auto& [id, ofType] : rule.getgrd()->atoms) atoms += ofType.size();
    EXPECT_EQ(atoms, 212u);
    // A joker exists once, so two are refused both as a hand and for removal. After the single one
    // is removed, a rocket can no longer be supplied, and its registration fails.
    EXPECT_FALSE(rule.checkcards({53, 53}));
    EXPECT_FALSE(rule.del(53, 2));
    EXPECT_TRUE(rule.del(53, 1));
    EXPECT_FALSE(rule.addatom(kRocket, {16, 15}, 22, 1, 2, 0, nullptr));
}

TEST_F(Rules, APlayBeatsOnlyItsOwnShapeUnlessItIsABomb) {
    // Each row is play, previous play and whether it wins. Kickers carry no weight, so 5553 beats
    // 444A, but the shape must match: three with a single does not beat three with a pair. A four
    // with two kickers is no bomb, so 444456 loses to 3333, and "34" is no play even as a lead.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2", "A", true},       {"M", "m", true},          {"A", "A", false},           {"44", "3", false},
        {"5553", "444A", true}, {"5553", "44433", false},  {"45678", "34567", true},    {"456789", "34567", false},
        {"3333", "222A", true}, {"6666", "5555", true},    {"5555", "6666", false},     {"mM", "2222", true},
        {"2222", "mM", false},  {"444456", "3333", false}, {"444555", "334455", false}, {"34", "", false},
    };
    for (const auto& [play, previous, beats] : cases) {
        TCARDCOMB best;
        EXPECT_EQ(rule.canout(Cards(play), rule.Read(previous), best), beats) << play << " on " << previous;
    }
}

TEST_F(Rules, AnAmbiguousPlayIsRebuiltFromItsTypeAndMainValue) {
    EXPECT_EQ(rule.Read("5555").type.id, kBomb);
    const CardList cards = Cards("333444555666");
    // The third value is the main value expected back. Asking for 0 leaves the choice open and
    // gives the highest plane, 6.
    const std::tuple<CardTypeId, int, int> cases[] = {
        {kThreeSequence, 6, 6}, {kPlaneWithWings, 5, 5}, {kPlaneWithWings, 6, 6}, {kPlaneWithWings, 0, 6}};
    TCARDCOMB comb;
    for (const auto& [id, wanted, mainValue] : cases) {
        EXPECT_TRUE(rule.test_card_comb(cards, id, wanted, comb));
        EXPECT_EQ(std::pair(comb.type.id, comb.type.mainValue), std::pair(id, mainValue));
    }
    CombList parts;
    // The main part comes first, followed by each kicker as a part of its own.
    rule.form_atoms(comb, parts);
    EXPECT_EQ(Joined(parts), "555444333 6 6 6");
    // A type the cards cannot form is refused, and the result is reset instead of keeping the
    // plane from before.
    EXPECT_FALSE(rule.test_card_comb(cards, kStraight, 6, comb));
    EXPECT_EQ(comb, TCARDCOMB());
}

TEST_F(Rules, HintsRiseTypeByTypeAndTryTwoKickers) {
    // Each rank above the 4 is offered once, then the bomb, then the rocket.
    EXPECT_EQ(Hints("M2m5555A3", "4"), "5 A 2 m M 5555 Mm");
    // The 5 and the 6 would fit as well, but only two kickers are tried. With two places to fill,
    // as in the next line, that gives 2 x 2 = 4 hints: 34, 35, 43 and 45, followed by the bare
    // bomb.
    EXPECT_EQ(Hints("9993456", "8883"), "9993 9994");
    EXPECT_EQ(Hints("99993456", "888834"), "999934 999935 999943 999945 9999");
    EXPECT_EQ(Hints("3345678", ""), "3 4 5 6 7 8 33 76543 87654 876543");
    EXPECT_EQ(Hints("2222", "mM"), "");
}

TEST_F(Rules, CardSetsHoldTheVeryCardsRequired) {
    std::vector<CardList> sets;
    // 5, 18 and 31 are fives, 9 and 22 nines. The required 31 must be in each set, so the pair is
    // 5 and 31 and not the first two fives; a required card that is not held makes the search
    // fail.
    EXPECT_TRUE(rule.findcards({5, 18, 31, 9, 22}, kPair, {31}, sets, false));
    EXPECT_EQ(sets, (std::vector<CardList>{{5, 31}}));
    EXPECT_TRUE(rule.findcards({5, 18, 31, 9, 22}, kThreeWithOne, {22}, sets, false));
    // The kicker may be a single or a pair, and the 22 is part of both.
    EXPECT_EQ(sets, (std::vector<CardList>{{5, 18, 31, 22}, {5, 18, 31, 9, 22}}));
    EXPECT_FALSE(rule.findcards({5, 18}, kPair, {31}, sets, false));
}

TEST_F(Rules, AHandSortsByWeightThenSuit) {
    // 2 is a two and ranks above the aces 40 and 1, which are told apart by suit.
    CardList cards = {1, 3, 2, 53, 40, 54};
    rule.sortcards(cards, kSortByWeight);
    EXPECT_EQ(cards, (CardList{54, 53, 2, 40, 1, 3}));
}

TEST_F(Rules, AFormTextSkipsShortRules) {
    FormRules rules;
    std::string text;
    // The first rule has five numbers and is dropped, the second has seven and is kept. The
    // closing comma adds no rule.
    rule.s_formrule("3'1'0'3'1,1'2'0'1'1'2'7,", rules);
    rule.formrule_s(rules, text);
    EXPECT_EQ(text, "1'2'0'1'1'2'7");
}

TEST_F(Rules, AnyBytesAreSafe) {
    EXPECT_EQ(rule.Read("mm").type.id, kNone);
    TCARDCOMB best;
    // Recognition goes by rank and does not ask whether a deck could hold the same card twice.
    EXPECT_TRUE(rule.test_max_card_comb({5, 5}, best));

    std::mt19937 random(1);
    for (const std::size_t size : {0, 1, 4, 20, 255}) {
        CardList cards(size);
        for (CardByte& card : cards) card = static_cast<CardByte>(random());
        // The card back has no place in a combination, so the full list must be refused whatever
        // the random bytes are, even when it is the only card. Hints may still use the other
        // cards, but each must be part of the hand, repeats included.
        cards.push_back(CARDINDEX_BACKFACES);
        EXPECT_FALSE(rule.test_max_card_comb(cards, best));
        CombList hints;
        rule.hintcards(cards, {}, hints);
        for (const TCARDCOMB& hint : hints) ASSERT_TRUE(CCardFunc::is_sub_cards(cards, hint.cards));
    }
}

TEST_F(Rules, AWildCardFillsAGapButAloneIsOnlyItself) {
    rule.setjokers({kBigJokerCard});
    const TCARDCOMB straight = rule.Read("34M67");
    EXPECT_EQ(Letters(straight.cards), "76M43");
    // The cards keep the joker itself, while the numbers give the rank it stands for, place by
    // place: M is the 5.
    EXPECT_EQ(straight.numbers, (NumberList{7, 6, 5, 4, 3}));
    EXPECT_EQ(Hints("9M", ""), "9 M 9M");

    std::vector<CardList> sets;
    // With true as its last argument findcards makes no pair of the 9 and the wild card, although
    // Read does.
    EXPECT_FALSE(rule.findcards(Cards("9M"), kPair, {}, sets, true));
    EXPECT_EQ(rule.Read("9M").type.id, kPair);
}

TEST_F(Rules, AnAttachmentOnlyTypeIsNoPlayOfItsOwn) {
    rule.add_ass_atom(kSingle);
    EXPECT_EQ(rule.Read("3").type.id, kNone);
    // Neither 3 nor 4 is offered alone, yet the 3 still serves as a kicker.
    EXPECT_EQ(Hints("4443", ""), "44 444 4443");
}

TEST_F(Rules, StraightsMayStartAtTheTwoOrTheAce) {
    // This call allows a start at the two but not at the ace. Only after the second call does
    // A2345 count, with the ace as its lowest card.
    rule.add_atom_by_type(kStraight, false, true, nullptr);
    EXPECT_EQ(rule.Read("23456").type.mainValue, 6);
    EXPECT_EQ(rule.Read("A2345").type.id, kNone);
    rule.add_atom_by_type(kStraight, true, false, nullptr);
    EXPECT_EQ(Letters(rule.Read("A2345").cards), "5432A");
}

TEST(RuleVariants, WithTwoDecksALongerBombWins) {
    CRunRule rule;
    rule.add_by_set(2);
    for (const CardTypeId id : {4, 5}) {
        // Both bomb sizes are registered with the same order, so the number of cards decides
        // between them before the rank does: five threes beat four twos.
        rule.addtype(id, "bomb", 110, 1);
        rule.add_atom_by_type(id, false, false, nullptr);
    }
    TCARDCOMB four, five;
    rule.test_max_card_comb(Cards("2222"), four);
    EXPECT_TRUE(rule.canout(Cards("33333"), four, five));
    EXPECT_FALSE(rule.canout(four, five));
}

TEST(RuleVariants, ADerivedRuleCompletesAndVetoesReadings) {
    struct HouseRule : DouDiZhuRule {
        // Vetoing the bomb does not reject the cards. Recognition moves on to the next reading of
        // 5555, three fives with the fourth as a kicker.
        bool on_card_comb_filter(const TCARDCOMB& comb) override { return comb.type.id != kBomb; }
        bool on_test_atom_combs(const TCARDTYPE& type, const CardList& found, const CardList& rest,
                                CombList& combs) override {
            // Replaces the list with the part that was found and the cards left over. For 59TK the
            // new type 50 takes K, T and 5, which leaves the 9.
            combs = {{found, {}, type}, {rest, {}, type}};
            return true;
        }
    } rule;
    EXPECT_EQ(rule.Read("5555").type.id, kThreeWithOne);

    const TypeExtras extras = {1};
    rule.addatom(50, {13, 10, 5}, 13, 1, 3, 0, &extras);
    CombList combs;
    rule.test_atom_combs(Cards("59TK"), 50, combs);
    EXPECT_EQ(Joined(combs), "KT5 9");
}

}  // namespace
