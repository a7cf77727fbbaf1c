// The engine of CRunRule: matching, recognition, comparison and hints. It reaches its own operations through their
// virtual slots, so that a derived rule's hooks and weights hold everywhere.
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>

#include "CardRules/CardFunc.h"
#include "CardRules/Rules/FormSplitter.h"
#include "CardRules/Rules/NumberTally.h"
#include "CardRules/Rules/RunRule.h"

namespace {

using Use = FormSplitter::Use;

// Hands out the cards of a hand one by one, each at most once.
class CardPicker {
public:
    // Keeps references, not copies. The rule and the hand must outlive the picker, and the hand
    // must not change meanwhile, because the cursors are indexes into it.
    CardPicker(const CRunRule& rule, const CardList& hand, bool ignoreWild)
        : m_rule(rule), m_hand(hand), m_ignoreWild(ignoreWild) {}

    // The first plain card of the number, else the first wild card.
    std::optional<CardByte> Take(CardNumber number) {
        // IsWild keeps plain and wild cards apart, so the two searches never hand out the same
        // card. A wild card is passed over even for its own number and comes only from the second
        // search. With the hand 5 5 W, where W is wild, three calls for 5 give 5, 5 and W, and a
        // fourth gives nothing.
        if (number < m_nextPlain.size()) {
            const auto isPlain = [&](CardByte card) { return CCardFunc::cardnum(card) == number && !IsWild(card); };
            if (const auto card = Advance(m_nextPlain[number], isPlain)) return card;
        }
        return Advance(m_nextWild, [&](CardByte card) { return IsWild(card); });
    }

private:
    bool IsWild(CardByte card) const { return !m_ignoreWild && m_rule.isjoker(card); }

    template <class Test>
    std::optional<CardByte> Advance(std::uint32_t& next, Test wanted) const {
        // The cursor moves past every card it looks at, wanted or not, and never goes back. That
        // keeps a card from being given twice.
        while (next < m_hand.size()) {
            const CardByte card = m_hand[next++];
            if (wanted(card)) return card;
        }
        return std::nullopt;
    }

