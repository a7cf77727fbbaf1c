// The lobby server's side of a connection: the login, the room list, and the session for a payment.
#pragma once

#include <optional>

#include "Peer/Server/Links/Link.h"

namespace peer {

class LobbyLink final : public Link {
public:
    using Link::Link;

private:
    void Serve(Request& request) override;
    void ListUpdates(Request& request);
    // The brand that a guest's version, file list and file requests carry.
    std::uint32_t ContentBrand() const;
    void CheckVersion(Request& request);
    void LogIn(Request& request);
    Account* Admit(bool guest, const std::string& name, const std::string& password, const std::string& identity);
    void SendPlayer(int result, const Account& account);
    void ListFiles(Request& request);
    void SendRoomList(Request& request);
    void GrantPaymentSession(Request& request);

    bool m_loggedIn = false;
    // That of the update list, the first request of a login. Null before it.
    std::optional<std::uint32_t> m_brandId;
};

}  // namespace peer
