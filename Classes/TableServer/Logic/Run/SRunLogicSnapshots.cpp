// What a player who reconnects, or a looker who enters, is told of the running game.
#include "CardRules/Data/RunData.h"
#include "TableServer/Logic/Judges/Bidding.h"
#include "TableServer/Logic/Run/SRunLogic.h"

void CSRunLogic::OnRelinkEnter(RefPtr<IUser> user) {
    // The snapshot goes out first, so that the trust flag and the closing message reach a client
    // that already knows the game.
    SendSnapshot(user, false);
    if (getrd()->istrust(user->getSeat())) SendTrust(user->getSeat(), 1);
    SendRelinkEnter(user);
}

void CSRunLogic::OnLookerEnter(RefPtr<IUser> user) {
    SendSnapshot(user, true);
    SendLookerEnter(user);
}

void CSRunLogic::SendSnapshot(const RefPtr<IUser>& user, bool looker) {
    const GameStepId step = CurrentStep();
    if (step == kStepStartGame) {
        SendStep(user);
        SendStartGame(user);
        SendAlls(user);
    }
    // These range tests, and the one for the banker below, rest on the numeric order of the step
    // ids. A new step has to be numbered with that in mind.
    if (step < kStepTakeFirst || step > kStepPlayCard) return;

    const bool playing = step == kStepPlayCard;
    const bool bankerIsKnown = step >= kStepAddBase;
    SendStartGame(user);
    SendStep(user);
    SendHands(get_max_player(), user, false);
    if (playing) SendOuts(get_max_player(), user);
    SendBases(user, bankerIsKnown);
    if (bankerIsKnown) SendBanker(user);
    if (!IsActingStep()) return;

    // A looker is told no answers while points are being called. In the other acting steps he gets
    // them, and he always goes without turn data and power, but the clock is sent to him as well.
    if (!looker || step != kStepCallPoint) SendRespPowerExEx(user);
    if (!looker) {
        if (playing) SendTurnData(user);
        SendPowerIfToAct(user);
    }
    SendClock(user);
}

void CSRunLogic::SendPowerIfToAct(const RefPtr<IUser>& user) {
    // SendPower takes no user, so it is called only when the one who entered is the seat to act.
    if (user->getSeat() == getrd()->get_now_player()) SendPower();
}

void CSRunLogic::SendRespPowerExEx(RefPtr<IUser> to) {
    const GameStepId step = CurrentStep();
    // Robbing builds on the calls before it, so those answers are repeated first, under their own
    // step id, and the robbing answers follow.
    if (step == kStepRobBanker) SendAnswers(kStepCallBanker, to);
    if (IsActingStep()) SendAnswers(step, to);
}

void CSRunLogic::SendAnswers(GameStepId step, const RefPtr<IUser>& to) {
    const auto answerOf = [&](short seat) -> int {
        // During play the one answer to repeat is an opened hand. An answer of zero, from either
        // branch, sends nothing for that seat.
        if (step != kStepPlayCard) return Bidding(*getrd(), step).AnswerOf(seat);
        return getrd()->get_open_flag(seat) ? kPowerOpenHand : kBidNone;
    };
    for (short seat = 0; seat < get_max_player(); ++seat) {
        if (const int answer = answerOf(seat)) SendRespPowerEx(step, seat, answer, to);
    }
}

void CSRunLogic::SendAddBase(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgAddBase>(getrd()->getbanker()));
}

// A pass shows as a play of no cards, so a seat that has not moved in this trick gets no record at all.
std::optional<msgOutCard> CSRunLogic::DescribeOuts(short seat) {
    TCARDCOMB comb;
    getrd()->getouts(seat, comb);
    if (comb.cards.empty() && !getrd()->getcancel(seat)) return std::nullopt;

    // For a pass the card list is empty, and msgOutCard then leaves type and value off the wire.
    auto outs = ByteRecord<msgOutCard>(seat);
    outs.cards.assign(comb.cards);
    outs.type = static_cast<wire::U8>(comb.type.id);
    outs.value = static_cast<wire::U8>(comb.type.mainValue);
    outs.playCount = getrd()->get_out_num(seat);
    return outs;
}
