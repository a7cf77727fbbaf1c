// The client's judge for Dou Di Zhu: the multiples, and the limit on a seat's bombs.
#pragma once

#include "CardRules/Data/CardDataEx.h"
#include "CardRules/Rules/CardRuleEx.h"
#include "TableClient/Logic/Judges/CCRunJudge.h"

// The rocket as some servers number it. Our own rule table has no such type.
inline constexpr CardTypeId kKingBombType = 102;

class CCCardJudgeEx : public CCRunJudge {
public:
    using CCRunJudge::canout;

    void resetpan() override;
    Verdict canout(short seat, const TCARDCOMB& comb) override;

    CCardDataEx* getdata() const { return static_cast<CCardDataEx*>(getcd()); }
    CCardRuleEx* getrule() const { return static_cast<CCardRuleEx*>(getcr()); }
};
