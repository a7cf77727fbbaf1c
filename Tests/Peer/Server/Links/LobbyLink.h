// The lobby server's side of a connection: the login, the room list, and the session for a payment.
#pragma once

#include "Peer/Server/Links/Link.h"

namespace peer {

class LobbyLink final : public Link {
public:
    using Link::Link;

private:
    void Serve(Request& request) override;
    void CheckVersion(Request& request);
    void LogIn(Request& request);
    Account* Admit(bool guest, const std::string& name, const std::string& password, const std::string& identity);
    void SendPlayer(int result, const Account& account);
    void ListFiles(Request& request);
    void SendRoomList(Request& request);
    void GrantPaymentSession(Request& request);

    bool m_loggedIn = false;
};

}  // namespace peer
