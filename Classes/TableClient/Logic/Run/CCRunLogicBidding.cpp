// The run level's bidding: the user's buttons and every seat's answer.
#include <algorithm>

#include "TableClient/Logic/Run/CCRunLogic.h"

namespace {

// One answer that a step allows. The answer is also the power bit that enables its button.
struct Bid {
    GameStepId step;
    PowerBits answer;
    std::string_view button;
    // A prefix, not a whole key: place::Key appends the local position, so "KW_SIGN_NOT_ROB_"
    // becomes "KW_SIGN_NOT_ROB_1" for the user.
    const char* sign;
};

// Button keys are unique here, so a click finds its step and answer by key alone. kBidNo and
// kBidYes recur under several steps, so a search by answer must compare the step as well.
constexpr Bid kBids[] = {
    {kStepCallPoint, kBidOnePoint, "KW_BTN_ONE_POINT", "KW_SIGN_ONE_POINT_"},
    {kStepCallPoint, kBidTwoPoints, "KW_BTN_TWO_POINT", "KW_SIGN_TWO_POINT_"},
    {kStepCallPoint, kBidThreePoints, "KW_BTN_THREE_POINT", "KW_SIGN_THREE_POINT_"},
    {kStepCallPoint, kBidNo, "KW_BTN_ZERO_POINT", "KW_SIGN_ZERO_POINT_"},
    {kStepCallBanker, kBidNo, "KW_BTN_NOT_CALL", "KW_SIGN_NOT_CALL_"},
    {kStepCallBanker, kBidYes, "KW_BTN_CALL_BANKER", "KW_SIGN_CALL_BANKER_"},
    {kStepRobBanker, kBidNo, "KW_BTN_NOT_ROB", "KW_SIGN_NOT_ROB_"},
    {kStepRobBanker, kBidYes, "KW_BTN_ROB_BANKER", "KW_SIGN_ROB_BANKER_"},
};

constexpr BYTE kFade = 1;

// Whatever is neither of the two call steps reads the rob answer, so pass only the three bidding
// steps.
int StoredAnswer(const CRunData& data, GameStepId step, short seat) {
    if (step == kStepCallPoint) return data.get_call_point(seat);
    return step == kStepCallBanker ? data.get_call_banker(seat) : data.get_rob_banker(seat);
}

}  // namespace

// True means that the key belonged to the bidding and was dealt with. The buttons go before the
// answer is sent, so one step cannot be answered twice from them.
bool CCRunLogic::OnBidButton(const std::string& key) {
    if (key == "KW_BTN_OPEN_CARD") {
        HidePlayCardBtns();
        SendRespPower(kPowerOpenHand);
        return true;
    }
    const auto* bid = std::ranges::find(kBids, key, &Bid::button);
    if (bid == std::end(kBids)) return false;
    HideBidButtons(bid->step);
    SendRespPower(bid->answer);
    return true;
}

void CCRunLogic::ShowBidButtons() {
    for (const Bid& bid : kBids) {
        // Each button of the step appears; the user's powers decide only whether it is enabled.
        if (bid.step == Step()) ShowBtn(std::string(bid.button), true, HavePlayCardPower(bid.answer));
    }
}

// Takes the step as a parameter because an answer can arrive for a step other than the current
// one.
void CCRunLogic::HideBidButtons(GameStepId step) {
    for (const Bid& bid : kBids) {
        if (bid.step == step) SetRender(std::string(bid.button), false);
    }
}

void CCRunLogic::OnMsgRespPower(const msgRespPower& message) {
    // This message names no step, so its answer counts for the current one.
    if (checkseat(message.seat)) ShowAnswer(Step(), message.seat, message.answer, kFade);
}

void CCRunLogic::OnMsgRespPowerEx(const msgRespPowerEx& message) {
    if (!checkseat(message.seat)) return;
    ShowAnswer(static_cast<GameStepId>(message.step), message.seat, message.answer, 0);
    // An open hand in the play step ends the bidding on screen, so the signs of all three bidding
    // steps go.
    if (message.step == kStepPlayCard && message.answer == kPowerOpenHand) HideBidSigns();
}

// Stores the answer before showing its sign, because the sign functions read the stored data and
// would otherwise show the previous answer.
void CCRunLogic::ShowAnswer(GameStepId step, short seat, BYTE answer, BYTE effectOnCallSign) {
    if (!check()) return;
    const short local = GetLocalBySeat(seat);
    HideBidButtons(step);
    if (step == kStepCallPoint) {
        getrd()->set_call_point(seat, answer);
        ShowSignCallPoint(local, true, 0);
    } else if (step == kStepCallBanker) {
        getrd()->set_call_banker(seat, answer);
        ShowSignCallBanker(local, true, 0);
    } else if (step == kStepRobBanker) {
        getrd()->set_rob_banker(seat, answer);
        // The seat's call sign makes way for its rob sign; only here does the caller's effect
        // matter.
        ShowSignCallBanker(local, false, effectOnCallSign);
        ShowSignRobBanker(local, true, 0);
    } else if (step == kStepPlayCard && answer == kPowerOpenHand) {
        getrd()->set_open_flag(seat, 1);
        ShowPlayerCards(local);
        ShowSignOpenCard(local, true, 0);
    }
}

void CCRunLogic::ShowBidSign(GameStepId step, short local, bool show, BYTE effect) {
    if (!check()) return;
    At(local, [&](short one) {
        const int answer = StoredAnswer(*getrd(), step, GetSeatByLocal(one));
        for (const Bid& bid : kBids) {
            if (bid.step != step) continue;
            // Hiding ignores the stored answer and goes through each sign of the step, so a sign
            // left from an earlier answer goes too.
            if (!show) SetRender(place::Key(bid.sign, one), false, effect);
            if (show && bid.answer == answer) ShowArranged(place::Key(bid.sign, one), effect);
        }
    });
}

// The step limits showing only; hiding works in any step, which HideBidSigns relies on.
void CCRunLogic::ShowSignCallPoint(short local, bool show, BYTE effect) {
    if (!show || Step() == kStepCallPoint) ShowBidSign(kStepCallPoint, local, show, effect);
}

// Call signs may also be shown during the robbing, where seats that have not yet answered keep
// theirs.
void CCRunLogic::ShowSignCallBanker(short local, bool show, BYTE effect) {
    if (!show || Step() == kStepCallBanker || Step() == kStepRobBanker)
        ShowBidSign(kStepCallBanker, local, show, effect);
}

void CCRunLogic::ShowSignRobBanker(short local, bool show, BYTE effect) {
    if (!show || Step() == kStepRobBanker) ShowBidSign(kStepRobBanker, local, show, effect);
}

void CCRunLogic::ShowSignOpenCard(short local, bool show, BYTE effect) {
    At(local, [&](short one) {
        const std::string sign = place::Key("KW_SIGN_OPEN_CARD_", one);
        if (!show) SetRender(sign, false, effect);
        // The effect serves only the hiding; showing needs both the play step and the seat's open
        // flag.
        if (show && Step() == kStepPlayCard && getrd()->get_open_flag(GetSeatByLocal(one)) != 0) ShowArranged(sign);
    });
}

void CCRunLogic::HideBidSigns() {
    ShowSignCallPoint(AllPlaces(), false, 0);
    ShowSignCallBanker(AllPlaces(), false, 0);
    ShowSignRobBanker(AllPlaces(), false, 0);
}
