/*
 * Adds the Dou Di Zhu rules to the step machine of CSRunLogic, mostly through overrides that run
 * around the base class's own handling. Answers and plays arrive in OnRespPower and OnPlayCard,
 * which change the multiples kept in the run data and send each change out. The end of a bidding
 * either goes on as usual or, after too many without a caller, names a banker directly. Robot
 * turns go through RobotSeat, whose answers are turned into the same records that carry a player's
 * answer. A user who enters in the middle of a game is sent the current extras again, chosen by
 * step.
 */
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

#include <algorithm>

#include "CardRules/CardFunc.h"
#include "CardRules/Data/CardDataEx.h"
#include "CardRules/Rules/CardRuleEx.h"
#include "TableServer/Logic/DouDiZhu/RobotSeat.h"
#include "TableServer/Logic/Judges/Bidding.h"

namespace {

// Three hands of 17 and 3 base cards use up the 54 cards of a full deck.
constexpr std::uint8_t kCardsDealt = 17;
constexpr std::uint8_t kBaseCards = 3;
constexpr short kTrustSeconds = 1;

// One test on the base cards with the kind and factor it earns. A straight flush also passes the
// flush and straight tests, so its row has to stand before theirs.
struct BaseBonus {
    bool (CSCardLogicEx::*applies)();
    SpecBaseKind kind;
    short multiple;
};

// The first that applies counts.
constexpr BaseBonus kBaseBonuses[] = {
    {&CSCardLogicEx::is_base_daxiaowang, kSpecBaseBigJoker, 2},
    {&CSCardLogicEx::is_base_tonghuashun, kSpecBaseStraightFlush, 5},
    {&CSCardLogicEx::is_base_tonghua, kSpecBaseFlush, 3},
    {&CSCardLogicEx::is_base_shunzi, kSpecBaseStraight, 3},
    {&CSCardLogicEx::is_base_baozi, kSpecBaseThreeOfAKind, 3},
};

// An empty list counts as not alike; all_of alone would accept it.
bool AllAlike(const CardList& cards, std::uint8_t (*trait)(CardByte)) {
    return !cards.empty() && std::ranges::all_of(cards, [&](CardByte card) { return trait(card) == trait(cards[0]); });
}

}  // namespace

// Defines the factory of the base class, which makes this the card logic that its callers get.
// OnCreate runs after construction, when virtual calls already reach CSCardLogicEx. The caller
// owns the result and gives it back through ReleaseCardLogic.
CSCardLogic* CSCardLogic::CreateCardLogic(CBaseLogic* baseLogic) {
    CSCardLogic* logic = new CSCardLogicEx;
    logic->OnCreate(baseLogic);
    return logic;
}

void CSCardLogic::ReleaseCardLogic(CSCardLogic* logic) {
    delete logic;
}

// The cast is unchecked, so the run data behind getrd() must be a CCardDataEx.
CCardDataEx* CSCardLogicEx::getdata() {
    return static_cast<CCardDataEx*>(getrd());
}

void CSCardLogicEx::OnInit() {
    if (!check()) return;
    CCardDataEx& data = *getdata();
    data.set_first_count(kCardsDealt);
    data.set_base_count(kBaseCards);
    data.set_can_open_card(true);
    data.set_follow_jump(0);
    data.set_coop_jump(0);

    // Bidding goes by calling and then robbing the banker; calling points is switched off, though
    // its handlers remain.
    set_can_call_point(false);
    set_can_call_banker(true);
    set_can_rob_banker(true);
    RegisterDouDiZhuRules(*getrule());

    set_time_trust(kTrustSeconds);
    set_time_robot(0);
    set_max_time_robot(0);
}

bool CSCardLogicEx::RobotCallPoint(msgRespPower& record) {
    // The highest answer is a bit and the robot thinks in points, so both ways are converted.
    // Against kBidTwoPoints (4) the robot must top 2; an answer of 3 goes out as kBidThreePoints
    // (8), and 0 as kBidNo.
    const std::optional<short> points = RobotSeat(*getdata()).Bid(PointsOfBid(getdata()->get_cp_max_power()));
    if (points) record.answer = static_cast<wire::U8>(BidOfPoints(*points));
    return points.has_value();
}

