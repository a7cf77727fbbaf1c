// The result of a game that was played to its end.
#include "CardRules/Data/CardDataEx.h"
#include "Platform/Text.h"
#include "TableServer/Game/GameLogic.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

namespace {

// The first seat with an empty hand wins; the answer is seat 0 if no hand is empty.
short FindWinner(const CCardDataEx& data) {
    for (short seat = 0; seat < kSeatCount; ++seat) {
        if (data.counthands(seat) == 0) return seat;
    }
    return 0;
}

// The seat number counts only while the flag is set.
bool HasSmallFortune(const CCardDataEx& data, short seat) {
    return data.m_bSmallFort && data.m_nSmallFortSeat == seat;
}

// FinishTask sets both values, so ask after CountUnits has run.
bool FinishedTask(const CCardDataEx& data, short seat) {
    return data.m_bTaskFinish && data.m_nTaskFinishSeat == seat;
}

// The commas stay when a text is empty, so a finished task alone gives ",,完成".
std::string FortuneText(const CCardDataEx& data, short seat) {
    return platform::Format("%s,%s,%s", data.m_bBigFort ? "大福星" : "", HasSmallFortune(data, seat) ? "小福星" : "",
                            FinishedTask(data, seat) ? "完成" : "");
}

}  // namespace

// The order matters. AwardSpring raises the multiple that CountUnits reads, and CountUnits marks
// the finished task that SendResult and the tallies report.
int CGameLogic::OnWinLostResult() {
    const short winner = FindWinner(Data());
    AwardSpring(winner);
    Data().set_pre_winner(winner);
    const Settlement settlement = Settle(CountUnits(winner));
    SendResult(settlement);

    // A player who left while the result went out has ended the game, as an escape.
    if (!IsGameRunning()) return 1;
    const std::vector<TALLY> tallies = ResultTallies(settlement);
    EndGame(tallies.data(), static_cast<int>(tallies.size()));
    return 1;
}

// A spring is a win in which the other side never played, not counting the banker's first lead.
void CGameLogic::AwardSpring(short winner) {
    const CCardDataEx& data = Data();
    const short banker = data.getbanker();
    if (winner != banker) {
        // The banker's first lead counts as one play, so 1 means that nothing followed it.
        if (data.get_out_num(banker) == 1) Cards().DoubleMult(msgMultData::kAntiSpring);
        return;
    }
    const short farmer = data.nextseat(banker);
    if (data.get_out_num(farmer) == 0 && data.get_out_num(data.nextseat(farmer)) == 0) {
        Cards().DoubleMult(msgMultData::kSpring);
    }
}

// Compares the type of the winner's last play with the task's. A match marks the task and has that
// sent, so call this once per result; the doubling is left to the caller.
bool CGameLogic::FinishTask(short winner) {
    CCardDataEx& data = Data();
    TCARDCOMB lastPlay;
    data.getouts(winner, lastPlay);
    if (data.m_nTaskType == cardtype::kNone || lastPlay.type.id != data.m_nTaskType) return false;
    data.m_bTaskFinish = true;
    data.m_nTaskFinishSeat = winner;
    Cards().SendTaskFinish(nullptr);
    return true;
}

// Tasks and fortunes are gifts of the house: what they add is taken from no other seat.
CGameLogic::SeatAmounts CGameLogic::CountUnits(short winner) {
    const CCardDataEx& data = Data();
    const short banker = data.getbanker();
    // With a multiple of 6 and a winning banker, the farmers get -6 each and the banker 12.
    const std::int64_t farmerUnits = std::int64_t{winner == banker ? -1 : 1} * Cards().CalAllMult();
    SeatAmounts units;
    units.fill(farmerUnits);
    units[banker] = -2 * farmerUnits;

    if (FinishTask(winner)) units[winner] *= 2;
    for (short seat = 0; seat < kSeatCount; ++seat) {
        // A fortune doubles a gain and wipes out a loss: 6 becomes 12, and -6 becomes 0. Big and
        // small together still double once, but on top of a finished task: 6, 12, 24.
        if (data.m_bBigFort || HasSmallFortune(data, seat)) units[seat] = std::max<std::int64_t>(2 * units[seat], 0);
    }
    return units;
}

