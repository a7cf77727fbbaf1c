// The client side of one enciphered protocol connection over the shared socket; the base of the lobby client and of
// the room-and-game client.
//
// A handler tells a screen, and the screen may well ask the facade for another connection. So an owner keeps this
// object in a shared_ptr and calls Retire before letting go: the socket is free at once, and the object lives on until
// the handler has returned.
#pragma once

#include <memory>
#include <string_view>

#include "Lobby/ILobby.h"
#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Link/ISocket.h"
#include "Lobby/Link/PacketQueue.h"
#include "Lobby/Link/ProtocolLink.h"

class SmartSocket : public WOB::ISocketListener, public ProtocolLink, public std::enable_shared_from_this<SmartSocket> {
public:
    ~SmartSocket() override;

    void setLobbyListener(ILobby* lobby) { m_lobby = lobby; }

    int InitSocket();
    // A connect that fails is reported as a closed connection on the next frame, when the screen that waits for it
    // has registered.
    int LinkSocket(unsigned short port, const char* host);
    // The same with the port as a server list gives it, read as atoi reads it (an empty text is 0). A number outside
    // the ports is not cut down to some other port: the connect fails.
    int LinkSocket(std::string_view port, const char* host);
    virtual void CancleRequest() { GotoLinkStep(LINK_STEP_CLOSED); }
    // Closes the link, and lets go of the socket and the facade for good.
    virtual void Retire();

    using ProtocolLink::Send;
    int Send(const char* bytes, int length);
    // Enciphers the body of a plain frame in place.
    int SendPacketWithEncrypt(char* frame, int length);

    // Takes received bytes, however they are cut, without asking the socket.
    void onDataArrived(void* data, int length, int flags) override;
    void OnSocketReceive(void* socket, int code) override;
    void OnSocketConnect(void* socket, int result) override;
    void OnSocketClose(void* socket, int code) override;

    // Deciphers the body in place and dispatches it.
    virtual void OnReceivePacket(unsigned short id, char* body, unsigned short length);

    bool OnPacketEncrypt(const char* in, char* out, std::size_t length);
    bool OnPacketDecrypt(const char* in, char* out, std::size_t length);

protected:
    virtual std::span<const Route> Routes() const { return CommonRoutes(); }
    void UseKey(const ZQProtocol::V10::Encrypt::RespKey& reply) override;

    CZqEncrypt& Cipher() { return m_cipher; }
    ILobby* Lobby() const { return m_lobby; }

    // The screen that is registered for a report, or null: `Screen(&ILobby::GetSite)`.
    template <class Callback>
    Callback* Screen(Callback* (ILobby::*getter)()) const {
        return m_lobby ? (m_lobby->*getter)() : nullptr;
    }

private:
    // Stands for one attempt to connect; work that holds it weakly knows when that attempt is over.
    struct Attempt {};

    void SendFrame(std::span<char> frame) override;
    void CloseTransport() override;
    void UseDefaultKeys() override;
    void OnEncryptionRefused() override { ReportCloseNextFrame(); }

    void BeginAttempt();
    void ReportCloseNextFrame();

    WOB::ISocket* m_socket = nullptr;
    CZqEncrypt m_cipher;
    PacketQueue m_packets;
    ILobby* m_lobby = nullptr;
    std::shared_ptr<Attempt> m_attempt = std::make_shared<Attempt>();
};
