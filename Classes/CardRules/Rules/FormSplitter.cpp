/*
 * Searches depth first for the ways to divide cards into the parts that a type's forms ask for.
 * ForEachSplit readies the splitter for one form after another, TakePart fills one part from the
 * cards left and calls itself for the next, and Report passes each full split to the visitor. The
 * split and the leftover lists are members that are reused throughout the search.
 */
#include "CardRules/Rules/FormSplitter.h"

namespace {

// A zero in the filter accepts any value. The id is not compared, since AtomsOf has already chosen
// by it.
bool Passes(const TCARDTYPE& type, const TCARDTYPE& filter) {
    const auto fits = [](std::int32_t value, std::int32_t wanted) { return wanted == 0 || value == wanted; };
    return fits(type.units, filter.units) && fits(type.cardsPerUnit, filter.cardsPerUnit) &&
           fits(type.mainValue, filter.mainValue);
}

}  // namespace

void FormSplitter::ForEachSplit(CRunRule& rule, const CardList& cards, CardTypeId id, Use use, const Visitor& visit) {
    const std::vector<TCARDFORM>& forms = rule.getgrd()->FormsOf(id);
    if (forms.empty()) return;

    FormSplitter splitter(rule, id, use, visit);
    const NumberTally tally(rule, cards);
    for (const TCARDFORM& form : forms) {
        if (splitter.Prepare(form, cards.size())) splitter.TakePart({}, cards, tally);
    }
}

FormSplitter::FormSplitter(CRunRule& rule, CardTypeId id, Use use, const Visitor& visit)
    : m_rule(rule), m_id(id), m_use(use), m_visit(visit) {}

// False when the form cannot be filled: a rule asks for no part, or there are more parts than cards.
bool FormSplitter::Prepare(const TCARDFORM& form, std::size_t cardCount) {
    std::size_t parts = 0;
    for (const TCARDFORMRULE& rule : form.rules) {
        if (rule.count == 0) return false;
        parts += rule.count;
    }
    if (parts == 0 || parts > cardCount) return false;

    m_split.rules = form.rules;
    m_split.combs.resize(parts);
    // Sized before the search because TakePart holds references into both vectors while it calls
    // itself, and a resize in there would leave them dangling.
    if (m_rests.size() < parts) m_rests.resize(parts);
    return true;
}

void FormSplitter::TakePart(Position position, const CardList& cards, const NumberTally& tally) {
    if (position.rule == m_split.rules.size()) {
        if (m_use == Use::AnyCards || cards.empty()) Report();
        return;
    }

    const TCARDTYPE& filter = m_split.rules[position.rule].type;
    TCARDCOMB& part = m_split.combs[position.part];
    CardList& rest = m_rests[position.part];
    // The count is at least 1 when it is compared, so a limit of 0 never stops the loop.
    int candidates = 0;
    for (const TCARDATOM& atom : m_rule.getgrd()->AtomsOf(filter.id)) {
        if (!Passes(atom.type, filter) || !tally.MaySupply(atom.numbers)) continue;
        if (!m_rule.findcards(cards, atom.numbers, {}, part.cards)) continue;

        part.numbers = atom.numbers;
        part.type = atom.type;
        // Copied afresh for each candidate, so nothing has to be put back after a try.
        rest = cards;
        for (const CardByte card : part.cards) CCardFunc::delcard(rest, card);
        TakePart(After(position), rest, tally.Without(part.cards));

        // A candidate counts against the limit even when it leads nowhere.
        if (++candidates == filter.limit) return;
    }
}

FormSplitter::Position FormSplitter::After(Position position) const {
    if (position.taken + 1 < m_split.rules[position.rule].count) {
        return {position.part + 1, position.rule, position.taken + 1};
    }
    return {position.part + 1, position.rule + 1, 0};
}

void FormSplitter::Report() {
    m_whole.cards.clear();
    m_whole.numbers.clear();
    for (const TCARDCOMB& part : m_split.combs) {
        CCardFunc::addcards(m_whole.cards, part.cards);
        CCardFunc::addcards(m_whole.numbers, part.numbers);
    }
    // The first part gives the whole its main value and units, so three sevens with a king rank as
    // sevens. The id is then replaced by that of the composed type.
    m_whole.type = m_split.combs.front().type;
    m_whole.type.id = m_id;
    m_visit(m_whole, m_split.combs);
}
