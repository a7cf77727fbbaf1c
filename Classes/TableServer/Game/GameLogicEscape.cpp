// What it costs to leave a running game.
#include <algorithm>

#include "CardRules/Data/CardDataEx.h"
#include "Platform/Text.h"
#include "TableServer/Game/GameLogic.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

namespace {

bool SomeoneAnswered(const CCardDataEx& data) {
    for (short seat = 0; seat < kSeatCount; ++seat) {
        if (data.get_call_point(seat) != kBidNone || data.get_call_banker(seat) != kBidNone) return true;
    }
    return false;
}

}  // namespace

// With trust on and someone still playing, the leaver is recorded as escaped with an empty tally,
// and the game is not ended here. Otherwise it ends for the whole table. The tallies are built
// before EndGame and Reset, since they read the card data and snapshots of this game.
void CGameLogic::OnExitForc(RefPtr<IUser> user) {
    if (!user || !Cards().checkseat(user->getSeat())) return;
    if (IsSysTrust() && GetPlayerCountByPlayState(PLAYER_STATE_PLAYING) > 0) {
        const TALLY empty;
        EscapePlayer(user, &empty);
    } else {
        const std::vector<TALLY> tallies = EscapeTallies(SettleEscape(*user.get()));
        EndGame(tallies.data(), static_cast<int>(tallies.size()));
        Reset();
    }
    CSCardLogicSwitch::OnExitForc(user);
}

// Without a limit the leaver alone pays: escapeTimes 2, a multiple of 3 and a base of 10 give -6
// units and -60. Under a limit the units still serve the doubled scoring, but the loss comes from
// EscapeMultiple.
CGameLogic::Settlement CGameLogic::SettleEscape(const IUser& escaper) {
    const short seat = escaper.getSeat();
    const std::int64_t base = Data().m_nBasePoint;
    Settlement settlement;
    settlement.units[seat] = -std::int64_t{m_rules.escapeTimes} * Cards().CalAllMult();
    if (!ScoresAreLimited()) {
        settlement.real[seat] = settlement.units[seat] * base;
        return settlement;
    }

    // Under a limit the others share what the escaper loses, and nobody wins or loses more than the fee leaves them.
    std::int64_t pay = 0;
    CalServicePay(pay);
    settlement.paid.fill(pay);
    // A score of 100 with a fee of 10 caps an amount of 150 at 90; a score below the fee gives 0.
    const auto limit = [pay](std::int64_t amount, std::int64_t score) {
        return std::max<std::int64_t>(std::min(amount, score - pay), 0);
    };
    const std::int64_t loss = limit(base * EscapeMultiple(seat), escaper.getPlayTypeScore());
    const short next = Data().nextseat(seat);
    const short last = Data().nextseat(next);
    // An odd loss gives its extra point to the next seat: 25 becomes 13 and 12. If that seat can
    // take just 8, the leaver loses 20.
    settlement.real[next] = limit(loss - loss / 2, ScoreAt(next));
    settlement.real[last] = limit(loss / 2, ScoreAt(last));
    settlement.real[seat] = -(settlement.real[next] + settlement.real[last]);
    return settlement;
}

std::int64_t CGameLogic::EscapeMultiple(short seat) {
    constexpr int kBeforeAnyBid = 4;
    const CCardDataEx& data = Data();
    const GameStepId step = Cards().CurrentStep();
    const std::int64_t multiple = Cards().CalAllMult();
    if ((step == kStepCallPoint || step == kStepCallBanker) && multiple < 2 && !SomeoneAnswered(data)) {
        return kBeforeAnyBid;
    }
    // Until the calling is over, the table's banker is still the last game's.
    const bool isBanker = step >= kStepRobBanker && seat == data.getbanker();
    // Doubled once at most: a banker at multiple 6 pays for 12 even if m_nOpenMult is 2 as well.
    return isBanker || data.m_nOpenMult == 2 ? 2 * multiple : multiple;
}

std::vector<TALLY> CGameLogic::EscapeTallies(const Settlement& settlement) {
    std::vector<TALLY> tallies;
    for (short seat = 0; seat < kSeatCount; ++seat) {
        const CLogicPlayer* player = GetLogicPlayer(seat);
        if (!player) continue;
        // Only the leaver can have a negative amount, so the others come out as winners or draws.
        TALLY& tally = tallies.emplace_back(MakeTally(*player, settlement, TALLY::kEscaped));
        if (!ScoresAreLimited()) continue;
        const long long score = player->getPlayTypeScore();
        const long long net = tally.scoreChange - tally.servicePay;
        SetDetail(tally, platform::Format("%lld|%lld|%d,%d|%s|%s", score, net, Data().m_nBasePoint,
                                          Cards().CalAllMult(), "逃跑", player->getIPName()));
    }
    return tallies;
}
