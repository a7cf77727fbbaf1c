/*
 * Judges combinations and passes and applies them to the run data. A check asks for the play step
 * and the power bit, then compares the combination with what the leading seat, pre_player, has
 * laid out. play and cancel make no such check: they change the seat's own cards and then work out
 * who is next. GiveTurn clears the old play of the seat that it reaches, so a leader who gets the
 * turn back has nothing to beat.
 */
#include "TableClient/Logic/Judges/CCRunJudge.h"

#include "TableServer/Logic/GameTerms.h"

Verdict CCRunJudge::JudgePower(short seat, int bit) const {
    // The qualified call matters: a virtual one would come back here through judgeplay without
    // end.
    const Verdict step = CCCardJudge::judgeplay(seat);
    return step != Verdict::Allowed || can_act_power(seat, bit) ? step : Verdict::NoPower;
}

Verdict CCRunJudge::judgeplay(short seat) const {
    return JudgePower(seat, kPowerPlay);
}

Verdict CCRunJudge::judgecancel(short seat) const {
    return JudgePower(seat, kPowerPass);
}

void CCRunJudge::resetju() {
    getrd()->set_pre_winner(0);
    CCCardJudge::resetju();
}

void CCRunJudge::resetpan() {
    getrd()->set_pre_player(0);
    getrd()->set_game_step_id(kStepNone);
    getrd()->set_base_mult(1);
    CCCardJudge::resetpan();
}

TCARDCOMB CCRunJudge::PreviousPlay() const {
    TCARDCOMB previous;
    getrd()->getouts(getrd()->get_pre_player(), previous);
    return previous;
}

Verdict CCRunJudge::canout(short seat, const TCARDCOMB& comb) {
    if (const Verdict turn = judgeplay(seat); turn != Verdict::Allowed) return turn;
    if (comb.cards.empty()) return Verdict::BadSeatOrNoCards;
    return getrr()->canout(comb, PreviousPlay()) ? Verdict::Allowed : Verdict::TooLow;
}

Verdict CCRunJudge::canout(short seat, const CardList& cards, TCARDCOMB& reading) {
    TCARDCOMB best;
    if (!getrr()->canout(cards, PreviousPlay(), best)) return Verdict::NoCombination;
    // The rule has looked at the cards alone. This virtual call adds the step, the power and a
    // derived judge's limits, and the caller's reading stays untouched unless it passes.
    const Verdict verdict = canout(seat, best);
    if (verdict == Verdict::Allowed) reading = std::move(best);
    return verdict;
}

Verdict CCRunJudge::canout(short seat, const CardList& cards, CombList& readings) {
    getrr()->canout(cards, PreviousPlay(), readings);
    // Without the play step or the power all readings are dropped, so the answer is NoCombination
    // and not the actual reason.
    std::erase_if(readings, [&](const TCARDCOMB& reading) { return canout(seat, reading) != Verdict::Allowed; });
    return readings.empty() ? Verdict::NoCombination : Verdict::Allowed;
}

Verdict CCRunJudge::play(short seat, const TCARDCOMB& comb) {
    const Verdict taken = play2(seat, comb);
    return taken == Verdict::Allowed ? play3(seat, comb) : taken;
}

Verdict CCRunJudge::play2(short seat, const TCARDCOMB& comb) {
    if (!getrd()->del_hands_forc(seat, comb.cards)) return Verdict::TooFewCards;
    getrd()->setouts(seat, comb);
    return Verdict::Allowed;
}

// In games that go on after a player is out, the turn skips him or passes to his follower.
Verdict CCRunJudge::play3(short seat, const TCARDCOMB&) {
    CRunData& data = *getrd();
    data.set_just_start(false);
    data.add_out_num(seat, 1);
    data.setcancel(seat, false);

    // Read before the next line overwrites it, as the choice of the next seat depends on it.
    const short beaten = data.get_pre_player();
    data.set_pre_player(seat);
    const short next = data.nextseat(seat);
    if (data.counthands(next) > 0) {
        GiveTurn(next);
    } else if (next != beaten) {
        // The next seat is out of cards and was not the one beaten, so it is simply skipped.
        GiveTurn(data.nextplaying(seat));
    } else if (data.followseat(next) != next) {
        // The beaten seat is next but out of cards, so its follower plays instead. If it is its
        // own follower, the turn is not moved.
        GiveTurn(data.followseat(next));
    }
    return Verdict::Allowed;
}

Verdict CCRunJudge::cancel(short seat) {
    const Verdict marked = cancel2(seat);
    return marked == Verdict::Allowed ? cancel3(seat) : marked;
}

Verdict CCRunJudge::cancel2(short seat) {
    getrd()->clearouts(seat);
    getrd()->setcancel(seat, true);
    return Verdict::Allowed;
}

Verdict CCRunJudge::cancel3(short seat) {
    CRunData& data = *getrd();
    const short leader = data.get_pre_player();
    short next = data.nextseat(seat);
    if (data.counthands(next) == 0) {
        if (next == leader && data.followseat(leader) == leader) return Verdict::Allowed;
        // The leader may have gone out with the play that all are passing on. If the turn reaches
        // or crosses his seat, his follower inherits the lead, and becoming pre_player makes the
        // test below clear the table for him.
        const bool leadGoesOn = next == leader || data.is_between_seat(seat, data.nextplaying(seat), leader);
        next = leadGoesOn ? data.followseat(leader) : data.nextplaying(seat);
        if (leadGoesOn) data.set_pre_player(next);
    }
    GiveTurn(next);
    // With turns going 0, 1, 2 and seat 0 leading, the pass of seat 2 gives next = 0, which equals
    // pre_player, so the table is cleared.
    if (next != data.get_pre_player()) return Verdict::Allowed;

    // Everyone else has passed, so the table is cleared for a new lead.
    for (short each = 0; each < get_max_player(); ++each) ClearLastPlay(each);
    return Verdict::Allowed;
}

void CCRunJudge::GiveTurn(short seat) {
    getrd()->set_now_player(seat);
    ClearLastPlay(seat);
}

void CCRunJudge::ClearLastPlay(short seat) {
    getrd()->clearouts(seat);
    getrd()->setcancel(seat, false);
}
