// The questions about plays that the run logic answers for a host.
#include "CardRules/CardFunc.h"
#include "CardRules/Data/RunData.h"
#include "CardRules/Rules/RunRule.h"
#include "TableServer/Logic/Judges/SRunJudge.h"
#include "TableServer/Logic/Run/SRunLogic.h"

bool CSRunLogic::GetHintCards(short seat, const CardList& selected, CardList& out, BOOL restart) {
    out.clear();
    if (!checkseat(seat)) return false;

    // try_emplace inserts only when the seat has no entry yet, so the rule searches for candidates
    // on the first ask alone. An empty result is kept too and is not searched for again while the
    // entry stands.
    const auto [entry, isFirstAsk] = m_runState.hints.try_emplace(seat);
    CSLRL::Hints& hints = entry->second;
    if (isFirstAsk) getrr()->hintcards(getrd()->gethands(seat), m_runJudge->LastPlay(), hints.candidates);
    if (restart) hints.next = 0;

    // Starts at the remembered place and wraps round, trying each candidate at most once. With 5
    // candidates and next at 3 the order is 3, 4, 0, 1, 2. A next of 5, left by a hit on the last
    // one, starts at 0 again.
    for (std::size_t tried = 0; tried < hints.candidates.size(); ++tried) {
        const std::size_t index = (hints.next + tried) % hints.candidates.size();
        if (m_runJudge->canout(seat, hints.candidates[index]) != kJudgeAccepted) continue;
        // Works on a copy, because the cards are moved into `out` while the stored candidate must
        // stay whole for the next round.
        CardList cards = hints.candidates[index].cards;
        const bool holdsSelection =
            selected.empty() || (CCardFunc::is_sub_cards_ex(cards, selected) && getrr()->replacecards(cards, selected));
        if (!holdsSelection) continue;
        out = std::move(cards);
        hints.next = index + 1;
        break;
    }
    return true;
}

bool CSRunLogic::CanOut(short seat, const CardList& cards) {
    TCARDCOMB comb;
    return check() && m_runJudge->canout(seat, cards, comb) == kJudgeAccepted;
}

bool CSRunLogic::FindCardsByTypeID(CardTypeId type, const CardList& hand, const CardList& required,
                                   std::vector<CardList>& out, BOOL ignoreWild) {
    out.clear();
    return check() && getrr()->findcards(hand, type, required, out, ignoreWild != FALSE);
}
