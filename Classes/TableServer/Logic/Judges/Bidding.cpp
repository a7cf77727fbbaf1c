/*
 * Runs any of the three biddings through a table of member pointers into CRunData, chosen once by
 * step in the constructor. The object holds no bidding state itself, so several views of one step
 * agree and may be made on the spot. Open has to come before the first Record of a round, since it
 * clears the old answers.
 */
#include "TableServer/Logic/Judges/Bidding.h"

// The types come from the call-point set, so the other two sets must have the same signatures to
// fit the table.
struct Bidding::Accessors {
    decltype(&CRunData::reset_call_point) reset;
    decltype(&CRunData::set_cp_first_seat) setFirstSeat;
    decltype(&CRunData::get_cp_first_seat) firstSeat;
    decltype(&CRunData::set_cp_max_power) setHighestAnswer;
    decltype(&CRunData::get_cp_max_power) highestAnswer;
    decltype(&CRunData::set_cp_max_seat) setHighestSeat;
    decltype(&CRunData::get_cp_max_seat) highestSeat;
    decltype(&CRunData::set_call_point) setAnswer;
    decltype(&CRunData::get_call_point) answer;
};

const Bidding::Accessors& Bidding::AccessorsOf(GameStepId step) {
    using D = CRunData;
    static constexpr Accessors kByStep[] = {
        {&D::reset_call_point, &D::set_cp_first_seat, &D::get_cp_first_seat, &D::set_cp_max_power, &D::get_cp_max_power,
         &D::set_cp_max_seat, &D::get_cp_max_seat, &D::set_call_point, &D::get_call_point},
        {&D::reset_call_banker, &D::set_cb_first_seat, &D::get_cb_first_seat, &D::set_cb_max_power,
         &D::get_cb_max_power, &D::set_cb_max_seat, &D::get_cb_max_seat, &D::set_call_banker, &D::get_call_banker},
        {&D::reset_rob_banker, &D::set_rb_first_seat, &D::get_rb_first_seat, &D::set_rb_max_power, &D::get_rb_max_power,
         &D::set_rb_max_seat, &D::get_rb_max_seat, &D::set_rob_banker, &D::get_rob_banker},
    };
    // Rows follow the step numbers: 3, 4 and 5 become 0, 1 and 2. There is no range check, so
    // another step would read outside the table.
    return kByStep[step - kStepCallPoint];
}

Bidding::Bidding(CRunData& data, GameStepId step) : m_data(data), m_of(AccessorsOf(step)) {}

void Bidding::Open(short firstSeat) {
    (m_data.*m_of.reset)();
    (m_data.*m_of.setFirstSeat)(firstSeat);
    m_data.set_now_player(firstSeat);
}

void Bidding::Record(short seat, int answer) {
    // After no, yes, no the yes still stands with its seat. Answers other than no are not
    // compared: the latest one wins, so callers must admit only bids that may top the last.
    if (answer != kBidNo || HighestAnswer() == kBidNone) {
        (m_data.*m_of.setHighestAnswer)(answer);
        (m_data.*m_of.setHighestSeat)(seat);
    }
    (m_data.*m_of.setAnswer)(seat, answer);
}

short Bidding::FirstSeat() const {
    return (m_data.*m_of.firstSeat)();
}

int Bidding::HighestAnswer() const {
    return (m_data.*m_of.highestAnswer)();
}

short Bidding::HighestSeat() const {
    return (m_data.*m_of.highestSeat)();
}

int Bidding::AnswerOf(short seat) const {
    return (m_data.*m_of.answer)(seat);
}

bool Bidding::HasAnyAnswer() const {
    return HighestAnswer() != kBidNone;
}

bool Bidding::EveryoneSaidNo() const {
    for (short seat = 0; seat < m_data.get_max_player(); ++seat) {
        // A seat not yet asked holds kBidNone, so this stays false until the last seat has
        // refused.
        if (AnswerOf(seat) != kBidNo) return false;
    }
    return true;
}
