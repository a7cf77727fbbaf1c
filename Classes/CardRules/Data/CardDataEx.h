// The third data level of a table, Dou Di Zhu: the multiples and bonuses that the table logic keeps for the score.
#pragma once

#include <array>
#include <cstdint>

#include "CardRules/Data/RunData.h"

class CCardDataEx : public CRunData {
public:
    static constexpr int kSeats = 3;

    std::int32_t m_nBasePoint = 0;
    short m_nPointMult = 1;
    // After how many biddings without a call the first bidder is made banker, and how many there have been.
    short m_nNotCallLimit = 1;
    short m_nNotCallCount = 0;

    short m_nBaseMult = 1;
    short m_nBombMult = 1;
    short m_nRobMult = 1;
    short m_nOpenMult = 1;
    short m_nSpringMult = 1;
    short m_nAntiSpringMult = 1;

    // The bonus for special base cards.
    short m_nSpecBaseType = 0;
    short m_nSpecBaseMult = 1;
    short m_bSpecBase = 1;

    // The task: a CardTypeId to play. The chances here and below are per mille.
    short m_nTaskProp = 1000;
    short m_nTaskCount = 0;
    short m_nTaskType = 0;
    bool m_bTaskFinish = false;
    short m_nTaskFinishSeat = -1;

    // The big and the small fortune.
    short m_nBigFortProp = 300;
    short m_nBigFortCount = 0;
    bool m_bBigFort = false;
    bool m_bBigFortShown = false;
    short m_nBigFortCards = 0;
    short m_nSmallFortProp = 300;
    short m_nSmallFortCount = 0;
    bool m_bSmallFort = false;
    bool m_bSmallFortShown = false;
    short m_nSmallFortCards = 0;
    short m_nSmallFortSeat = 0;

    std::array<std::int32_t, kSeats> m_nBombCount{};
    std::array<std::int32_t, kSeats> m_bCallPoint{};
    std::int32_t m_nKillingBombMaxNum = 0;
    bool m_bKillingBomb = false;
    std::array<bool, kSeats> m_bBombAward{};
    bool m_bKillingKing = false;
    std::int32_t m_nFeiGuaMaxNum = 0;
    std::int32_t m_nCallPointCount = 0;
};
