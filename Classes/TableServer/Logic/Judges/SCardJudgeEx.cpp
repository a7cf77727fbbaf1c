/*
 * Makes and destroys the table's judge, puts its card data back to a neutral state, and draws by
 * lot what a deal carries besides its cards: a task and a big or small fortune. The three draws
 * share Draw, which weighs a chance in thousandths against a count kept for the whole series.
 * resetju clears those counts, resetpan clears the results of one deal, and initpan draws new ones
 * after the run judge's own preparation.
 */
#include "TableServer/Logic/Judges/SCardJudgeEx.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "CardRules/Data/CardDataEx.h"

namespace {

constexpr int kMille = 1000;

// Anything but a single or a pair.
constexpr std::array kTaskTypes{cardtype::kThree,          cardtype::kThreeWithOne, cardtype::kFourWithTwo,
                                cardtype::kStraight,       cardtype::kPairSequence, cardtype::kThreeSequence,
                                cardtype::kPlaneWithWings, cardtype::kBomb,         cardtype::kRocket};

// A fortune is announced once some player has played this many cards.
short DrawCardsToReveal() {
    constexpr int kMostCards = 17;
    return static_cast<short>(lrand48() % kMostCards + 1);
}

}  // namespace

CSCardJudge* CSCardJudge::create_card_judge() {
    CSCardJudge* judge = new CSCardJudgeEx;
    // oncreate is virtual and has to wait for the finished object, as a call from a base
    // constructor would not reach the overrides.
    judge->oncreate();
    return judge;
}

void CSCardJudge::release_card_judge(CSCardJudge* judge) {
    delete judge;
}

CCardDataEx* CSCardJudgeEx::getdata() {
    return static_cast<CCardDataEx*>(getrd());
}

void CSCardJudgeEx::resetju() {
    CCardDataEx& data = *getdata();
    data.m_nTaskCount = data.m_nBigFortCount = data.m_nSmallFortCount = 0;
    CSRunJudge::resetju();
}

void CSCardJudgeEx::resetpan() {
    CCardDataEx& data = *getdata();
    data.m_nPointMult = data.m_nBaseMult = data.m_nBombMult = data.m_nRobMult = data.m_nOpenMult = 1;
    data.m_nSpringMult = data.m_nAntiSpringMult = data.m_nSpecBaseMult = 1;
    data.m_nSpecBaseType = kSpecBaseNone;

    data.m_nTaskType = cardtype::kNone;
    data.m_bTaskFinish = false;
    data.m_nTaskFinishSeat = -1;
    data.m_bBigFort = data.m_bBigFortShown = data.m_bSmallFort = data.m_bSmallFortShown = false;

    std::ranges::fill(data.m_nBombCount, 0);
    std::ranges::fill(data.m_bCallPoint, 0);
    std::ranges::fill(data.m_bBombAward, false);
    data.m_nCallPointCount = 0;
    CSRunJudge::resetpan();
}

void CSCardJudgeEx::initpan() {
    CSRunJudge::initpan();
    DrawTask();
    DrawFortune();
}

// A lucky streak is cut short: a series never runs further ahead of the chance than by the draw at hand.
bool CSCardJudgeEx::Draw(short perMille, short& timesDrawn) {
    // With perMille 100 and one earlier draw, 1 * 1000 > getpan() * 100 bars another until
    // getpan() reaches 10, however the roll falls. A perMille of 0 never succeeds, since no roll
    // is below 0.
    if (lrand48() % kMille >= perMille || timesDrawn * kMille > getdata()->getpan() * perMille) return false;
    ++timesDrawn;
    return true;
}

void CSCardJudgeEx::DrawTask() {
    CCardDataEx& data = *getdata();
    data.m_nTaskType = static_cast<short>(
        Draw(data.m_nTaskProp, data.m_nTaskCount) ? kTaskTypes[lrand48() % kTaskTypes.size()] : cardtype::kNone);
}

void CSCardJudgeEx::DrawFortune() {
    CCardDataEx& data = *getdata();
    data.m_bBigFort = Draw(data.m_nBigFortProp, data.m_nBigFortCount);
    if (data.m_bBigFort) {
        data.m_nBigFortCards = DrawCardsToReveal();
        // The two fortunes exclude each other. This return leaves m_bSmallFort as resetpan set it,
        // so the reset has to come before initpan.
        return;
    }
    data.m_bSmallFort = Draw(data.m_nSmallFortProp, data.m_nSmallFortCount);
    if (!data.m_bSmallFort) return;
    data.m_nSmallFortCards = DrawCardsToReveal();
    data.m_nSmallFortSeat = static_cast<short>(lrand48() % get_max_player());
}
