/*
 * Plays one seat by turning each packet into either remembered state or an immediate answer.
 * Receive keeps the step, the hand, the base cards and the last play current, and Act decides from
 * these alone when a msgPower arrives. Answers go through TestTable::Send, whose resulting packets
 * come back to Receive.
 */
#include "TableHost/EagerClient.h"

#include "CardRules/CardFunc.h"
#include "TableServer/Messages/GameMessages.h"

namespace support {

EagerClient::EagerClient(TestTable& table, short seat, int games, Chooser choose)
    : m_table(table),
      m_user(table.Seat(seat)),
      m_seat(static_cast<wire::U8>(seat)),
      m_gamesLeft(games),
      m_choose(std::move(choose)) {
    RegisterDouDiZhuRules(m_rule);
    // Set before GetReady, whose packets may already need an answer. Anything delivered while the
    // user was being seated found no handler, so the first ready is sent here without waiting for
    // FWXY_SHOWBTN.
    m_user->onPacket = [this](const TablePacket& packet) { Receive(packet); };
    GetReady();
}

void EagerClient::Receive(const TablePacket& packet) {
    if (packet.id == FWXY_SHOWBTN) GetReady();
    // Not on msgTakeFirst: the table begins to wait only after that has gone out.
    if (packet.id == GAMEXY_TASKDATA) m_table.Send(m_user, msgEndWait{{}, m_seat});
    if (const auto step = packet.As<msgGameStep>()) m_step = step->step;
    if (const auto hand = packet.As<msgHandCard>(); hand && hand->seat == m_seat) m_hand = hand->cards.ToVector();
    if (const auto bases = packet.As<msgBaseCard>()) m_bases = bases->cards.ToVector();
    // The base cards must have come before this packet, which only names the seat that gets them.
    if (const auto add = packet.As<msgAddBase>(); add && add->seat == m_seat) CCardFunc::addcards(m_hand, m_bases);
    if (const auto play = packet.As<msgPlayCard>()) NotePlay(*play);
    if (const auto power = packet.As<msgPower>()) Act(power->power);
}

void EagerClient::GetReady() {
    // With two games the first two calls send and the third does not; the user then stays seated
    // without getting ready.
    if (m_gamesLeft-- > 0) m_table.Send(m_user, msgPlayerStart{});
}

void EagerClient::NotePlay(const msgPlayCard& play) {
    // A pass leaves m_lastPlay alone, because the next player still has to beat the same cards.
    if (play.cards.empty()) return;
    m_rule.test_card_comb(play.cards.ToVector(), play.type, play.value, m_lastPlay);
    // Own cards leave the hand only here, when the table announces the play, and not when Act
    // sends it.
    if (play.seat == m_seat) CCardFunc::delcards(m_hand, m_lastPlay.cards);
}

void EagerClient::Act(int power) {
    const auto answer = [&](wire::U8 bit) { m_table.Send(m_user, msgRespPower{{}, m_seat, bit}); };
    if (m_step != kStepPlayCard) return answer(m_choose(2) == 0 ? kBidYes : kBidNo);
    if (power & kPowerOpenHand && m_choose(2) == 1) return answer(kPowerOpenHand);

    CombList hints;
    // Without kPowerPass the user leads, so an empty combination replaces the old last play, which
    // no longer has to be beaten.
    m_rule.hintcards(m_hand, power & kPowerPass ? m_lastPlay : TCARDCOMB{}, hints);
    // Passing is the last option: with three hints it has index 3, and a chooser that returns 0
    // passes only when there is no hint.
    if (power & kPowerPass) hints.emplace_back();
    if (hints.empty()) return;

    const TCARDCOMB& choice = hints[m_choose(hints.size())];
    m_table.Send(m_user, msgPlayCard{{},
                                     m_seat,
                                     SeatCards(choice.cards),
                                     static_cast<wire::U8>(choice.type.id),
                                     static_cast<wire::U8>(choice.type.mainValue)});
}

}  // namespace support
