// What a game is played for: the base score, the service pay, and the limit of what the players own.
#include <algorithm>

#include "CardRules/Data/CardDataEx.h"
#include "TableServer/Game/GameLogic.h"

namespace {

constexpr int kMille = 1000;

std::int64_t BaseScoreFor(std::int64_t poorest, const GameSettings& rules) {
    switch (rules.baseScoreType) {
        case GameSettings::BaseScoreType::Share: {
            // Keeps the share within 64 bits, as converting a larger double is undefined.
            constexpr double kAboveAnyBase = 1e18;
            const double share = static_cast<double>(poorest) * rules.baseScorePerMille / kMille;
            // 5 per mille of 123456 is 617.28, cut to 617 and then rounded down to 610.
            auto base = static_cast<std::int64_t>(std::min(share, kAboveAnyBase));
            CGameLogic::IntpartNum(base);
            return std::max<std::int64_t>(base, 1);
        }
        case GameSettings::BaseScoreType::Steps: {
            constexpr int kScorePerStep = 10000;
            constexpr int kBasePerStep = 10;
            // A poorest score of 9999 gives 10, and 25000 gives 30.
            return (poorest / kScorePerStep + 1) * kBasePerStep;
        }
        default: {
            const std::int64_t thirdLevel = std::int64_t{rules.juniorScore} * rules.levelPartitionTimes;
            // With juniorScore 1000 and levelPartitionTimes 10, scores up to 999 are level 1, up
            // to 9999 level 2, and from 10000 level 3.
            const std::int64_t level = poorest < rules.juniorScore ? 1 : poorest < thirdLevel ? 2 : 3;
            return level * rules.baseScore;
        }
    }
}

// `amount` × `part` / `whole`, whose product may not fit 64 bits.
std::int64_t Scale(std::int64_t amount, std::int64_t part, std::int64_t whole) {
    return static_cast<std::int64_t>(static_cast<__int128>(amount) * part / whole);
}

}  // namespace

std::int64_t CGameLogic::ScoreAt(short seat) {
    const RefPtr<IUser> user = GetPlayerUser(seat);
    return user ? user->getPlayTypeScore() : 0;
}

void CGameLogic::InitBasePlayTypeScore() {
    if (!GetLpCardData()) return;
    // The cap is applied before the narrowing to 32 bits.
    const auto base = static_cast<std::int32_t>(std::min<std::int64_t>(ChooseBaseScore(), m_rules.baseScoreMax));
    GetTable()->debugString("basescore:%d", base);
    Data().m_nBasePoint = base;
}

// Scores below 1 are passed over: 0, 500 and 300 give 300 as the poorest. If no seat has a score
// of 1 or more, the base is 1 unless it is fixed.
std::int64_t CGameLogic::ChooseBaseScore() {
    if (m_rules.baseScoreType == GameSettings::BaseScoreType::Fixed) return m_rules.baseScore;
    std::optional<std::int64_t> poorest;
    for (short seat = 0; seat < kSeatCount; ++seat) {
        if (const std::int64_t score = ScoreAt(seat); score >= 1) poorest = std::min(score, poorest.value_or(score));
    }
    return poorest ? BaseScoreFor(*poorest, m_rules) : 1;
}

// A large number keeps about the upper half of its digits.
void CGameLogic::IntpartNum(std::int64_t& value) {
    if (value <= 10) return;
    std::int64_t unit = 10;
    // 1234567 gets a unit of 1000 and becomes 1234000, while numbers up to 1000 keep the unit of
    // 10. The loop divides, so that the square of the unit cannot overflow.
    if (value > 1000) {
        while (unit <= (value / 2 - 1) / unit) unit *= 10;
    }
    value -= value % unit;
}

void CGameLogic::CalServicePay(std::int64_t& pay) {
    if (!GetLpCardData()) {
        if (GetTable()) GetTable()->debugString("GetLpCardData() ERROR");
        return;
    }
    const std::int64_t base = Data().m_nBasePoint;
    switch (m_rules.servicePayType) {
        case GameSettings::ServicePayType::Fixed: pay = m_rules.fixedServicePay; break;
        case GameSettings::ServicePayType::Levels: {
            const std::int64_t firstLevel = m_rules.baseScore;
            // Finds the level that BaseScoreFor chose: with a first level of 10, a base of 20
            // costs two fixed fees.
            const std::int64_t level = base == firstLevel ? 1 : base == 2 * firstLevel ? 2 : 3;
            pay = level * m_rules.fixedServicePay;
            break;
        }
        case GameSettings::ServicePayType::Share:
            if (m_rules.servicePayPerMille > 0 && base > m_rules.servicePayStartPoint) {
                pay = base * m_rules.servicePayPerMille / kMille;
            }
            break;
    }
}

// Fees come off first, and what is left bounds each seat. The stakes are fitted to the banker,
// clamped to each farmer, then fitted again. With 100 left to the banker, 40 and 500 to the
// farmers, and 120 due to each, the farmers get 50 and 50, then 40 and 50, and the banker loses
// 90.
void CGameLogic::CalRealWinLost(short banker, const SeatAmounts& amounts, std::int64_t pay, SeatAmounts& real,
                                SeatAmounts& paid) {
    SeatAmounts left{};
    for (short seat = 0; seat < kSeatCount; ++seat) {
        const std::int64_t own = std::max<std::int64_t>(ScoreAt(seat), 0);
        paid[seat] = std::min(pay, own);
        left[seat] = own - paid[seat];
    }

    real = amounts;
    std::int64_t& first = real[(banker + 1) % kSeatCount];
    std::int64_t& second = real[(banker + 2) % kSeatCount];
    const auto fitToBanker = [&](std::int64_t stake) {
        // What is left is never negative, so a stake that gets past this is above zero and can be
        // divided by.
        if (stake <= left[banker]) return;
        first = Scale(first, left[banker], stake);
        second = Scale(second, left[banker], stake);
    };

    fitToBanker(std::abs(amounts[banker]));
    for (short seat = 0; seat < kSeatCount; ++seat) real[seat] = std::clamp(real[seat], -left[seat], left[seat]);
    // A task or a fortune lets the farmers win more than the banker had at stake, and the banker pays it all.
    fitToBanker(first + second);
    // Rebuilt from the farmers' amounts, so that the three sum to zero before fees.
    real[banker] = -(first + second);
}
