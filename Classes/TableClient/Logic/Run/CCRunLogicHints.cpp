// The run level's help in choosing cards: hints, and the completing of a selection.
#include <algorithm>

#include "CardRules/CardFunc.h"
#include "TableClient/Logic/Run/CCRunLogic.h"

using place::kUserHand;

namespace {

// Works on its own copy, so the caller's list stays whole.
CardList Without(CardList cards, const CardList& gone) {
    CCardFunc::delcards(cards, gone);
    return cards;
}

CardList United(const CardList& first, const CardList& second) {
    CardList both;
    CCardFunc::unioncards(first, second, both);
    return both;
}

}  // namespace

// With nothing to suggest, the button passes.
void CCRunLogic::OnHintButton() {
    if (!HintCards(place::kUser, {}, IsHintFromHead())) return Pass();
    CheckBtnPlayCardEnabled();
    // The next press goes on from the hint just shown instead of starting over.
    SetHintFromHead(false);
}

bool CCRunLogic::HintCards(short local, const CardList& must, bool fromHead) {
    CardList hint;
    GetHintCards(GetSeatByLocal(local), must, hint, fromHead);
    // Judged by the list, since GetHintCards also answers true when it found no hint.
    if (!hint.empty()) SetCheckedCards(place::HandRow(local), hint);
    return !hint.empty();
}

// Steps through a seat's list of hints, one per call, and starts again after the last. False means
// only an invalid seat; when no hint fits, the result is true and out stays empty.
bool CCRunLogic::GetHintCards(short seat, const CardList& must, CardList& out, bool fromHead) {
    out.clear();
    if (!checkseat(seat)) return false;
    // The exchange marks the seat's list as ready and tells whether it was so before. While the
    // mark stands, the stored list is reused and hintcards is not asked again.
    const bool isNew = !std::exchange(m_run.m_mapHintReady[seat], true);
    CombList& hints = m_run.m_mapHintCombs[seat];
    std::size_t& cursor = m_run.m_mapHintCursor[seat];
    if (isNew) {
        hints.clear();
        getrr()->hintcards(getrd()->gethands(seat), getrj()->PreviousPlay(), hints);
    }
    if (hints.empty()) return true;
    // Standing on the last hint makes the first step land on index 0: with four hints, (3 + 1) % 4
    // = 0.
    if (isNew || fromHead) cursor = hints.size() - 1;

    // Tries each hint once, the current one last. From cursor 1 of four the order is 2, 3, 0, 1,
    // so a sole playable hint is offered again on each press.
    for (std::size_t step = 1; step <= hints.size(); ++step) {
        const std::size_t candidate = (cursor + step) % hints.size();
        // A copy, because replacecards may rewrite it to use the required cards; the stored hint
        // must stay as it was for later rounds.
        CardList cards = hints[candidate].cards;
        const bool holdsMust =
            must.empty() || (CCardFunc::is_sub_cards_ex(cards, must) && getrr()->replacecards(cards, must));
        if (!holdsMust || getrj()->canout(seat, hints[candidate]) != Verdict::Allowed) continue;
        // The cursor moves only to a hint that was accepted, so a fruitless round leaves it in
        // place.
        cursor = candidate;
        out = std::move(cards);
        break;
    }
    return true;
}

// Checks no cards: it only finds out whether the user can follow, and points him to the pass
// button if not. True means that it was his turn to follow, even when no hint exists.
bool CCRunLogic::AutoCheckHaveFollowCards() {
    if (!IsFollowing() || !IsUsersTurn()) return false;
    CardList hint;
    GetHintCards(GetMySeatNo(), {}, hint, true);
    // The look-up above has already moved the cursor to the first playable hint. Without this the
    // hint button would begin with the second.
    SetHintFromHead(true);
    if (hint.empty()) {
        HintNoBiggerCards();
        SetTVKeyFocus("KW_BTN_NOT_PLAY");
    }
    return true;
}

void CCRunLogic::HintNoBiggerCards() {
    ReStartAni("KW_SIGN_NO_BIGGER", 1, 1, false);
    SetRender("KW_SIGN_NO_BIGGER", true);
}

CardList CCRunLogic::UserHand() {
    CardList hand;
    GetCards(kUserHand, hand);
    return hand;
}

bool CCRunLogic::FindCardsByTypeID(CardTypeId type, const CardList& cards, const CardList& must,
                                   std::vector<CardList>& out, bool plainJokers) {
    if (!check()) return false;
    return getrr()->findcards(cards, type, must, out, plainJokers);
}

// An empty list means that nothing was found, and callers test for that. Taking front() relies on
// findcards answering true only when it has filled the list.
CardList CCRunLogic::FirstOfType(CardTypeId type, const CardList& cards, const CardList& must, bool plainJokers) {
    std::vector<CardList> found;
    return FindCardsByTypeID(type, cards, must, found, plainJokers) ? found.front() : CardList{};
}

// No cards are no selection.
bool CCRunLogic::Select(const CardList& cards) {
    if (cards.empty()) return false;
    SetCheckedCards(kUserHand, cards);
    CheckBtnPlayCardEnabled();
    return true;
}

