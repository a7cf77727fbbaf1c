/*
 * Runs the bidding, the plays and the passes of one game on the shared run data. Each call, rob,
 * play or pass goes through three stages that test it, record it and move the turn on; a nonzero
 * result ends the chain, since acceptance is zero. The seat to act and the previous player steer
 * the turn: in the play they tell who owns the trick, in the robbing who answered last. In the
 * biddings the judge also gives the next seat its power, whereas a play or a pass only moves the
 * turn.
 */
#include "TableServer/Logic/Judges/SRunJudge.h"

#include <cstdlib>

#include "CardRules/Data/RunData.h"
#include "CardRules/Rules/RunRule.h"
#include "TableServer/Logic/Judges/Bidding.h"

CRunData* CSLRJ::getrd() const {
    return m_judge ? m_judge->getrd() : nullptr;
}

CRunRule* CSLRJ::getrr() const {
    return m_judge ? m_judge->getrr() : nullptr;
}

// The base must have made the data and the rule before they are fetched here. The casts are
// unchecked, so the objects have to be a CRunData and a CRunRule. Until both pointers are set,
// this class's check() is false.
void CSRunJudge::oncreate() {
    CSCardJudge::oncreate();
    setrd(static_cast<CRunData*>(getcd()));
    setrr(static_cast<CRunRule*>(getcr()));
}

void CSRunJudge::resetju() {
    m_runData->set_pre_winner(0);
    CSCardJudge::resetju();
}

void CSRunJudge::resetpan() {
    m_runData->set_base_mult(1);
    CSCardJudge::resetpan();
}

void CSRunJudge::initpan() {
    CSCardJudge::initpan();
    // The last winner opens the bidding, and a new series has none yet.
    if (m_runData->getpan() == 1) m_runData->set_pre_winner(static_cast<short>(lrand48() % get_max_player()));
    // While this holds, get_play_card_power can offer opening the hand; the first play or an
    // opened hand ends it.
    m_runData->set_just_start(true);
}

bool CSRunJudge::make_act_power() {
    if (!check()) return false;
    switch (m_runData->get_game_step_id()) {
        case kStepCallPoint: make_call_point_power(); break;
        case kStepCallBanker: make_call_banker_power(); break;
        case kStepRobBanker: make_rob_banker_power(); break;
        case kStepPlayCard: make_play_card_power(); break;
    }
    return true;
}

bool CSRunJudge::can_stop_step() {
    switch (m_runData->get_game_step_id()) {
        case kStepCallPoint: return can_stop_call_point();
        case kStepCallBanker: return can_stop_call_banker();
        case kStepRobBanker: return can_stop_rop_banker();
        case kStepPlayCard: return can_stop_play_card();
        default: return true;
    }
}

Bidding CSRunJudge::BiddingOf(GameStepId step) {
    return {*m_runData, step};
}

bool CSRunJudge::start_call_point() {
    return StartCalling(kStepCallPoint);
}

bool CSRunJudge::start_call_banker() {
    return StartCalling(kStepCallBanker);
}

bool CSRunJudge::StartCalling(GameStepId step) {
    if (!check()) return false;
    BiddingOf(step).Open(m_runData->get_pre_winner());
    return make_act_power();
}

// The answers serve both as bits joined into a power and as ranks compared in RaiseCall. Only bids
// above the highest are offered: after two points, that leaves no and three.
int CSRunJudge::get_call_point_power() {
    switch (m_runData->get_cp_max_power()) {
        case kBidNone:
        case kBidNo: return kBidNo | kBidOnePoint | kBidTwoPoints | kBidThreePoints;
        case kBidOnePoint: return kBidNo | kBidTwoPoints | kBidThreePoints;
        case kBidTwoPoints: return kBidNo | kBidThreePoints;
        default: return 0;
    }
}

bool CSRunJudge::check_call_point(int answer) {
    return answer == kBidNo || PointsOfBid(answer) > 0;
}

JudgeResult CSRunJudge::callpoint(short seat, int answer) {
    if (const JudgeResult refusal = callpoint1(seat, answer)) return refusal;
    if (const JudgeResult refusal = callpoint2(seat, answer)) return refusal;
    return callpoint3(seat, answer);
}

JudgeResult CSRunJudge::callbanker(short seat, int answer) {
    if (const JudgeResult refusal = callbanker1(seat, answer)) return refusal;
    if (const JudgeResult refusal = callbanker2(seat, answer)) return refusal;
    return callbanker3(seat, answer);
}

JudgeResult CSRunJudge::callpoint1(short seat, int answer) {
    if (check() && m_runData->get_game_step_id() != kStepCallPoint) return kJudgeWrongStep;
    return TestAnswer(kStepCallPoint, seat, answer, check_call_point(answer));
}

