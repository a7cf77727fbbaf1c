/*
 * Adapts the general run logic to Dou Di Zhu. OnInit loads the deal's sizes and the rule table
 * into the data and rule objects, which the later steps rely on. Most message handlers let the
 * base class work first and then add their own step, such as passing for the user when a clock
 * signals it. The passes, whether signalled or automatic, end in the same Pass call.
 */
#include "TableClient/Logic/CCCardLogicEx.h"

namespace {

// Three players with 17 cards each and 3 base cards make up the full deck of 54.
constexpr std::uint8_t kCardsDealt = 17;
constexpr std::uint8_t kBaseCards = 3;
// With a clock of exactly this length a server tells a following user to pass.
constexpr UINT kPassSignalSeconds = 17;

}  // namespace

// The caller owns the result and still has to set the player count and call init.
CCCardLogic* CCCardLogic::create_card_logic(GCFW::uiFrameworkInterface* framework) {
    auto* logic = new CCCardLogicEx;
    logic->oncreate(framework);
    return logic;
}

void CCCardLogicEx::OnInit() {
    if (!check()) return;
    CCardDataEx& data = *getdata();
    data.set_first_count(kCardsDealt);
    data.set_base_count(kBaseCards);
    data.set_can_open_card(true);
    data.set_follow_jump(0);
    data.set_coop_jump(0);
    data.set_sort_flag(kSortByWeight);
    RegisterDouDiZhuRules(*getrule());
}

void CCCardLogicEx::OnMsgTakeFirst(const msgTakeFirst& message) {
    HideAll({"CardSign_2", "CardSign_0"});
    CCRunLogic::OnMsgTakeFirst(message);
}

void CCCardLogicEx::OnMsgClock(const msgClock& message) {
    CCRunLogic::OnMsgClock(message);
    PassOnSignal(message.seat, message.seconds);
}

int CCCardLogicEx::OnPlayerTimer(GCFW::UserId user, DWORD reserved, UINT seconds) {
    CCRunLogic::OnPlayerTimer(user, reserved, seconds);
    if (const GCFW::IPLAYER* player = SeatedPlayer(user)) PassOnSignal(player->getSeat(), seconds);
    return 0;
}

void CCCardLogicEx::PassOnSignal(short seat, UINT seconds) {
    // If the user made the previous play himself, he leads now and has nothing to pass on, so the
    // signal is ignored.
    const bool userFollows = GetLocalBySeat(seat) == place::kUser && seat != getrd()->get_pre_player();
    if (userFollows && seconds == kPassSignalSeconds) Pass();
}

void CCCardLogicEx::AutoNoBiggerPass() {
    if (!check()) return;
    // A user who leads, or whose turn it is not, is left alone.
    if (!IsFollowing() || !IsUsersTurn()) return;
    constexpr std::size_t kSmallestBomb = 4;
    const TCARDCOMB last = getrj()->PreviousPlay();
    const std::size_t held = getrd()->counthands(GetMySeatNo());
    if (last.type.id == kKingBombType || (held < kSmallestBomb && held < last.cards.size())) Pass();
}

void CCCardLogicEx::SetTrust(bool trust) {
    if (IsUserLooking()) return;
    // Before a game and after its end trust cannot be switched on: the request is dropped and the
    // display is set to off.
    if (Step() == kStepNone || Step() == kStepEndGame) return ShowTrust(false, Step() == kStepNone);
    CCRunLogic::SetTrust(trust);
}

void CCCardLogicEx::ShowPlayerCards(short local) {
    At(local, [&](short one) {
        OrderPlayerCards(one);
        if (one == place::kUser) SetRender(place::kUserHand, true);
    });
}

void CCCardLogicEx::OnAllCardFlyEnd(const std::string& row, LONG flight) {
    CCRunLogic::OnAllCardFlyEnd(row, flight);
    if (flight == kFlightOfBase && row == place::kUserHand && IsUserLooking()) UnCheckCards(place::kUserHand);
}

void CCCardLogicEx::HideCardCount() {
    HideAll({"CardCountNum_0", "CardCountNum_1", "CardCountNum_2", "CardCountNum_3", "CardSign_0", "CardSign_1",
             "CardSign_2", "CardSign_3", "KW_HAND_CARDS_M_0", "KW_HAND_CARDS_M_2", "KW_HAND_CARDS_M_3"});
}

std::int32_t CCCardLogicEx::CalAllMult() const {
    if (!check()) return 0;
    const CCardDataEx& data = *getdata();
    return TotalMultiple({data.m_nOpenMult, data.m_nRobMult, data.m_nBombMult, data.m_nPointMult, data.m_nSpringMult,
                          data.m_nAntiSpringMult, data.m_nSpecBaseMult});
}
