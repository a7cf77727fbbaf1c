// Checks the engine against the rules of the game written a second way, as a plain function of rank counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "CardRules/TestCards.h"

using namespace cardtype;
using namespace testcards;

namespace {

// Type, main value and units.
using Readings = std::set<std::tuple<CardTypeId, int, int>>;

// Nine in ten of the legal shapes are long planes that differ only in their wings. The plain build reads them all. The
// sanitizers look for faults of memory, which such near twins share, so they are given a sample.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLongPlaneStride = 23;
#else
constexpr int kLongPlaneStride = 1;
#endif
// Only planes of at least this many cards are thinned out by the stride; shorter shapes are
// compared in full in either build.
constexpr std::size_t kLongPlaneCards = 16;

// Indexed by slot. The weights are the main values the engine reports, so the two is 19 and not
// 15, and the jokers are 21 and 22.
constexpr int kWeights[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 21, 22};

// What `rest` makes of a main part of `length` ranks with `each` cards.
CardTypeId TypeWith(const SlotCounts& rest, int each, int length) {
    // The caller has already taken the main part out of `rest`, so what remains must be nothing or
    // exactly the kickers.
    const int left = std::accumulate(rest.begin(), rest.end(), 0);
    if (left == 0) {
        // For one rank standing alone, the type id equals the number of cards, 1 to 4.
        if (length == 1) return each;
        if (each == 1 && length >= 5) return kStraight;
        if (each == 2 && length >= 3) return kPairSequence;
        return each == 3 ? kThreeSequence : kNone;
    }
    // Pairs are judged by even counts, so four equal cards pass as two pairs. With 444555 as the
    // main part, two kickers are wanted: 37 fits with two cards and 3377 with four, but 3347 does
    // not.
    const bool allPairs = std::ranges::all_of(rest, [](int cards) { return cards % 2 == 0; });
    const auto carries = [&](int kickers) { return left == kickers || (allPairs && left == 2 * kickers); };
    if (each == 3 && carries(length)) return length == 1 ? kThreeWithOne : kPlaneWithWings;
    return each == 4 && length == 1 && carries(2) ? kFourWithTwo : kNone;
}

Readings Reference(const SlotCounts& counts) {
    // The two jokers occupy different slots, so the loops below could never join them.
    if (counts == Counts("mM")) return {{kRocket, 22, 2}};
    Readings readings;
    for (int each = 1; each <= 4; ++each) {
        for (int first = 0; first < robotslot::kCount; ++first) {
            SlotCounts rest = counts;
            // A run may not go past the ace. Starting at the two or a joker, the bound is `first`
            // itself, which allows just one rank.
            for (int last = first; last <= std::max<int>(first, robotslot::kAce) && rest[last] >= each; ++last) {
                // Cards are taken out one rank at a time, so each length from this start is tried
                // with the right remainder. The main value is the weight of the last and highest
                // rank.
                rest[last] -= each;
                const int length = last - first + 1;
                if (const CardTypeId id = TypeWith(rest, each, length)) readings.emplace(id, kWeights[last], length);
            }
        }
    }
    return readings;
}

// Feeds the same letters to the engine and to Reference and expects equal sets of readings. Since
// both sides are sets, neither the order of the readings nor a reading reported twice is noticed.
class Recognition : public testing::Test {
protected:
    Readings Read(const std::string& letters) {
        CombList combs;
        rule.test_card_combs(Cards(letters), combs);
        Readings readings;
        for (const TCARDCOMB& comb : combs) readings.emplace(comb.type.id, comb.type.mainValue, comb.type.units);
        return readings;
    }

    void Compare(const std::string& letters) {
        const SlotCounts counts = Counts(letters);
        const bool inOneDeck = std::ranges::max(counts) <= 4 && counts[13] <= 1 && counts[14] <= 1;
        // Generators may overshoot freely, because hands that one deck or a 20-card hand cannot
        // hold are dropped here. After the first mismatch the rest of the test is skipped too, so
        // one fault does not print thousands of lines.
        if (!inOneDeck || letters.size() > 20 || HasFailure()) return;
        EXPECT_EQ(Read(letters), Reference(counts)) << letters;
    }

    // Adds every choice of `kickers` singles or pairs.
    void CompareWithKickers(const std::string& letters, int kickers, int cardsEach, std::size_t lowest = 0) {
        if (kickers == 0) {
            // The counter moves only for long planes, because the size is tested first. With a
            // stride of 1 none is left out.
            if (letters.size() < kLongPlaneCards || longPlanes++ % kLongPlaneStride == 0) Compare(letters);
            return;
        }
        for (std::size_t rank = lowest; rank < kRanks.size(); ++rank) {
            // Passing `rank` on as the lowest allows a rank to repeat but never to go down, so
            // each choice of kickers comes up once and not in all its orders.
            CompareWithKickers(letters + std::string(cardsEach, kRanks[rank]), kickers - 1, cardsEach, rank);
        }
    }

    DouDiZhuRule rule;
    int longPlanes = 0;
};

TEST_F(Recognition, KnowsTheAwkwardCases) {
    // Four triples read as a plane of four, or as a plane of three whose kickers are the 666 or
    // the 333.
    EXPECT_EQ(Read("333444555666"), (Readings{{11, 6, 4}, {18, 5, 3}, {18, 6, 3}}));
    EXPECT_EQ(Read("5555"), (Readings{{4, 5, 1}, {19, 5, 1}}));
    EXPECT_EQ(Read("5555mM"), (Readings{{20, 5, 1}}));
    EXPECT_EQ(Read("mM"), (Readings{{17, 22, 2}}));
    for (const char* nothing : {"", "3456", "JQKA2", "AAA222", "555mM"})
        EXPECT_EQ(Read(nothing), Readings()) << nothing;
}

TEST_F(Recognition, AgreesWithTheReferenceOnEveryLegalShape) {
    for (int each = 1; each <= 4; ++each) {
        for (std::size_t first = 0; first < kRanks.size(); ++first) {
            std::string main;
            for (const char rank : kRanks.substr(first)) {
                main.append(each, rank);
                Compare(main);
                const int length = static_cast<int>(main.size()) / each;
                // A plane takes one kicker for each triple, a lone four takes two, and other
                // shapes take none.
                const int kickers = each == 3 ? length : each == 4 && length == 1 ? 2 : 0;
                for (const int cardsEach : {1, 2}) {
                    if (kickers > 0 && main.size() + kickers * cardsEach <= 20)
                        CompareWithKickers(main, kickers, cardsEach);
                }
            }
        }
    }
}

TEST_F(Recognition, AgreesWithTheReferenceOnRandomClumps) {
    std::mt19937 random(7);
    // Each round takes up to eight neighbouring ranks with 0 to 4 cards of each. The shuffle shows
    // that the order of the cards has no influence, and the fixed seed repeats the same hands on
    // each run.
    for (int round = 0; round < 30000; ++round) {
        std::string letters;
        for (const char rank : kRanks.substr(random() % kRanks.size(), 1 + random() % 8)) {
            letters.append(random() % 5, rank);
        }
        std::ranges::shuffle(letters, random);
        Compare(letters);
    }
}

}  // namespace