// Any hand worth a point calls, but only one worth all three robs.
bool CSCardLogicEx::RobotCallBanker(msgRespPower& record) {
    return RobotBidsYes(0, record);
}

bool CSCardLogicEx::RobotRobBanker(msgRespPower& record) {
    return RobotBidsYes(2, record);
}

bool CSCardLogicEx::RobotBidsYes(short pointsToTop, msgRespPower& record) {
    const std::optional<short> points = RobotSeat(*getdata()).Bid(pointsToTop);
    // Without an answer the record stays untouched and false is returned. With 2 to top, a hand
    // worth 3 says yes; a worth of 0 is a no for either question.
    if (points) record.answer = *points > pointsToTop ? kBidYes : kBidNo;
    return points.has_value();
}

bool CSCardLogicEx::RobotPlayCard(msgPlayCard& record) {
    const std::optional<RobotSeat::Move> move = RobotSeat(*getdata()).Play();
    if (!move) return false;
    record.cards.assign(move->cards);
    // A pass is complete with its empty card list; type and value are left as they came.
    if (move->cards.empty()) return true;

    TCARDCOMB comb;
    // The move names its type but not its main value, so the rule works that out from the cards.
    getrule()->test_card_comb(move->cards, move->type, 0, comb);
    record.type = static_cast<wire::U8>(move->type);
    record.value = static_cast<wire::U8>(comb.type.mainValue);
    return true;
}

short CSCardLogicEx::AISeatToLocal(short seat) {
    return RobotSeat(*getdata()).ToLocal(seat);
}

short CSCardLogicEx::AILocalToSeat(short local) {
    return RobotSeat(*getdata()).ToSeat(local);
}

void CSCardLogicEx::StartStepStartGame() {
    CSRunLogic::StartStepStartGame();
    SendLogicData(nullptr);
    SendTaskData(nullptr);
}

// Counts biddings in a row that nobody called. With a limit of 3, the first two misses give the
// hint and stop the step as usual; the third names a banker. A bidding with a caller sets the
// count back to 0, and so does naming the banker.
void CSCardLogicEx::StopGameStep(GameStepId step) {
    if (step != kStepCallPoint && step != kStepCallBanker) return CSRunLogic::StopGameStep(step);

    CCardDataEx& data = *getdata();
    if (!NobodyCalled(step)) {
        data.m_nNotCallCount = 0;
    } else if (++data.m_nNotCallCount < data.m_nNotCallLimit) {
        SendHint("本轮未选出地主, 重新开始游戏");
    } else {
        data.m_nNotCallCount = 0;
        // The base class is not told to stop the step here, because MakeFirstBidderBanker starts
        // the next one itself.
        return MakeFirstBidderBanker(step);
    }
    CSRunLogic::StopGameStep(step);
}

// Nobody may rob a banker that nobody wanted to be.
void CSCardLogicEx::MakeFirstBidderBanker(GameStepId step) {
    Bidding bidding(*getdata(), step);
    const short seat = bidding.FirstSeat();
    // Recorded as a yes, this replaces the highest answer left by the refusals. It bypasses
    // OnRespPower, so no multiple changes.
    bidding.Record(seat, kBidYes);
    // The turn and the banker are set before the next step starts, so that the step begins with
    // both in place.
    getdata()->set_now_player(seat);
    getdata()->setbanker(seat);
    StartGameStep(StepAfterBidding());
    SendHint(step == kStepCallPoint ? "本轮都未叫分, 地主为首叫玩家" : "本轮都未叫地主, 地主为首叫玩家");
}

void CSCardLogicEx::SendHint(const char* text) {
    getbl()->SendHintInfo(nullptr, text, TalkType::System, msgMessageBox::kMovingText);
}

int CSCardLogicEx::OnWillStopGameStep(GameStepId step) {
    const int objection = CSRunLogic::OnWillStopGameStep(step);
    if (step == kStepAddBase && getdata()->m_bSpecBase) AwardSpecialBase();
    return objection;
}

