/*
 * Turns random numbers into forged and broken packets for a table. Tick refills the budget and
 * sends one attack, and a packet heard may set off another from inside its own delivery. Attack
 * takes a packet from Forge, passes one in four through Damage and sends the result as raw bytes.
 * The generator belongs to the caller, so one draw more or fewer here changes everything that
 * follows under the same seed.
 */
#include "Soak/HostileClient.h"

#include <algorithm>

#include "CardRules/Data/CardDataEx.h"
#include "CardRules/Rules/RunRule.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

namespace soak {
namespace {

using support::TablePacket;

constexpr int kAttacksPerTick = 4;
constexpr int kPacketsPerWalkOut = 3000;

template <class Record>
TablePacket PacketOf(const Record& record) {
    return {Record::kId, std::string(wire::Encode(record).bytes())};
}

}  // namespace

HostileClient::HostileClient(support::TestTable& table, RefPtr<support::TestUser> user, std::mt19937& random)
    : m_table(table), m_user(std::move(user)), m_random(random) {
    m_user->onPacket = [this](const TablePacket& packet) { Receive(packet); };
}

void HostileClient::Tick() {
    m_attacksLeft = kAttacksPerTick;
    // No host passes on the packets of someone who has been sent away.
    if (!m_user->IsLooker() && m_table.getPlayer(m_user->getSeat()) != m_user) m_hasLeft = true;
    if (m_hasLeft) return;
    if (m_table.Step() == kStepNone) m_table.Send(m_user, msgPlayerStart{});
    Attack();
}

void HostileClient::Receive(const TablePacket& packet) {
    m_lastHeard = packet;
    // The flag is set before Leave is called, so packets that arrive during the leaving set off no
    // attack.
    if (m_random() % kPacketsPerWalkOut == 0 && !std::exchange(m_hasLeft, true)) m_table.Leave(m_user);
    if (Below(2) == 0) Attack();
}

void HostileClient::Attack() {
    // Starting from 4, the checks see 4, 3, 2 and 1 and let four attacks through, then stop until
    // the next tick.
    if (m_hasLeft || m_attacksLeft-- <= 0) return;
    TablePacket packet = Forge();
    if (Below(4) == 0) Damage(packet.bytes);
    m_table.SendBytes(m_user, packet.id, packet.bytes);
}

TablePacket HostileClient::Forge() {
    switch (Below(8)) {
        case 0: return m_lastHeard;
        case 1: return {Below(FWXY_TALKMSG + 2), std::string(Below(40), static_cast<char>(Below(3)))};
        case 2: return PacketOf(msgEndWait{{}, ClaimedSeat()});
        case 3: return PacketOf(msgTrust{{}, ClaimedSeat(), Below(3)});
        case 4: return PacketOf(msgRespPower{{}, ClaimedSeat(), Below(5)});
        default: return PacketOf(ForgePlay());
    }
}

// Starts from a combination that some seat holds, so that the play is often legal and otherwise nearly so.
msgPlayCard HostileClient::ForgePlay() {
    // The claimed seat can be kSeatCount, one past the last, so it is wrapped before it serves as
    // an index.
    const CardList& hand = m_table.Data().gethands(ClaimedSeat() % kSeatCount);
    CombList combs;
    m_table.Cards().getrule()->hintcards(hand, TCARDCOMB{}, combs);
    if (combs.empty() || Below(4) == 0) return {{}, ClaimedSeat()};

    TCARDCOMB comb = combs[Below(combs.size())];
    // Overwrites the last card with the first, so that a combination of several cards holds one of
    // them twice.
    if (Below(4) == 0) comb.cards.back() = comb.cards.front();
    if (Below(8) == 0) comb.type.id = Below(cardtype::kPlaneWithWings + 2);
    return {{}, ClaimedSeat(), SeatCards(comb.cards), static_cast<wire::U8>(comb.type.id), Below(20)};
}

void HostileClient::Damage(std::string& bytes) {
    // Empty bytes must end up here, because Below(0) would divide by zero.
    if (bytes.empty() || Below(20) == 0) {
        // Draws from m_random directly, since Below cuts its result to a byte.
        bytes.resize(m_random() % (2 * CFrameworkLogic::kMaxPacketSize), '\xFF');
    } else if (Below(2) == 0) {
        bytes.resize(Below(bytes.size()));
    } else {
        bytes[Below(bytes.size())] = static_cast<char>(m_random());
    }
}

wire::U8 HostileClient::ClaimedSeat() {
    return Below(2) == 0 ? static_cast<wire::U8>(m_user->getSeat()) : Below(kSeatCount + 1);
}

}  // namespace soak
