// The second data level of a table: the bidding, each seat's last play as a combination, passes and the order of
// going out.
#pragma once

#include <map>

#include "CardRules/CardRecords.h"
#include "CardRules/Data/CardData.h"

struct TRUNPLAYER {
    // The seat passed in this turn.
    bool cancel = false;
    // Its place in the order of going out; 0 while it still plays.
    short finishIndex = 0;
    TCARDCOMB outs;

    void reset() { *this = {}; }
};

// One of the three bidding steps. Answers are power bits.
struct BiddingRecord {
    short firstSeat = 0;
    int maxPower = 0;
    short maxSeat = 0;
    std::map<short, int> answers;

    // 0 until the seat has answered.
    int AnswerOf(short seat) const;
};

// The state of a CRunData.
struct CLRD {
    bool canOpenCard = false;
    short followJump = 0;
    short coopJump = 0;
    short previousWinner = 0;
    short baseMult = 1;
    std::map<short, TRUNPLAYER> players;
    BiddingRecord callPoint;
    BiddingRecord callBanker;
    BiddingRecord robBanker;
    bool justStart = false;

    // Keeps the seats.
    void reset();
};

class CRunData : public CCardData {
public:
    using CCardData::getouts;
    using CCardData::setouts;

    void resetplayer(short seat) override;
    void clearouts(short seat) override;
    bool check() const override { return true; }

    virtual void set_can_open_card(bool can) { m_runData.canOpenCard = can; }
    virtual bool can_open_card() const { return m_runData.canOpenCard; }
    // For team variants: how many seats ahead the follower and the partner sit; 0 for none.
    virtual void set_follow_jump(short seats) { m_runData.followJump = seats; }
    virtual short get_follow_jump() const { return m_runData.followJump; }
    virtual void set_coop_jump(short seats) { m_runData.coopJump = seats; }
    virtual short get_coop_jump() const { return m_runData.coopJump; }

    virtual void setouts(short seat, const TCARDCOMB& comb);
    virtual bool getouts(short seat, TCARDCOMB& comb) const;
    virtual void setcancel(short seat, bool passed);
    virtual bool getcancel(short seat) const;
    virtual void set_finish_idx(short seat, short index);
    virtual short get_finish_idx(short seat) const;
    virtual bool get_finish_seat(short index, short& seat) const;
    virtual short countfinish() const;
    virtual void set_pre_winner(short seat) { m_runData.previousWinner = seat; }
    virtual short get_pre_winner() const { return m_runData.previousWinner; }
    virtual void set_base_mult(short mult) { m_runData.baseMult = mult; }
    virtual short get_base_mult() const { return m_runData.baseMult; }

    virtual short nextcoop(short seat) const;
    virtual short followseat(short seat) const;
    // How many teams still hold cards; without teams, the number of players.
    virtual short get_have_card_group_cnt() const;
    // Whether the turn passes `seat` on its way from `from` to `to`.
    virtual bool is_between_seat(short from, short to, short seat) const;

    // Calling points. Resetting a bidding step also gives the turn to seat 0.
    virtual void reset_call_point() { ResetBidding(m_runData.callPoint); }
    virtual void set_cp_first_seat(short seat) { m_runData.callPoint.firstSeat = seat; }
    virtual short get_cp_first_seat() const { return m_runData.callPoint.firstSeat; }
    virtual void set_cp_max_power(int power) { m_runData.callPoint.maxPower = power; }
    virtual int get_cp_max_power() const { return m_runData.callPoint.maxPower; }
    virtual void set_cp_max_seat(short seat) { m_runData.callPoint.maxSeat = seat; }
    virtual short get_cp_max_seat() const { return m_runData.callPoint.maxSeat; }
    virtual void clear_call_points() { m_runData.callPoint.answers.clear(); }
    virtual void set_call_point(short seat, int answer) { m_runData.callPoint.answers[seat] = answer; }
    virtual int get_call_point(short seat) const { return m_runData.callPoint.AnswerOf(seat); }

    // Calling the banker.
    virtual void reset_call_banker() { ResetBidding(m_runData.callBanker); }
    virtual void set_cb_first_seat(short seat) { m_runData.callBanker.firstSeat = seat; }
    virtual short get_cb_first_seat() const { return m_runData.callBanker.firstSeat; }
    virtual void set_cb_max_power(int power) { m_runData.callBanker.maxPower = power; }
    virtual int get_cb_max_power() const { return m_runData.callBanker.maxPower; }
    virtual void set_cb_max_seat(short seat) { m_runData.callBanker.maxSeat = seat; }
    virtual short get_cb_max_seat() const { return m_runData.callBanker.maxSeat; }
    virtual void clear_call_bankers() { m_runData.callBanker.answers.clear(); }
    virtual void set_call_banker(short seat, int answer) { m_runData.callBanker.answers[seat] = answer; }
    virtual int get_call_banker(short seat) const { return m_runData.callBanker.AnswerOf(seat); }

    // Robbing the banker.
    virtual void reset_rob_banker() { ResetBidding(m_runData.robBanker); }
    virtual void set_rb_first_seat(short seat) { m_runData.robBanker.firstSeat = seat; }
    virtual short get_rb_first_seat() const { return m_runData.robBanker.firstSeat; }
    virtual void set_rb_max_power(int power) { m_runData.robBanker.maxPower = power; }
    virtual int get_rb_max_power() const { return m_runData.robBanker.maxPower; }
    virtual void set_rb_max_seat(short seat) { m_runData.robBanker.maxSeat = seat; }
    virtual short get_rb_max_seat() const { return m_runData.robBanker.maxSeat; }
    virtual void clear_rob_bankers() { m_runData.robBanker.answers.clear(); }
    virtual void set_rob_banker(short seat, int answer) { m_runData.robBanker.answers[seat] = answer; }
    virtual int get_rob_banker(short seat) const { return m_runData.robBanker.AnswerOf(seat); }

    virtual void set_just_start(bool justStarted) { m_runData.justStart = justStarted; }
    virtual bool get_just_start() const { return m_runData.justStart; }

    CLRD* getrd() { return &m_runData; }
    // Resets this level only.
    void reset() { m_runData.reset(); }

private:
    void ResetBidding(BiddingRecord& step);
    short SeatAhead(short seat, short jump) const;
    bool TeamHoldsCards(short firstSeat) const;

    CLRD m_runData;
};