// Gives at most one bonus: a straight flush brings 5, not 5 times 3 times 3. The factor is kept by
// itself for CalAllMult and also multiplied into m_nBaseMult. When no test applies, nothing is
// changed or sent.
void CSCardLogicEx::AwardSpecialBase() {
    for (const BaseBonus& bonus : kBaseBonuses) {
        if (!(this->*bonus.applies)()) continue;
        CCardDataEx& data = *getdata();
        data.m_nSpecBaseType = bonus.kind;
        data.m_nSpecBaseMult = bonus.multiple;
        data.m_nBaseMult *= bonus.multiple;
        return SendSpecBase(nullptr);
    }
}

bool CSCardLogicEx::is_base_daxiaowang() {
    return check() && std::ranges::count(getdata()->getbases(), kBigJokerCard) > 0;
}

bool CSCardLogicEx::is_base_tonghua() {
    return check() && AllAlike(getdata()->getbases(), CCardFunc::cardcolor);
}

bool CSCardLogicEx::is_base_baozi() {
    return check() && AllAlike(getdata()->getbases(), CCardFunc::cardnum);
}

bool CSCardLogicEx::is_base_shunzi() {
    if (!check() || getdata()->countbases() < 2) return false;
    // Sorting needs a copy, so that the order of the base cards on the table stays as it is.
    CardList bases = getdata()->getbases();
    getrule()->sortbyweight(bases);
    // Expects the heavier card first. Weights 7, 6, 5 have no gap; 7, 7, 6 fail at once, since 7
    // is not 7 + 1, so a pair cannot pass as part of a straight.
    const auto hasGap = [&](CardByte higher, CardByte lower) {
        return getrule()->get_card_weight(higher) != getrule()->get_card_weight(lower) + 1;
    };
    return std::ranges::adjacent_find(bases, hasGap) == bases.end();
}

void CSCardLogicEx::OnRespPower(GameStepId step, short seat, int answer) {
    // The step has to be tested along with the answer, because the bits are shared: 1 is a no
    // while robbing but an open hand during play, and 2 is a yes in one and a pass in the other.
    if (step == kStepRobBanker && answer == kBidYes) DoubleMult(msgMultData::kRob);
    if (step == kStepPlayCard && answer == kPowerOpenHand) DoubleMult(msgMultData::kOpen);
    if (step != kStepCallPoint) return;

    CCardDataEx& data = *getdata();
    data.m_bCallPoint[seat] = 1;
    ++data.m_nCallPointCount;
    // A bid replaces the point multiple instead of multiplying it. A pass is worth 0 points and
    // leaves the last bid standing.
    if (const short points = PointsOfBid(answer)) data.m_nPointMult = points;
    SendMultData(nullptr, msgMultData::kCallPoint);
}

void CSCardLogicEx::OnPlayCard(short seat, const TCARDCOMB& comb) {
    if (comb.type.id == cardtype::kBomb || comb.type.id == cardtype::kRocket) DoubleMult(msgMultData::kBomb);
    RevealFortune(seat);
}

// Any player's progress reveals a fortune, whoever it belongs to.
void CSCardLogicEx::RevealFortune(short seat) {
    CCardDataEx& data = *getdata();
    // The banker started with 20 cards and the others with 17, so a banker holding 12 has played
    // 8.
    const int played = kCardsDealt + (seat == data.getbanker() ? kBaseCards : 0) - data.counthands(seat);
    // Each fortune is shown once, guarded by its flag. One call reveals at most one of them, the
    // big one first; a small one that is also due waits for a later play.
    if (data.m_bBigFort && !data.m_bBigFortShown && played >= data.m_nBigFortCards) {
        data.m_bBigFortShown = true;
        SendFuXingData(nullptr, kFortuneBig);
    } else if (data.m_bSmallFort && !data.m_bSmallFortShown && played >= data.m_nSmallFortCards) {
        data.m_bSmallFortShown = true;
        SendFuXingData(nullptr, kFortuneSmall);
    }
}

// A bid of 3, one rob and two bombs give 3 * 2 * 4 = 24 when the other factors are 1. m_nBaseMult
// is not a factor here.
std::int32_t CSCardLogicEx::CalAllMult() {
    const CCardDataEx& data = *getdata();
    return TotalMultiple({data.m_nPointMult, data.m_nRobMult, data.m_nBombMult, data.m_nOpenMult, data.m_nSpringMult,
                          data.m_nAntiSpringMult, data.m_nSpecBaseMult});
}