JudgeResult CSRunJudge::callbanker1(short seat, int answer) {
    return TestAnswer(kStepCallBanker, seat, answer, check_call_banker(answer));
}

JudgeResult CSRunJudge::TestAnswer(GameStepId step, short seat, int answer, bool isKnownAnswer) {
    if (!check()) return kJudgeNotCreated;
    // kBidNone marks a seat that has not answered yet, so a second answer in the same bidding is
    // refused. An answer outside the offered power is refused here too, before its own validity
    // counts.
    if (BiddingOf(step).AnswerOf(seat) != kBidNone || !can_act_power(seat, answer)) return kJudgeNoPower;
    return isKnownAnswer ? kJudgeAccepted : kJudgeBadArgument;
}

JudgeResult CSRunJudge::RaiseCall(GameStepId step, short seat, int answer) {
    Bidding bidding = BiddingOf(step);
    // A bid must top the highest one, so after two points a second two is refused and the earlier
    // bidder keeps its claim. No is exempt, as it claims nothing.
    if (answer != kBidNo && answer <= bidding.HighestAnswer()) return kJudgeBadArgument;
    bidding.Record(seat, answer);
    return kJudgeAccepted;
}

// The turn moves first because CallingIsOver takes its return to the first seat as the sign that
// the round is complete. Once the step is over nobody gets a power and the highest bidder becomes
// banker; if all said no, the banker is left as it was.
JudgeResult CSRunJudge::AskNextCaller(GameStepId step) {
    m_runData->set_now_player(m_runData->nextseat(m_runData->get_now_player()));
    if (!can_stop_step()) {
        make_act_power();
    } else if (const Bidding bidding = BiddingOf(step); bidding.HighestAnswer() > kBidNo) {
        m_runData->setbanker(bidding.HighestSeat());
    }
    return kJudgeAccepted;
}

bool CSRunJudge::can_stop_call_point() {
    return CallingIsOver(kStepCallPoint, kBidThreePoints);
}

bool CSRunJudge::can_stop_call_banker() {
    return CallingIsOver(kStepCallBanker, kBidYes);
}

bool CSRunJudge::CallingIsOver(GameStepId step, int unbeatableAnswer) {
    const Bidding bidding = BiddingOf(step);
    return bidding.HighestAnswer() == unbeatableAnswer || m_runData->get_now_player() == bidding.FirstSeat();
}

bool CSRunJudge::is_no_one_call_point() {
    return BiddingOf(kStepCallPoint).EveryoneSaidNo();
}

bool CSRunJudge::is_no_one_call_banker() {
    return BiddingOf(kStepCallBanker).EveryoneSaidNo();
}

bool CSRunJudge::start_rob_banker() {
    if (!check()) return false;
    m_runData->reset_rob_banker();
    short first = 0;
    // False here means that no seat may rob: the bidding is not opened and no power is given,
    // though reset_rob_banker has already run.
    if (!get_first_rob_seat(first)) return false;
    BiddingOf(kStepRobBanker).Open(first);
    return make_act_power();
}

// A seat that turned the banker down cannot change its mind; one that was never asked can.
bool CSRunJudge::MayRob(short seat) {
    return m_runData->get_call_banker(seat) != kBidNo;
}

bool CSRunJudge::get_first_rob_seat(short& seat) {
    const short banker = m_runData->getbanker();
    for (short next = m_runData->nextseat(banker); next != banker; next = m_runData->nextseat(next)) {
        if (!MayRob(next)) continue;
        seat = next;
        return true;
    }
    return false;
}

// Searches onward from the seat that answered last and stops at the first one asked, so nobody is
// asked twice. Take seat 0 as caller, turns running 0, 1, 2, and all free to rob: if 1 robs and 2
// declines, 0 is asked, since there is a yes to answer. If both decline, 0 is still the banker and
// the search ends with false.
bool CSRunJudge::get_next_rob_seat(short& seat) {
    const Bidding bidding = BiddingOf(kStepRobBanker);
    const bool wasRobbed = bidding.HighestAnswer() == kBidYes;
    for (short next = m_runData->nextseat(m_runData->get_pre_player()); next != bidding.FirstSeat();
         next = m_runData->nextseat(next)) {
        // The caller is asked only when there is something to rob back.
        if (next == m_runData->getbanker() && !wasRobbed) return false;
        if (!MayRob(next)) continue;
        seat = next;
        return true;
    }
    return false;
}

JudgeResult CSRunJudge::robbanker(short seat, int answer) {
    if (const JudgeResult refusal = robbanker1(seat, answer)) return refusal;
    if (const JudgeResult refusal = robbanker2(seat, answer)) return refusal;
    return robbanker3(seat, answer);
}

