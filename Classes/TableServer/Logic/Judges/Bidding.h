// The three biddings keep the same facts in the run data under three sets of names. This is one view of any of them.
#pragma once

#include "CardRules/Data/RunData.h"
#include "TableServer/Logic/GameTerms.h"

class Bidding {
public:
    // `step` is kStepCallPoint, kStepCallBanker or kStepRobBanker.
    Bidding(CRunData& data, GameStepId step);

    // Forgets the last bidding of this kind and gives `firstSeat` the turn.
    void Open(short firstSeat);
    // A "no" stands as the highest answer only until anything else has been said.
    void Record(short seat, int answer);

    short FirstSeat() const;
    int HighestAnswer() const;
    short HighestSeat() const;
    int AnswerOf(short seat) const;
    bool HasAnyAnswer() const;
    bool EveryoneSaidNo() const;

private:
    struct Accessors;
    static const Accessors& AccessorsOf(GameStepId step);

    CRunData& m_data;
    const Accessors& m_of;
};
