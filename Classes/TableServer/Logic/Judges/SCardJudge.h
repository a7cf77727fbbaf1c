// The referee of one table at the card level: it owns the card data and the rule, shuffles, deals, hands out the right
// to act and applies plays. It sends nothing; the card logic tells the seats what it decided.
#pragma once

#include "CardRules/Card.h"

class CCardData;
class CCardRule;

// Why a judge refused an answer or a play. A refusal changes nothing.
enum JudgeResult : int {
    kJudgeAccepted = 0,
    kJudgeNotCreated = 1,
    kJudgeBadArgument = 2,
    kJudgeWrongStep = 5,
    kJudgeOutOfTurn = 6,
    kJudgeLeaderMustPlay = 7,
    kJudgeCardsNotHeld = 8,
    kJudgeNoCombination = 9,
    kJudgeDoesNotBeat = 11,
    kJudgeNoPower = 12,
};

class CSCardJudge {
public:
    static constexpr short kSeatsWithoutData = 4;

    // Always the Dou Di Zhu judge, with its card data and rule made.
    static CSCardJudge* create_card_judge();
    static void release_card_judge(CSCardJudge* judge);

    CSCardJudge() = default;
    CSCardJudge(const CSCardJudge&) = delete;
    CSCardJudge& operator=(const CSCardJudge&) = delete;
    virtual ~CSCardJudge();

    virtual void oncreate();
    virtual void set_max_player(short count);
    virtual short get_max_player();

    virtual bool can_act_power(short seat, int bits);
    virtual bool make_act_power();
    virtual bool make_play_card_power();

    // A "ju" is a series of games among the same players, a "pan" one game of it.
    virtual void resetju();
    virtual void resetpan();
    virtual void initpan();

    virtual void mixcard();
    virtual void startgame();
    virtual void initfirst() {}
    virtual void takefirst();
    virtual void initopens() {}
    virtual void initjokers() {}
    virtual void endgame();
    virtual void addbase();

    virtual bool start_play_card();
    virtual JudgeResult play(short seat, const CardList& cards);
    virtual JudgeResult canout(short seat, const CardList& cards);
    virtual bool can_stop_play_card();
    virtual bool can_end_game();

    // The stages of a play: test it, take the cards, move the turn on.
    virtual JudgeResult play1(short seat, const CardList& cards);
    virtual JudgeResult play2(short seat, const CardList& cards);
    virtual JudgeResult play3(short seat, const CardList& cards);

    virtual CCardData* getcd() { return m_data; }
    virtual CCardRule* getcr() { return m_rule; }

    bool check() const { return m_data && m_rule; }
    bool checkseat(short seat);

protected:
    // Only the seat to act holds a power.
    void GivePower(int bits);
    short CountSeatsWithCards();

private:
    void DealSpecifiedCards(short seat);

    CCardData* m_data = nullptr;
    CCardRule* m_rule = nullptr;
};
