/*
 * Adds bidding, passes, combinations and the order of going out to the base table data. Its seats
 * live in a second map beside the one of CCardData, so resetplayer and clearouts clear both
 * levels. The seat walks are built on nextseat and limit their steps.
 */
#include "CardRules/Data/RunData.h"

#include <utility>

int BiddingRecord::AnswerOf(short seat) const {
    const auto found = answers.find(seat);
    return found == answers.end() ? 0 : found->second;
}

void CLRD::reset() {
    // The seats are moved aside first, because the assignment below would clear them with
    // everything else.
    auto kept = std::move(players);
    *this = {};
    players = std::move(kept);
}

void CRunData::resetplayer(short seat) {
    CCardData::resetplayer(seat);
    if (checkseat(seat)) m_runData.players[seat].reset();
}

void CRunData::clearouts(short seat) {
    CCardData::clearouts(seat);
    if (checkseat(seat)) m_runData.players[seat].outs.reset();
}

void CRunData::setouts(short seat, const TCARDCOMB& comb) {
    // Stores only the combination. The card list of the same play is set through the base
    // overload.
    if (checkseat(seat)) m_runData.players[seat].outs = comb;
}

bool CRunData::getouts(short seat, TCARDCOMB& comb) const {
    if (!checkseat(seat)) return false;
    comb = EntryOf(m_runData.players, seat).outs;
    return true;
}

void CRunData::setcancel(short seat, bool passed) {
    if (checkseat(seat)) m_runData.players[seat].cancel = passed;
}

bool CRunData::getcancel(short seat) const {
    return EntryOf(m_runData.players, seat).cancel;
}

void CRunData::set_finish_idx(short seat, short index) {
    if (checkseat(seat)) m_runData.players[seat].finishIndex = index;
}

short CRunData::get_finish_idx(short seat) const {
    return EntryOf(m_runData.players, seat).finishIndex;
}

bool CRunData::get_finish_seat(short index, short& seat) const {
    for (short candidate = 0; candidate < get_max_player(); ++candidate) {
        // The lowest matching seat wins, and index 0 finds a seat that is still playing.
        if (get_finish_idx(candidate) != index) continue;
        seat = candidate;
        return true;
    }
    return false;
}

short CRunData::countfinish() const {
    short finished = 0;
    for (short seat = 0; seat < get_max_player(); ++seat) {
        if (get_finish_idx(seat) > 0) ++finished;
    }
    return finished;
}

short CRunData::nextcoop(short seat) const {
    return SeatAhead(seat, get_coop_jump());
}

short CRunData::followseat(short seat) const {
    return SeatAhead(seat, get_follow_jump());
}

short CRunData::get_have_card_group_cnt() const {
    const short teams = get_coop_jump();
    // The jump equals the number of teams only when it divides the players evenly: four players
    // with jump 2 form seats 0 and 2, and 1 and 3.
    if (teams <= 1 || get_max_player() % teams != 0) return get_max_player();

    short playing = 0;
    for (short firstSeat = 0; firstSeat < teams; ++firstSeat) {
        if (TeamHoldsCards(firstSeat)) ++playing;
    }
    return playing;
}

bool CRunData::is_between_seat(short from, short to, short seat) const {
    // A walk from an invalid seat never comes back to it, so the steps are counted.
    short next = from;
    for (int step = 0; step < get_max_player(); ++step) {
        next = nextseat(next);
        // Both ends are excluded. With four players, from 3 to 2 passes 0 and 1.
        if (next == to || next == from) return false;
        if (next == seat) return true;
    }
    return false;
}

void CRunData::ResetBidding(BiddingRecord& step) {
    step = {};
    set_now_player(0);
}

short CRunData::SeatAhead(short seat, short jump) const {
    short ahead = seat;
    for (int step = 0; step < jump; ++step) {
        ahead = nextseat(ahead);
        // A jump of a full round or more ends at the starting seat.
        if (ahead == seat) break;
    }
    return ahead;
}

bool CRunData::TeamHoldsCards(short firstSeat) const {
    short seat = firstSeat;
    // Divides by the jump, so the caller must rule out 0 first.
    for (int member = 0; member < get_max_player() / get_coop_jump(); ++member) {
        if (counthands(seat) > 0) return true;
        seat = nextcoop(seat);
    }
    return false;
}
