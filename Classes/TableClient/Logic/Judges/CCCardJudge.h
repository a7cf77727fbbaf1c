// The client's judge at the card level. It owns the table's card data and rule, and is the one place where a play, the
// base cards and the start and end of a game change that data. The server decides; this only keeps up with it.
#pragma once

#include <memory>

#include "CardRules/Data/CardData.h"
#include "CardRules/Rules/CardRule.h"

enum class Verdict {
    Allowed = 0,
    NoData = 1,
    BadSeatOrNoCards = 2,
    WrongStep = 5,
    TooFewCards = 8,
    NoCombination = 9,
    TooLow = 11,
    NoPower = 12,
};

class CCCardJudge {
public:
    // Makes the Dou Di Zhu judge, ready for use.
    static CCCardJudge* create_card_judge();
    static void release_card_judge(CCCardJudge* judge) { delete judge; }

    virtual ~CCCardJudge() = default;
    virtual void oncreate();
    virtual void set_max_player(short players);
    virtual short get_max_player() const;

    virtual Verdict canout(short, const CardList&) { return Verdict::Allowed; }
    // Whether the seat has any of the power bits.
    virtual bool can_act_power(short seat, int bits) const;
    virtual Verdict judgeplay(short seat) const;

    // A "pan" is one game, a "ju" the series of games at this table.
    virtual void resetju();
    virtual void resetpan();
    virtual void initpan();
    virtual void startgame();
    virtual void endgame();

    // In a closed hand the base cards are card backs.
    virtual void addbase(bool visible) { GiveBase(m_lpCardData->get_base_owner(), visible); }
    // Takes the cards from the hand (play2) and passes the turn on (play3).
    virtual Verdict play(short seat, const CardList& cards);
    virtual void sorthands(short seat, short mode);
    virtual Verdict play2(short seat, const CardList& cards);
    virtual Verdict play3(short seat, const CardList& cards);

    virtual CCardData* getcd() const { return m_lpCardData.get(); }
    virtual CCardRule* getcr() const { return m_lpCardRule.get(); }

    bool check() const { return m_lpCardData && m_lpCardRule; }
    bool checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }

protected:
    void GiveBase(short seat, bool visible);

private:
    std::unique_ptr<CCardData, void (*)(CCardData*)> m_lpCardData{nullptr, CCardData::release_card_data};
    std::unique_ptr<CCardRule, void (*)(CCardRule*)> m_lpCardRule{nullptr, CCardRule::release_card_rule};
};