// Units times the base score are the real amounts when nothing limits them, and no fee is taken
// then. Under a limit CalRealWinLost fills in both real and paid.
CGameLogic::Settlement CGameLogic::Settle(const SeatAmounts& units) {
    SeatAmounts amounts = units;
    for (std::int64_t& amount : amounts) amount *= Data().m_nBasePoint;

    Settlement settlement{units, amounts};
    if (ScoresAreLimited()) {
        std::int64_t pay = 0;
        CalServicePay(pay);
        CalRealWinLost(Data().getbanker(), amounts, pay, settlement.real, settlement.paid);
    }
    return settlement;
}

void CGameLogic::SendResult(const Settlement& settlement) {
    const CCardDataEx& data = Data();
    msgResult result;
    for (short seat = 0; seat < kSeatCount; ++seat) {
        // Players see the net: 120 won with a fee of 5 shows as 115.
        result.scores[seat] = settlement.real[seat] - settlement.paid[seat];
        result.task[seat] = FinishedTask(data, seat) ? msgResult::kTaskFinished : 0;
        result.smallFortune[seat] = HasSmallFortune(data, seat);
    }
    // Without a stage for calling points or robbing, its multiple keeps the message's default.
    if (Cards().can_call_point()) result.callPoint = data.m_nPointMult;
    if (Cards().can_rob_banker()) result.rob = data.m_nRobMult;
    result.bomb = data.m_nBombMult;
    result.open = data.m_nOpenMult;
    result.spring = data.m_nSpringMult;
    result.antiSpring = data.m_nAntiSpringMult;
    result.specBase = data.m_nSpecBaseMult;
    result.bigFortune = data.m_bBigFort;
    result.valid = 1;
    SendStreamPacket_All(result);
}

std::vector<TALLY> CGameLogic::ResultTallies(const Settlement& settlement) {
    std::vector<TALLY> tallies;
    for (short seat = 0; seat < kSeatCount; ++seat) {
        const CLogicPlayer* player = GetLogicPlayer(seat);
        // Empty and escaped seats are skipped, so a tally's position in the list is not its seat.
        if (!player || player->GetPlayState() == PLAYER_STATE_ESCAPED) continue;
        TALLY& tally = tallies.emplace_back(MakeTally(*player, settlement, TALLY::kLoss));
        if (!ScoresAreLimited()) continue;
        const long long score = player->getPlayTypeScore();
        const long long net = tally.scoreChange - tally.servicePay;
        SetDetail(tally,
                  platform::Format("%lld|%lld|%d,%d,%s|正常|%s", score, net, Data().m_nBasePoint, Cards().CalAllMult(),
                                   FortuneText(Data(), seat).c_str(), player->getIPName()));
    }
    return tallies;
}

// A negative change is marked with whenLosing, which tells a loss from an escape. A change of 0 is
// a draw even when a fee is paid.
TALLY CGameLogic::MakeTally(const CLogicPlayer& player, const Settlement& settlement, TALLY::Result whenLosing) {
    const short seat = player.getSeat();
    TALLY tally;
    tally.brandId = player.getBrandID();
    tally.numberId = player.getNumberID();
    tally.scoreChange = settlement.real[seat];
    tally.servicePay = settlement.paid[seat];
    tally.result = tally.scoreChange > 0 ? TALLY::kWin : tally.scoreChange < 0 ? whenLosing : TALLY::kDraw;
    if (GetTable()->getPlayType() == kDoubledScoringPlayType) {
        // Taken from the units, before base score and limits: -6 units at a doubleScoringBase of
        // 100 give -600.
        tally.doubledScoring = settlement.units[seat] * m_rules.doubleScoringBase;
    }
    return tally;
}

void CGameLogic::SetDetail(TALLY& tally, const std::string& text) {
    tally.detailFlag = '1';
    platform::CopyText(tally.detail, text);
}