// The one place that ties a wire term to its field, used for both doubling and sending. An unknown
// term gives null, which callers must check.
short* CSCardLogicEx::MultOf(msgMultData::Which which) {
    CCardDataEx& data = *getdata();
    switch (which) {
        case msgMultData::kCallPoint: return &data.m_nPointMult;
        case msgMultData::kBomb: return &data.m_nBombMult;
        case msgMultData::kRob: return &data.m_nRobMult;
        case msgMultData::kOpen: return &data.m_nOpenMult;
        case msgMultData::kSpring: return &data.m_nSpringMult;
        case msgMultData::kAntiSpring: return &data.m_nAntiSpringMult;
    }
    return nullptr;
}

void CSCardLogicEx::DoubleMult(msgMultData::Which which) {
    if (short* multiple = MultOf(which)) *multiple *= 2;
    SendMultData(nullptr, which);
}

void CSCardLogicEx::SendMultData(RefPtr<IUser> to, msgMultData::Which which) {
    const short* multiple = MultOf(which);
    Send(to, msgMultData{{}, multiple ? *multiple : short{0}, which});
}

void CSCardLogicEx::SendLogicData(RefPtr<IUser> to) {
    Send(to, msgLogicData{{}, getdata()->m_nBasePoint});
}

void CSCardLogicEx::SendSpecBase(RefPtr<IUser> to) {
    Send(to, msgSpecBase{{}, static_cast<wire::U8>(getdata()->m_nSpecBaseType), getdata()->m_nSpecBaseMult});
}

void CSCardLogicEx::SendTaskData(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgTaskData>(getdata()->m_nTaskType));
}

void CSCardLogicEx::SendFuXingData(RefPtr<IUser> to, FortuneKind kind) {
    if (kind == kFortuneBig) Send(to, msgDaFuXing{});
    if (kind == kFortuneSmall) Send(to, ByteRecord<msgXiaoFuXing>(getdata()->m_nSmallFortSeat));
}

void CSCardLogicEx::SendTaskFinish(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgTaskFinish>(getdata()->m_nTaskFinishSeat));
}

void CSCardLogicEx::OnRelinkEnter(RefPtr<IUser> user) {
    // Read before the base class handles the entry, so the extras fit the step in which the user
    // arrived.
    const GameStepId step = CurrentStep();
    CSRunLogic::OnRelinkEnter(user);
    SendExtras(step, user);
    if (step == kStepCallPoint) SendPowerIfToAct(user);
}

void CSCardLogicEx::OnLookerEnter(RefPtr<IUser> user) {
    const GameStepId step = CurrentStep();
    CSRunLogic::OnLookerEnter(user);
    SendExtras(step, user);
}

void CSCardLogicEx::SendExtras(GameStepId step, const RefPtr<IUser>& user) {
    if (step < kStepStartGame || step > kStepPlayCard) return;
    // Sends one message per term, in the order given.
    const auto sendMultiples = [&](auto... which) { (SendMultData(user, which), ...); };

    SendLogicData(user);
    SendTaskData(user);
    // Each step adds what has been settled by then, so a fortune is sent again only if already
    // shown. Steps without a case of their own get just the logic and task data above.
    switch (step) {
        case kStepCallPoint:
            sendMultiples(msgMultData::kCallPoint);
            return SendRespPowerEx(step, user->getSeat(), kBidNone, user);
        case kStepRobBanker: return sendMultiples(msgMultData::kRob);
        case kStepAddBase: SendSpecBase(user); return sendMultiples(msgMultData::kCallPoint, msgMultData::kRob);
        case kStepPlayCard:
            SendSpecBase(user);
            if (getdata()->m_bBigFortShown) SendFuXingData(user, kFortuneBig);
            if (getdata()->m_bSmallFortShown) SendFuXingData(user, kFortuneSmall);
            return sendMultiples(msgMultData::kCallPoint, msgMultData::kRob, msgMultData::kBomb, msgMultData::kOpen);
        default: return;
    }
}
