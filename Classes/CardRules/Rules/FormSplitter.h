// Finds every way to take the parts of a form from some cards.
//
// The ways make a TCARDSEPFOREST, but nobody needs all of it at once. The splitter walks it depth first and holds only
// the path it is on, in buffers that it reuses.
#pragma once

#include <functional>
#include <vector>

#include "CardRules/Rules/NumberTally.h"
#include "CardRules/Rules/RunRule.h"

class FormSplitter {
public:
    enum class Use { AllCards, AnyCards };

    // Gets the parts joined into one combination of the form's type, and the parts. Both last only for the call.
    using Visitor = std::function<void(const TCARDCOMB& whole, const CombList& parts)>;

    // Tries the forms of the type in the order of registration, and the atoms of each part likewise.
    static void ForEachSplit(CRunRule& rule, const CardList& cards, CardTypeId id, Use use, const Visitor& visit);

private:
    // Which part comes next: its place among all parts, its rule, and how many parts that rule has already given.
    struct Position {
        std::size_t part = 0;
        std::size_t rule = 0;
        int taken = 0;
    };

    FormSplitter(CRunRule& rule, CardTypeId id, Use use, const Visitor& visit);

    bool Prepare(const TCARDFORM& form, std::size_t cardCount);
    void TakePart(Position position, const CardList& cards, const NumberTally& tally);
    Position After(Position position) const;
    void Report();

    CRunRule& m_rule;
    CardTypeId m_id;
    Use m_use;
    const Visitor& m_visit;

    TCARDSEPHAND m_split;
    // The cards that are left after each part.
    std::vector<CardList> m_rests;
    TCARDCOMB m_whole;
};