JudgeResult CSRunJudge::robbanker1(short seat, int answer) {
    return TestAnswer(kStepRobBanker, seat, answer, check_rob_banker(answer));
}

JudgeResult CSRunJudge::robbanker2(short seat, int answer) {
    BiddingOf(kStepRobBanker).Record(seat, answer);
    // The banker changes with each yes, so the last seat to rob keeps the role. The search for the
    // next seat then no longer stops at the banker, as that needs a bidding without a yes.
    if (answer == kBidYes) m_runData->setbanker(seat);
    return kJudgeAccepted;
}

JudgeResult CSRunJudge::robbanker3(short seat, int) {
    // get_next_rob_seat starts from the previous player, so this must precede the search. When
    // nobody is left the turn stays, and can_stop_rop_banker repeats the search to report the end.
    m_runData->set_pre_player(seat);
    if (short next = 0; get_next_rob_seat(next)) {
        m_runData->set_now_player(next);
        make_act_power();
    }
    return kJudgeAccepted;
}

bool CSRunJudge::can_stop_rop_banker() {
    short next = 0;
    return !get_next_rob_seat(next);
}

void CSRunJudge::addbase() {
    m_runData->addhands(m_runData->getbanker(), m_runData->getbases());
}

void CSRunJudge::sorthands(short seat, short order) {
    if (!check() || !checkseat(seat)) return;
    m_runRule->sortcards(m_runData->gethands(seat), order);
}

bool CSRunJudge::IsLeading() {
    return m_runData->get_now_player() == m_runData->get_pre_player();
}

// After a won trick this is empty for the leader because cancel3 clears all moves when the turn
// returns to the trick's owner; otherwise the leader would have to beat its own cards.
TCARDCOMB CSRunJudge::LastPlay() {
    TCARDCOMB last;
    m_runData->getouts(m_runData->get_pre_player(), last);
    return last;
}

int CSRunJudge::get_play_card_power() {
    const bool mayOpen = m_runData->can_open_card() && m_runData->get_just_start();
    return kPowerPlay | (IsLeading() ? 0 : kPowerPass) | (mayOpen ? kPowerOpenHand : 0);
}

bool CSRunJudge::make_play_card_power() {
    if (!check()) return false;
    GivePower(get_play_card_power());
    return true;
}

JudgeResult CSRunJudge::opencard(short seat, int answer) {
    if (!check()) return kJudgeNotCreated;
    if (m_runData->get_sub_step_id() != kSubStepWait) return kJudgeWrongStep;
    if (answer != kPowerOpenHand) return kJudgeBadArgument;
    if (!can_act_power(seat, kPowerOpenHand)) return kJudgeNoPower;
    // The flag goes down before the power is made anew, so the fresh power lacks kPowerOpenHand.
    m_runData->set_just_start(false);
    m_runData->set_open_flag(seat, 1);
    make_act_power();
    return kJudgeAccepted;
}

JudgeResult CSRunJudge::judgeplay(short seat) {
    if (!check()) return kJudgeNotCreated;
    if (!checkseat(seat)) return kJudgeBadArgument;
    if (m_runData->get_game_step_id() != kStepPlayCard) return kJudgeWrongStep;
    return seat == m_runData->get_now_player() ? kJudgeAccepted : kJudgeOutOfTurn;
}

JudgeResult CSRunJudge::judgecancel(short seat) {
    if (const JudgeResult refusal = judgeplay(seat)) return refusal;
    return IsLeading() ? kJudgeLeaderMustPlay : kJudgeAccepted;
}

JudgeResult CSRunJudge::canout(short seat, const TCARDCOMB& comb) {
    if (const JudgeResult refusal = judgeplay(seat)) return refusal;
    if (comb.cards.empty()) return kJudgeBadArgument;
    return m_runRule->canout(comb, LastPlay()) ? kJudgeAccepted : kJudgeDoesNotBeat;
}

JudgeResult CSRunJudge::canout(short seat, const CardList& cards, TCARDCOMB& out) {
    if (!check()) return kJudgeNotCreated;
    TCARDCOMB strongest;
    if (!m_runRule->canout(cards, LastPlay(), strongest)) return kJudgeNoCombination;
    if (const JudgeResult refusal = canout(seat, strongest)) return refusal;
    out = std::move(strongest);
    return kJudgeAccepted;
}

JudgeResult CSRunJudge::canout(short seat, const CardList& cards, CombList& out) {
    out.clear();
    if (!check()) return kJudgeNotCreated;
    m_runRule->canout(cards, LastPlay(), out);
    // A seat out of turn loses every combination here, so it gets kJudgeNoCombination and an empty
    // list, not kJudgeOutOfTurn.
    std::erase_if(out, [&](const TCARDCOMB& comb) { return canout(seat, comb) != kJudgeAccepted; });
    return out.empty() ? kJudgeNoCombination : kJudgeAccepted;
}

