#include "TableServer/Console/ConsoleClient.h"

#include "TableServer/Console/IConsoleServer.h"
#include "TableServer/Console/TestServer.h"

namespace {

// The user sits here; the robots take the other seats.
constexpr short kUserSeat = 0;

// Never deleted, so that a client may be released however late the process lets go of it.
CTestServer* g_server = nullptr;

}  // namespace

IConsoleClient* IConsoleClient::CreateConsoleClient(IConsoleSender* sender, int seat, bool robot) {
    if (!g_server) {
        g_server = new CTestServer;
        g_server->InitTestServer();
    }
    return g_server->CreateConsole(sender, seat, robot);
}

void IConsoleClient::ReleaseConsoleClient(IConsoleClient* client) {
    if (g_server) g_server->ReleaseConsole(client);
}

CConsoleClient::CConsoleClient(IConsoleSender* sender, CTestServer& server, const IUser& player)
    : m_sender(sender),
      m_server(server),
      m_seat(player.getSeat()),
      m_brandId(player.getBrandID()),
      m_numberId(player.getNumberID()) {}

void CConsoleClient::UserEnter(bool relink) {
    if (!relink) {
        for (short seat = kUserSeat + 1; seat < IConsoleServer::GetMaxPlayerCount(); ++seat) {
            m_server.EnterPlayer(m_server.MakeOnePlayer(seat, true));
        }
    }
    if (const RefPtr<CPlayer> user = m_server.ListFindPlayer(kUserSeat)) user->SetContinue(false);
    m_server.EnterPlayer(this);
}

int CConsoleClient::ReceiveMessage(int id, const char* data, int length) {
    m_server.DealGameMessage(m_server.ListFindPlayer(m_brandId, m_numberId), id, data, length);
    return 0;
}

// One client ticks the table for all.
void CConsoleClient::OnTimer() {
    if (m_seat == kUserSeat) m_server.OnTimer();
}

int CConsoleClient::SendMsg(int id, const char* data, int length) {
    if (m_sender) m_sender->SendMsg(id, data, length);
    return 0;
}
