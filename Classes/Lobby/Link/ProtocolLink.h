// The part of a protocol connection that needs neither socket nor cipher: the link steps of the handshake, the framing
// of records and their dispatch by command id. SmartSocket builds on it, and so does the table's end of the link.
#pragma once

#include <functional>
#include <span>

#include "Lobby/Protocol/Codec.h"
#include "Lobby/Protocol/CommonRecords.h"
#include "Lobby/Protocol/GameRecords.h"
#include "Platform/Types.h"

enum : UINT {
    LINK_STEP_CLOSED,
    LINK_STEP_ENCRYPTVER,
    LINK_STEP_REQKEY,
    LINK_STEP_CLIENTVER,
    LINK_STEP_PLAYERCONNECT,
    LINK_STEP_CONNECTED,
    LINK_STEP_PLAYERLEAVE,
};

// A row of a dispatch table. Write the command with its full namespace: that is its name in OnPrintProtocol.
#define PROTOCOL_ROUTE(command, handler) Route(command, "[TRY]" #command, handler)

class ProtocolLink {
public:
    enum LinkStatus { LINK_STATUS_CONNECTED, LINK_STATUS_FAILED, LINK_STATUS_CLOSED };

    virtual ~ProtocolLink() = default;

    UINT GetLinkStep() const { return m_linkStep; }
    // Does what the step begins with, then enters it. Answers 0 for an unknown step.
    int GotoLinkStep(UINT step, int = 0, int = 0);
    int ExitSocket() { return GotoLinkStep(LINK_STEP_PLAYERLEAVE); }

    int Send(const ZQProtocol::Sendable auto& request) {
        SendFrame(ZQProtocol::BuildFrame(request, m_sendBuffer));
        return 1;
    }

    virtual void OnLinkStatus(LinkStatus) {}
    virtual void OnEncryptVersion(DWORD& version) { version = 1; }
    virtual void OnClientVersion(DWORD& version) { version = 1; }
    virtual void OnPlayerConnectReady(ZQProtocol::V10::Game::GameClient::PlayerConnect&) {}
    virtual void OnPlayerConnectResult(LONG) {}
    virtual void OnPrintErrorInfo(const char*, ...) {}
    virtual void OnPacketFromServer(unsigned short /*messageId*/, const char*, unsigned short) {}
    virtual void OnPlayerLeaveEx() {}
    virtual void OnPrintProtocol(const char* /*name*/, short /*id*/, const char*, int) {}

    // Each takes a deciphered body and its length.
    virtual void OnPacketEncryptVer(const char* body, int length);
    virtual void OnPacketCheckAct(const char*, int) {}
    virtual void OnPacketRespKey(const char* body, int length);
    virtual void OnPacketRespCheckClientVer(const char* body, int length);
    virtual void OnPacketRespPlayerConnect(const char* body, int length);
    virtual void OnPacketServerToClient(const char* body, int length);
    virtual void OnPacketPlayerLeaveEx(const char*, int) { OnPlayerLeaveEx(); }
    virtual void OnPacketBatchProtocol(const char*, int) {}
    virtual void OnPacketDefault(short /*id*/, const char*, int) {}

protected:
    // A command and the member that handles it. The member takes the body, or the decoded record, or nothing; a body
    // that cannot be decoded does not reach it.
    struct Route {
        template <class Link, class... Parameters>
        Route(int command, const char* commandName, void (Link::*handler)(Parameters...))
            : id(command), name(commandName), handle([handler](ProtocolLink& link, const char* body, int length) {
                  Call(static_cast<Link&>(link), handler, body, length);
              }) {}

        int id;
        const char* name;
        std::function<void(ProtocolLink&, const char*, int)> handle;
    };

    explicit ProtocolLink(UINT step = LINK_STEP_CLOSED) : m_linkStep(step) {}

    // The handshake's routes, to the OnPacket handlers above.
    static std::span<const Route> CommonRoutes();
    void Dispatch(std::span<const Route> routes, int id, const char* body, int length);

    // Takes a plain frame, which it may change in place.
    virtual void SendFrame(std::span<char> frame) = 0;

    // What a link with a socket and a cipher adds to the steps.
    virtual void CloseTransport() {}
    virtual void UseDefaultKeys() {}
    virtual void UseKey(const ZQProtocol::V10::Encrypt::RespKey&) {}
    virtual void OnEncryptionRefused() {}

private:
    template <class Link>
    static void Call(Link& link, void (Link::*handler)(const char*, int), const char* body, int length) {
        (link.*handler)(body, length);
    }

    template <class Link, class Reply>
    static void Call(Link& link, void (Link::*handler)(const Reply&), const char* body, int length) {
        if (const auto reply = ZQProtocol::Decode<Reply>(body, length)) (link.*handler)(*reply);
    }

    template <class Link>
    static void Call(Link& link, void (Link::*handler)(), const char*, int) {
        (link.*handler)();
    }

    void SendEncryptVersion();
    void SendClientVersion();
    void SendPlayerConnect();

    UINT m_linkStep;
    ZQProtocol::SendBuffer m_sendBuffer{};
};