JudgeResult CSRunJudge::play(short seat, const TCARDCOMB& comb) {
    if (const JudgeResult refusal = play1(seat, comb)) return refusal;
    if (const JudgeResult refusal = play2(seat, comb)) return refusal;
    return play3(seat, comb);
}

JudgeResult CSRunJudge::play2(short seat, const TCARDCOMB& comb) {
    // Whether the seat holds the cards is tested only now, since play1 merely compares
    // combinations. delhands goes first so that a refusal leaves the outs and the played cards
    // unrecorded.
    if (!m_runData->delhands(seat, comb.cards)) return kJudgeCardsNotHeld;
    m_runData->setouts(seat, comb);
    m_runData->add_all_playeds(comb.cards);
    return kJudgeAccepted;
}

JudgeResult CSRunJudge::play3(short seat, const TCARDCOMB&) {
    m_runData->set_just_start(false);
    m_runData->add_out_num(seat, 1);
    m_runData->setcancel(seat, false);
    if (m_runData->counthands(seat) == 0) {
        m_runData->set_finish_idx(seat, static_cast<short>(m_runData->countfinish() + 1));
    }

    // SeatAfterPlay compares with the previous player, meaning the owner of the trick just beaten,
    // so it must run before this seat takes that place.
    const std::optional<short> next = SeatAfterPlay(seat);
    m_runData->set_pre_player(seat);
    if (next) {
        m_runData->set_now_player(*next);
        ClearMove(*next);
    }
    return kJudgeAccepted;
}

// Only variants that play on after a seat has gone out ever meet an empty hand here. Empty: the turn stays.
std::optional<short> CSRunJudge::SeatAfterPlay(short seat) {
    const short next = m_runData->nextseat(seat);
    if (m_runData->counthands(next) > 0) return next;
    // An empty next seat is simply skipped unless it owned the trick. In that case followseat
    // names its heir, and an heir equal to the seat itself means there is none.
    if (next != m_runData->get_pre_player()) return m_runData->nextplaying(seat);
    const short heir = m_runData->followseat(next);
    return heir == next ? std::nullopt : std::optional(heir);
}

JudgeResult CSRunJudge::cancel(short seat) {
    if (const JudgeResult refusal = cancel1(seat)) return refusal;
    if (const JudgeResult refusal = cancel2(seat)) return refusal;
    return cancel3(seat);
}

JudgeResult CSRunJudge::cancel2(short seat) {
    m_runData->clearouts(seat);
    return kJudgeAccepted;
}

JudgeResult CSRunJudge::cancel3(short seat) {
    m_runData->setcancel(seat, true);
    const std::optional<short> next = SeatAfterPass(seat);
    if (!next) return kJudgeAccepted;

    m_runData->set_now_player(*next);
    ClearMove(*next);
    // The turn is back at the owner of the trick or has passed to its heir, so the trick is over.
    // Wiping every seat's move leaves LastPlay nothing to return.
    if (IsLeading()) {
        for (short other = 0; other < get_max_player(); ++other) ClearMove(other);
    }
    return kJudgeAccepted;
}

// When the trick comes back to a seat that has gone out, its heir takes the lead.
std::optional<short> CSRunJudge::SeatAfterPass(short seat) {
    const short next = m_runData->nextseat(seat);
    if (m_runData->counthands(next) > 0) return next;

    const short owner = m_runData->get_pre_player();
    const short heir = m_runData->followseat(owner);
    if (next == owner) {
        if (heir == owner) return std::nullopt;
    } else if (const short playing = m_runData->nextplaying(seat); !m_runData->is_between_seat(seat, playing, owner)) {
        return playing;
    }
    // Making the heir the previous player is what lets cancel3 see it as leading; without this it
    // would have to beat the cards of the seat that went out.
    m_runData->set_pre_player(heir);
    return heir;
}

void CSRunJudge::ClearMove(short seat) {
    m_runData->clearouts(seat);
    m_runData->setcancel(seat, false);
}

// With no follow jump the game ends as soon as one hand is empty: with three players, 2 < 3.
// Otherwise it goes on until at most one seat, or with a coop jump of 2 or more at most one group,
// still has cards.
bool CSRunJudge::can_end_game() {
    if (!check()) return false;
    if (m_runData->get_follow_jump() == 0) return CountSeatsWithCards() < get_max_player();
    if (m_runData->get_coop_jump() < 2) return CountSeatsWithCards() <= 1;
    return m_runData->get_have_card_group_cnt() <= 1;
}
