// How the card logic turns the table's state into messages, and who may see what.
#include "CardRules/Data/CardData.h"
#include "TableServer/Logic/Card/SCardLogic.h"

// Tells how many cards there are in all, not which.
void CSCardLogic::SendAlls(RefPtr<IUser> to) {
    Send(to, msgAllBack{{}, getcd()->countcards()});
}

void CSCardLogic::SendHands(short seat, RefPtr<IUser> to, bool open) {
    if (seat != get_max_player()) return SendHand(seat, to, open);
    // With three seats, a seat of 3 sends the hands of seats 0, 1 and 2.
    for (short each = 0; each < seat; ++each) SendHand(each, to, open);
}

// Only its own player ever sees a closed hand: not even the lookers at that seat do.
void CSCardLogic::SendHand(short seat, const RefPtr<IUser>& to, bool open) {
    if (!checkseat(seat)) return;
    auto faces = ByteRecord<msgHandCard>(seat);
    faces.cards.assign(getcd()->gethands(seat));
    // The backs carry only the number of cards, so they give away nothing but the size of the
    // hand.
    const auto backs = ByteRecord<msgHandBack>(seat, faces.cards.size());

    // The faces go out when the caller opens the hand, when the seat's open flag is set, or when
    // the receiver is the seat's own player. A null receiver never counts as that player, so a
    // closed hand for everyone falls through to the split below.
    if (open || getcd()->get_open_flag(seat) || SitsAt(to, seat)) return Send(to, faces);
    if (to) return Send(to, backs);
    const RefPtr<IUser> owner = m_baseLogic->GetPlayerUser(seat);
    // A closed hand for the whole table goes out in two parts: the faces to its owner, then the
    // backs to the others.
    SendStreamPacket_OnePlayer(owner, faces);
    SendStreamPacket_NoSelf(owner, backs);
}

void CSCardLogic::SendBases(RefPtr<IUser> to, bool open) {
    // While the base cards are closed, only their number leaves the table.
    if (!open) return Send(to, ByteRecord<msgBaseBack>(getcd()->countbases()));
    Send(to, msgBaseCard{{}, BaseCards(getcd()->getbases())});
}

void CSCardLogic::SendStep(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgGameStep>(CurrentStep()));
}

void CSCardLogic::SendPower() {
    const short seat = getcd()->get_now_player();
    // Stays 0 unless getpower fills it in.
    int power = 0;
    getcd()->getpower(seat, power);
    SendStreamPacket_OnePlayer(m_baseLogic->GetPlayerUser(seat), ByteRecord<msgPower>(seat, power));
}

// The other seats see the full clock even for a seat in trust.
void CSCardLogic::SendClock(RefPtr<IUser> to) {
    const short seat = getcd()->get_now_player();
    const bool trusted = getcd()->istrust(seat);
    const auto fullClock = ByteRecord<msgClock>(seat, GetStepTimeLen());
    const auto trustClock = ByteRecord<msgClock>(seat, get_time_trust());
    if (to) return Send(to, trusted ? trustClock : fullClock);

    const RefPtr<IUser> player = m_baseLogic->GetPlayerUser(seat);
    // With nobody at the seat to move, no one is sent a clock.
    if (!player) return;
    if (!trusted) return SendStreamPacket_All(fullClock);
    // With the default times, the others see 20 seconds while the player in trust sees 3.
    SendStreamPacket_NoSelf(player, fullClock);
    SendStreamPacket_OnePlayer(player, trustClock);
}

void CSCardLogic::SendBanker(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgBanker>(getcd()->getbanker()));
}

void CSCardLogic::SendBaseOwner(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgBaseOwner>(getcd()->get_base_owner()));
}

// Carries the same seat as SendBaseOwner, under the message that belongs to kStepAddBase.
void CSCardLogic::SendAddBase(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgAddBase>(getcd()->get_base_owner()));
}

void CSCardLogic::SendRespPower(short seat, int answer, RefPtr<IUser> to) {
    Send(to, ByteRecord<msgRespPower>(seat, answer));
}

// The step comes from the caller and not from the card data, so an answer can still be sent under
// its own step after the game has moved on.
void CSCardLogic::SendRespPowerEx(GameStepId step, short seat, int answer, RefPtr<IUser> to) {
    Send(to, ByteRecord<msgRespPowerEx>(step, seat, answer));
}

// Only the seat's own player is told; the other seats get no message about trust.
void CSCardLogic::SendTrust(short seat, std::uint8_t on) {
    SendStreamPacket_OnePlayer(m_baseLogic->GetPlayerUser(seat), ByteRecord<msgTrust>(seat, on));
}

void CSCardLogic::SendOuts(short seat, RefPtr<IUser> to) {
    for (short each = 0; each < get_max_player(); ++each) {
        // Passes one seat, or every seat when the number of seats is given.
        if (each != seat && seat != get_max_player()) continue;
        // A seat for which DescribeOuts gives nothing is skipped without a message.
        if (const std::optional<msgOutCard> outs = DescribeOuts(each)) Send(to, *outs);
    }
}

// At this level a record always comes back, even when no cards lie in front of the seat; an
// override may return nothing to keep SendOuts silent. The cards and the play count are filled in
// after ByteRecord, which here sets only the seat.
std::optional<msgOutCard> CSCardLogic::DescribeOuts(short seat) {
    CardList cards;
    getcd()->getouts(seat, cards);
    auto outs = ByteRecord<msgOutCard>(seat);
    outs.cards.assign(cards);
    outs.playCount = getcd()->get_out_num(seat);
    return outs;
}

// Names the previous seat first and the seat to move second, the order in which the record holds
// them.
void CSCardLogic::SendTurnData(RefPtr<IUser> to) {
    Send(to, ByteRecord<msgTurnData>(getcd()->get_pre_player(), getcd()->get_now_player()));
}
