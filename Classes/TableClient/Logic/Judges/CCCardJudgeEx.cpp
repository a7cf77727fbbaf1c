/*
 * Extends the run judge for Dou Di Zhu by setting the multiples back at the start of a game and by
 * refusing bombs to a seat that has used up its allowance.
 */
#include "TableClient/Logic/Judges/CCCardJudgeEx.h"

CCCardJudge* CCCardJudge::create_card_judge() {
    auto* judge = new CCCardJudgeEx;
    judge->oncreate();
    return judge;
}

void CCCardJudgeEx::resetpan() {
    if (!check()) return;
    CCardDataEx& data = *getdata();
    data.m_nPointMult = data.m_nBaseMult = data.m_nBombMult = data.m_nRobMult = data.m_nOpenMult = 1;
    data.m_nSpringMult = data.m_nAntiSpringMult = data.m_nSpecBaseMult = 1;
    data.m_nCallPointCount = 0;
    CCRunJudge::resetpan();
}

Verdict CCCardJudgeEx::canout(short seat, const TCARDCOMB& comb) {
    const Verdict verdict = CCRunJudge::canout(seat, comb);
    // A negative seat was already refused above, so this bound completes the range for the
    // per-seat lookups. TooLow goes on, so a low bomb over the limit is reported as NoPower.
    if ((verdict != Verdict::Allowed && verdict != Verdict::TooLow) || seat >= CCardDataEx::kSeats) return verdict;

    const CardTypeId type = comb.type.id;
    const bool isBomb = (type >= cardtype::kBomb && type <= cardtype::kEightOfAKind) || type == kKingBombType;
    const CCardDataEx& data = *getdata();
    // With a maximum of 2, a seat whose m_bCallPoint is set is refused once its count reaches 2.
    const bool outOfBombs = data.m_bCallPoint[seat] && data.m_nBombCount[seat] >= data.m_nKillingBombMaxNum;
    return isBomb && outOfBombs ? Verdict::NoPower : verdict;
}
