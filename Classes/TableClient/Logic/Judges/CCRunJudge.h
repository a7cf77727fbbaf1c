// The client's judge at the run level: combinations, powers and passes.
#pragma once

#include "CardRules/Data/RunData.h"
#include "CardRules/Rules/RunRule.h"
#include "TableClient/Logic/Judges/CCCardJudge.h"

class CCRunJudge : public CCCardJudge {
public:
    using CCCardJudge::canout;
    using CCCardJudge::play;
    using CCCardJudge::play2;
    using CCCardJudge::play3;

    Verdict judgeplay(short seat) const override;
    void resetju() override;
    void resetpan() override;
    void addbase(bool visible) override { GiveBase(getrd()->getbanker(), visible); }

    virtual CRunData* getrd() const { return static_cast<CRunData*>(getcd()); }
    virtual CRunRule* getrr() const { return static_cast<CRunRule*>(getcr()); }

    virtual Verdict judgecancel(short seat) const;
    virtual Verdict cancel(short seat);
    virtual Verdict play(short seat, const TCARDCOMB& comb);

    // Whether the seat may play this now. The other two find the best reading of some cards, or all that may be played.
    virtual Verdict canout(short seat, const TCARDCOMB& comb);
    virtual Verdict canout(short seat, const CardList& cards, TCARDCOMB& reading);
    virtual Verdict canout(short seat, const CardList& cards, CombList& readings);

    // The three stages of a play and of a pass: the check, the seat's own cards, the turn.
    virtual Verdict play1(short seat, const TCARDCOMB& comb) { return canout(seat, comb); }
    virtual Verdict play2(short seat, const TCARDCOMB& comb);
    virtual Verdict play3(short seat, const TCARDCOMB& comb);
    virtual Verdict cancel1(short seat) { return judgecancel(seat); }
    virtual Verdict cancel2(short seat);
    virtual Verdict cancel3(short seat);

    // What is to be beaten; empty for a lead.
    TCARDCOMB PreviousPlay() const;

private:
    Verdict JudgePower(short seat, int bit) const;
    void GiveTurn(short seat);
    void ClearLastPlay(short seat);
};