    const CRunRule& m_rule;
    const CardList& m_hand;
    bool m_ignoreWild;
    // Where the search for each number, and for a wild card, goes on.
    std::array<std::uint32_t, cardnumber::kCount> m_nextPlain{};
    std::uint32_t m_nextWild = 0;
};

std::optional<CardByte> TakeNumber(CardList& cards, CardNumber number) {
    const auto found = std::ranges::find(cards, number, CCardFunc::cardnum);
    if (found == cards.end()) return std::nullopt;
    const CardByte card = *found;
    cards.erase(found);
    return card;
}

void MoveOnto(CombList& combs, CombList& more) {
    // Moved-from elements stay in `more` until the clear, which lets callers fill the same list
    // again. The two lists must be different objects.
    combs.insert(combs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    more.clear();
}

// Visits each play of the type that the hand can make: one for each atom, then one for each split by a form.
template <class Visitor>
void ForEachPlay(CRunRule& rule, const CardList& hand, CardTypeId id, const CardList& preferred, Visitor visit) {
    if (rule.is_atom_type(id) && !rule.is_ass_atom(id)) {
        const NumberTally tally(rule, hand);
        // One buffer serves all atoms, so a visitor that keeps a play must copy it.
        TCARDCOMB play;
        for (const TCARDATOM& atom : rule.getgrd()->AtomsOf(id)) {
            if (!tally.MaySupply(atom.numbers) || !rule.findcards(hand, atom.numbers, preferred, play.cards)) continue;
            play.numbers = atom.numbers;
            play.type = atom.type;
            visit(play);
        }
    }
    // `preferred` does not reach the splitter. A caller that insists on certain cards has to check
    // each play for them, as findcards by type does.
    if (rule.is_form_type(id)) {
        FormSplitter::ForEachSplit(rule, hand, id, Use::AnyCards,
                                   [&](const TCARDCOMB& play, const CombList&) { visit(play); });
    }
}

// An atom with extras only starts a combination; the derived rule decides what the other cards make of it.
void AddHookedCombs(CRunRule& rule, const CardList& cards, const TCARDATOM& atom, CombList& combs) {
    // findcards fails for an empty pattern, so an atom without numbers skips it and passes all
    // cards to the hook as `rest`. What the hook leaves in `hooked` counts, not its return value,
    // and on_card_comb_filter is not asked about it.
    CardList found;
    if (!atom.numbers.empty() && !rule.findcards(cards, atom.numbers, {}, found)) return;
    CardList rest;
    CCardFunc::subtrcards(cards, found, rest);
    CombList hooked;
    rule.on_test_atom_combs(atom.type, found, rest, hooked);
    MoveOnto(combs, hooked);
}

}  // namespace

bool CRunRule::findcards(const CardList& hand, const NumberList& numbers, const CardList& preferred, CardList& cards) {
    cards.clear();
    if (hand.size() < numbers.size() || numbers.size() < preferred.size()) return false;

    // Preferred cards leave the pool first, so the picker cannot hand one out a second time. They
    // serve only their own numbers here; one that the pattern has no place for is left out without
    // failing the search.
    CardList unusedPreferred = preferred;
    CardList others;
    if (!preferred.empty()) {
        others = hand;
        if (!CCardFunc::delcards(others, preferred)) return false;
    }

    // Both branches are lvalues, so the picker refers to `hand` or `others` itself and not to a
    // temporary copy.
    CardPicker picker(*this, preferred.empty() ? hand : others, m_runRule.ignoreWild);
    cards.reserve(numbers.size());
    for (const CardNumber number : numbers) {
        std::optional<CardByte> card = TakeNumber(unusedPreferred, number);
        if (!card) card = picker.Take(number);
        if (!card) {
            cards.clear();
            return false;
        }
        // Cards are added in the order of `numbers`, so the card at an index stands for the number
        // at that index. on_hint_filter relies on this pairing.
        cards.push_back(*card);
    }
    return !cards.empty();
}

bool CRunRule::findcards(const CardList& hand, CardTypeId id, const CardList& required, std::vector<CardList>& sets,
                         bool ignoreWild) {
    sets.clear();
    // ForEachPlay has no parameter for this, so the flag travels through the rule's state to the
    // pattern search, which reads it when it makes its picker. It must be cleared afterwards, or
    // later recognition would lose its wild cards.
    m_runRule.ignoreWild = ignoreWild;
    ForEachPlay(*this, hand, id, required, [&](const TCARDCOMB& play) {
        // Works on a copy, because replacecards changes the cards and the play belongs to
        // ForEachPlay.
        CardList cards = play.cards;
        if (CCardFunc::is_sub_cards_ex(cards, required) && replacecards(cards, required)) sets.push_back(cards);
    });
    m_runRule.ignoreWild = false;
    return !sets.empty();
}

bool CRunRule::test_atom_combs(const CardList& cards, CardTypeId id, CombList& combs) {
    combs.clear();
    if (is_ass_atom(id)) return false;

    const NumberTally tally(*this, cards);
    // The loop runs over the registry's own vector while it calls hooks, so a hook must not
    // register atoms of this type.
    for (const TCARDATOM& atom : m_runRule.AtomsOf(id)) {
        // Negative when the atom needs more cards than there are. An atom with extras may leave
        // cards over for its hook; one without must fit exactly.
        const std::int64_t spareCards = std::ssize(cards) - atom.type.get_card_cnt();
        if (!atom.type.extras.empty()) {
            if (spareCards >= 0) AddHookedCombs(*this, cards, atom, combs);
        } else if (spareCards == 0 && tally.MaySupply(atom.numbers)) {
            TCARDCOMB comb{{}, atom.numbers, atom.type};
            // The difference above goes by the type's card count, while findcards picks one card
            // per number. The size check makes sure that the pattern really covers all the cards.
            const bool usesAll = findcards(cards, atom.numbers, {}, comb.cards) && comb.cards.size() == cards.size();
            if (usesAll && on_card_comb_filter(comb)) combs.push_back(std::move(comb));
        }
    }
    return !combs.empty();
}

bool CRunRule::test_form_combs(const CardList& cards, CardTypeId id, CombList& combs) {
    combs.clear();
    FormSplitter::ForEachSplit(*this, cards, id, Use::AllCards, [&](const TCARDCOMB& comb, const CombList&) {
        // `comb` lasts only for this call, so the list takes a copy.
        if (on_card_comb_filter(comb)) combs.push_back(comb);
    });
    return !combs.empty();
}

bool CRunRule::test_card_combs(const CardList& cards, CombList& combs) {
    combs.clear();
    CombList found;
    for (const CardTypeId id : m_runRule.typeIds) {
        // Each test clears `found` before it fills it, and MoveOnto empties it again, so one list
        // can serve both steps and all types.
        if (is_atom_type(id) && test_atom_combs(cards, id, found)) MoveOnto(combs, found);
        if (is_form_type(id) && test_form_combs(cards, id, found)) MoveOnto(combs, found);
    }
    return !combs.empty();
}

bool CRunRule::test_max_card_comb(const CardList& cards, TCARDCOMB& best) {
    CombList combs;
    test_card_combs(cards, combs);
    return maxcomb(combs, best);
}

bool CRunRule::test_card_comb(const CardList& cards, CardTypeId id, std::int32_t mainValue, TCARDCOMB& comb) {
    CombList combs;
    test_card_combs(cards, combs);

    const TCARDCOMB* longest = nullptr;
    const TCARDCOMB* lastOfValue = nullptr;
    // The robot names no main value, so all of its plays come down to this one.
    const TCARDCOMB* lastOfType = nullptr;
    for (const TCARDCOMB& reading : combs) {
        if (reading.type.id != id) continue;
        lastOfType = &reading;
        if (reading.type.mainValue != mainValue || reading.numbers.size() != cards.size()) continue;
        lastOfValue = &reading;
        // Only a strictly larger unit count replaces the choice, so the first of equals stays.
        // Readings of 2, 3 and 3 units give the second one. If all have 0 units, `longest` stays
        // null and the last reading of that value is taken.
        if (reading.type.units > (longest ? longest->type.units : 0)) longest = &reading;
    }

    const TCARDCOMB* chosen = longest ? longest : lastOfValue ? lastOfValue : lastOfType;
    comb = chosen ? *chosen : TCARDCOMB();
    return chosen != nullptr;
}

bool CRunRule::maxcomb(const CombList& combs, TCARDCOMB& best) {
    if (combs.empty()) {
        best.reset();
        return false;
    }
    const auto strength = [this](const TCARDCOMB& comb) {
        return std::pair(card_type_weight(comb.type.id), comb.type.mainValue);
    };
    // max_element returns the first of equal maxima, so walking backwards yields the last in list
    // order. Weight decides before main value: weight 2 with value 3 beats weight 1 with value 14.
    best = *std::ranges::max_element(combs.rbegin(), combs.rend(), {}, strength);
    return true;
}

bool CRunRule::canout(const CardList& cards, const TCARDCOMB& previous, TCARDCOMB& best) {
    CombList combs;
    canout(cards, previous, combs);
    return maxcomb(combs, best);
}

bool CRunRule::canout(const CardList& cards, const TCARDCOMB& previous, CombList& combs) {
    combs.clear();
    if (cards.empty()) return false;
    test_card_combs(cards, combs);
    std::erase_if(combs, [&](const TCARDCOMB& comb) { return !canout(comb, previous); });
    return !combs.empty();
}

bool CRunRule::canout(const TCARDCOMB& comb, const TCARDCOMB& previous) {
    const TCARDTYPE& mine = comb.type;
    const TCARDTYPE& theirs = previous.type;
    // With nothing to beat, any real type may lead, even one of weight 0. The weight test below
    // applies only to an answer.
    if (theirs.id == cardtype::kNone) return mine.id > cardtype::kNone;
    if (mine.id == cardtype::kNone) return false;

    const std::int32_t myWeight = card_type_weight(mine.id);
    const std::int32_t theirWeight = card_type_weight(theirs.id);
    if (myWeight == 0 || theirWeight == 0) return false;

    const auto myShape = std::tuple(myWeight, mine.units, mine.cardsPerUnit);
    const auto theirShape = std::tuple(theirWeight, theirs.units, theirs.cardsPerUnit);
    // A bomb is compared by weight, then units, then cards per unit, and by main value only when
    // all three agree. At the default level 100, a type of weight 101 beats a five-card straight
    // of weight 1, whatever the number of cards.
    if (myWeight > m_runRule.bombLevel) {
        return myShape == theirShape ? mine.mainValue > theirs.mainValue : myShape > theirShape;
    }
    // Types are matched by weight and not by id, so two types of equal weight can answer each
    // other if their shapes and card counts agree. A play that is no bomb cannot beat a bomb,
    // since their weights differ.
    return myShape == theirShape && comb.cards.size() == previous.cards.size() && mine.mainValue > theirs.mainValue;
}

bool CRunRule::on_card_comb_filter(const TCARDCOMB&) {
    return true;
}

bool CRunRule::on_test_atom_combs(const TCARDTYPE&, const CardList&, const CardList&, CombList& combs) {
    combs.clear();
    return false;
}

bool CRunRule::form_atoms(const TCARDCOMB& comb, CombList& parts) {
    // `comb` must not be an element of `parts`, because this clear would destroy it before it is
    // read.
    parts.clear();
    if (is_atom_type(comb.type.id)) {
        parts.push_back(comb);
        return true;
    }
    FormSplitter::ForEachSplit(*this, comb.cards, comb.type.id, Use::AllCards,
                               [&](const TCARDCOMB& whole, const CombList& split) {
                                   // The splitter goes on after the first accepted split, so the
                                   // empty test keeps later ones from replacing it.
                                   if (parts.empty() && on_card_comb_filter(whole)) parts = split;
                               });
    return !parts.empty();
}

bool CRunRule::hintcards(const CardList& hand, const TCARDCOMB& previous, CombList& hints) {
    hints.clear();
    CombList found;
    for (const CardTypeId id : m_runRule.typeIds) {
        if (hintcards(hand, id, previous, found)) MoveOnto(hints, found);
    }
    return !hints.empty();
}

bool CRunRule::hintcards(const CardList& hand, CardTypeId id, const TCARDCOMB& previous, CombList& hints) {
    hints.clear();
    ForEachPlay(*this, hand, id, {}, [&](const TCARDCOMB& play) {
        // canout and on_hint_filter decide here; on_card_comb_filter is not asked.
        if (canout(play, previous) && on_hint_filter(previous, play)) hints.push_back(play);
    });
    return !hints.empty();
}

bool CRunRule::on_hint_filter(const TCARDCOMB&, const TCARDCOMB& comb) {
    const bool allWild = std::ranges::all_of(comb.cards, [this](CardByte card) { return isjoker(card); });
    // Compares card and number pairwise. If both sevens in the hand are wild, they pass as a pair
    // of sevens but not as a pair of nines.
    return !allWild || std::ranges::equal(comb.cards, comb.numbers, CCardFunc::card_equal_num);
}