bool CCRunLogic::AutoCheckType(CardTypeId type, const CardList& cards, const CardList& must) {
    return Select(FirstOfType(type, cards, must));
}

// Clicking the first and the last card of one rank takes those between them too.
bool CCRunLogic::AutoCheckBetweenSame() {
    const CardList hand = UserHand();
    if (m_vecCheckedIndex.size() < 2) return false;
    // The last two entries may come in either order; the size test above makes end()[-2] valid.
    const auto [first, clickedLast] = std::minmax(m_vecCheckedIndex.back(), m_vecCheckedIndex.end()[-2]);
    // Keeps the index inside the hand; for an empty hand it becomes -1 and the next test refuses.
    const LONG last = std::min(clickedLast, static_cast<LONG>(hand.size()) - 1);
    // Neighbours have nothing between them. Only the two ends are compared, which relies on a hand
    // sorted by rank. Indexes 6 and 3 give first 3 and last 6, so cards 4 and 5 are added.
    if (first < 0 || last - 1 <= first || !CCardFunc::card_equal_card(hand[first], hand[last])) return false;
    return Select(United(UserCheckedCards(), CardList(hand.begin() + first + 1, hand.begin() + last)));
}

// Clicking the two ends of a sequence takes the whole of it.
bool CCRunLogic::AutoCheckStraight() {
    const CardList checked = UserCheckedCards();
    CardList span;
    if (checked.size() != 2 || !GetCheckedCardsEx(kUserHand, span)) return false;
    // Goes down from the highest type id, and the first type that the span can form with both
    // checked cards wins.
    for (CardTypeId type = cardtype::kEightSequence; type >= cardtype::kStraight; --type) {
        if (AutoCheckType(type, span, checked)) return true;
    }
    return false;
}

// One click takes what it needs to answer the play on the table.
bool CCRunLogic::AutoCheckFollow() {
    if (!check()) return false;
    if (!IsFollowing() || m_vecCheckedIndex.empty()) return false;
    const CardList hand = UserHand();
    const auto clicked = static_cast<std::size_t>(m_vecCheckedIndex.back());
    // A negative index has become a huge number in the cast, so this one test refuses it too.
    if (clicked >= hand.size()) return false;

    const TCARDCOMB target = getrj()->PreviousPlay();
    // A play made of several parts is completed part by part. The code below handles simple types,
    // where one checked card is enough to find the whole answer.
    if (!getrr()->is_atom_type(target.type.id)) return CompleteForm(target, hand[clicked]);
    const CardList checked = UserCheckedCards();
    if (checked.size() != 1) return false;
    const CardList answer = FirstOfType(target.type.id, hand, checked);
    // The rules are asked first, so an answer that may not be played leaves the selection
    // untouched.
    return CanOut(GetMySeatNo(), answer) && Select(answer);
}

// The clicked card starts the first part of the form that the other checked cards do not yet make.
bool CCRunLogic::CompleteForm(const TCARDCOMB& target, CardByte clicked) {
    if (!check()) return false;
    const CardList checked = UserCheckedCards();
    CardList earlier = checked;
    CombList parts;
    // From here on, earlier holds the checked cards without the one just clicked.
    if (!getrr()->form_atoms(target, parts) || parts.size() < 2 || !CCardFunc::delcard(earlier, clicked)) return false;
    // The clicked card goes back among the free ones, so a group can be built round it without
    // using cards that were chosen before.
    CardList free = Without(UserHand(), checked);
    free.push_back(clicked);

    for (const TCARDCOMB& part : parts) {
        // A part that the earlier cards already make uses them up, so the same cards cannot count
        // for two parts.
        if (const CardList made = FirstOfType(part.type.id, earlier, {}, false); !made.empty()) {
            earlier = Without(earlier, made);
            continue;
        }
        const CardList group = FirstOfType(part.type.id, free, {clicked});
        if (group.empty()) continue;
        TCARDCOMB reading;
        // Only the first part has to outrank its counterpart. If that has main value 8, a group of
        // 7s is refused there, but the loop goes on and may still take 7s for a later part.
        const bool highEnough = &part != &parts.front() || (getrr()->test_max_card_comb(group, reading) &&
                                                            reading.type.mainValue > part.type.mainValue);
        if (highEnough) return Select(United(checked, group));
    }
    return false;
}

// Takes the largest group of equal cards that holds this card, trying eight first and a single
// last. The group either replaces the selection or joins it.
bool CCRunLogic::AutoCheckSame(CardByte card, bool replace) {
    const CardList hand = UserHand();
    for (CardTypeId type = cardtype::kEightOfAKind; type >= cardtype::kSingle; --type) {
        const CardList group = FirstOfType(type, hand, {card});
        if (!group.empty()) return Select(replace ? group : United(UserCheckedCards(), group));
    }
    return false;
}

bool CCRunLogic::AutoCheckFollowSame() {
    if (!check()) return false;
    const CardList checked = UserCheckedCards();
    if (!IsFollowing() || checked.size() != 1) return false;
    const CardTypeId type = getrj()->PreviousPlay().type.id;
    // Singles are left out because the one checked card is already a whole single.
    return type >= cardtype::kPair && type <= cardtype::kEightOfAKind && AutoCheckType(type, UserHand(), checked);
}
