/*
 * Keeps the players in a fixed set of slots, links some of them to clients, and carries messages
 * between those clients and the one table. MakeOnePlayer fills a slot and puts the player on the
 * table's list; EnterPlayer later offers that player to the logic. Incoming messages go through
 * DealGameMessage to the table, and answers return through sendSocketMessage, possibly before the
 * incoming call has ended. InitTestServer has to run before any of this, as it gives the table its
 * server and its logic.
 */
#include "TableServer/Console/TestServer.h"

#include <algorithm>

#include "TableServer/Framework/TableText.h"

namespace {

// The slot index is added to this, so slot 0 gives 1000 and slot 3 gives 1003. Ids are thus unique
// among the filled slots.
constexpr std::uint32_t kFirstNumberId = 1000;

}  // namespace

void CTestServer::InitTestServer() {
    // Comes before CreateTable, so that the logic can already send through the server when it is
    // created.
    m_table.InitTable(this);
    m_table.CreateTable("");
    m_table.InitTable();
    m_slots = {};
}

CConsoleClient* CTestServer::CreateConsole(IConsoleSender* sender, int seat, bool robot) {
    const RefPtr<CPlayer> player = MakeOnePlayer(static_cast<short>(seat), robot);
    if (!player) return nullptr;
    // The player has to exist first, since the client copies its seat and ids. The returned
    // pointer survives growth of the vector, because the client itself lives on the heap.
    m_connections.push_back({player, std::make_unique<CConsoleClient>(sender, *this, *player)});
    return m_connections.back().client.get();
}

void CTestServer::ReleaseConsole(IConsoleClient* client) {
    const bool released = std::erase_if(m_connections, [&](const auto& c) { return c.client.get() == client; }) > 0;
    // An unknown client changes nothing. While other clients remain, the released client's player
    // keeps both slot and place at the table.
    if (!released || !m_connections.empty()) return;
    // The connections are gone by now, so what the logic sends while the users leave reaches no
    // client.
    m_table.DeleteAllPlayer();
    m_slots = {};
}

RefPtr<CPlayer> CTestServer::ListAddPlayer(short seat, const std::string& nickName, std::int64_t score,
                                           std::int64_t rich) {
    // The first empty slot is taken, so slots freed by a release are used again, with the same
    // ids.
    const auto slot = std::ranges::find(m_slots, nullptr, &RefPtr<CPlayer>::get);
    if (slot == m_slots.end()) return nullptr;
    const RefPtr<CPlayer> player = new CPlayer;
    player->SetUsrID(kFirstNumberId + static_cast<std::uint32_t>(slot - m_slots.begin()));
    player->SetUsrNickName(nickName);
    player->SetSeat(seat);
    player->SetScore(score);
    player->SetRich(rich);
    return *slot = player;
}

RefPtr<CPlayer> CTestServer::MakeOnePlayer(short seat, bool robot) {
    RefPtr<CPlayer> player =
        ListAddPlayer(seat, table_text::SeatName(seat), CPlayer::kStartingAmount, CPlayer::kStartingAmount);
    if (!player) return nullptr;
    // Passed as a newcomer, which also clears the continue flag. The state is still none until the
    // next line.
    m_table.InsertPlayer(player, false);
    player->SetStatus(USER_STATE_SEATED);
    player->SetRobot(robot);
    player->SetSex(seat == 0 || seat == 2 ? '1' : '0');
    return player;
}

// The first match in slot order wins, which matters for seats, as nothing here stops two players
// from being made for one seat.
RefPtr<CPlayer> CTestServer::FindInSlots(auto matches) const {
    for (const auto& player : m_slots) {
        if (player && matches(*player)) return player;
    }
    return nullptr;
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(short seat) const {
    return FindInSlots([&](const CPlayer& player) { return player.getSeat() == seat; });
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(std::uint64_t numberId) const {
    return FindInSlots([&](const CPlayer& player) { return player.getNumberID() == numberId; });
}

RefPtr<CPlayer> CTestServer::ListFindPlayer(std::uint64_t brandId, std::uint64_t numberId) const {
    return FindInSlots(
        [&](const CPlayer& player) { return player.getBrandID() == brandId && player.getNumberID() == numberId; });
}

void CTestServer::EnterPlayer(RefPtr<CPlayer> player) {
    if (!player) return;
    // Only the player whom the table finds first in that seat is offered to the logic. Another one
    // made later for an occupied seat is not.
    if (m_table.getPlayer(player->getSeat()) == player) m_table.LogicEnterPlayer(player);
    if (player->isRobot()) m_table.AutoStart(player);
}

void CTestServer::EnterPlayer(const CConsoleClient* client) {
    const auto found = std::ranges::find_if(m_connections, [&](const auto& c) { return c.client.get() == client; });
    if (found != m_connections.end()) EnterPlayer(found->player);
}

int CTestServer::sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    // By index, because a client may be released from inside its delivery.
    for (std::size_t i = 0; user && i < m_connections.size(); ++i) {
        // Not touched again once SendMsg has been called, since that call may erase entries and
        // move the rest.
        const Connection& connection = m_connections[i];
        if (m_table.getPlayer(connection.player->getSeat()) == user) connection.client->SendMsg(id, data, length);
    }
    return 0;
}

void CTestServer::DealGameMessage(RefPtr<CPlayer> player, int id, const char* data, int length) {
    if (player) m_table.ProcessPackage(player, id, data, length);
}
