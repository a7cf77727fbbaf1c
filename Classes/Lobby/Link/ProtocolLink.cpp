/*
 * Leads a connection through its handshake and routes arriving packets to their handlers. From
 * LINK_STEP_ENCRYPTVER on, a step sends its request and an accepted reply starts the next:
 * encryption version, key, client version, player connect, connected. Dispatch finds the handler
 * by packet id, and the handlers here ignore a body that does not decode.
 */
#include "Lobby/Link/ProtocolLink.h"

#include <algorithm>

using namespace ZQProtocol::V10;
using ZQProtocol::Decode;

int ProtocolLink::GotoLinkStep(UINT step, int, int) {
    switch (step) {
        case LINK_STEP_CLOSED:
            CloseTransport();
            // A key received through RespKey belongs to the connection just closed, so the next
            // one must not begin with it.
            UseDefaultKeys();
            break;
        case LINK_STEP_ENCRYPTVER: SendEncryptVersion(); break;
        case LINK_STEP_REQKEY: Send(Encrypt::ReqKey()); break;
        case LINK_STEP_CLIENTVER: SendClientVersion(); break;
        case LINK_STEP_PLAYERCONNECT: SendPlayerConnect(); break;
        case LINK_STEP_CONNECTED: break;
        case LINK_STEP_PLAYERLEAVE: Send(Game::GameClient::PlayerLeave()); break;
        default: return 0;
    }
    // Recorded only after the work of the step, so anything called during that work still sees the
    // previous step. An unknown step returns earlier and leaves the old value.
    m_linkStep = step;
    return 1;
}

void ProtocolLink::SendEncryptVersion() {
    EncryptVer request;
    OnEncryptVersion(request.version);
    // The key exchange is still ahead, so a key left from an earlier one has to go before this
    // request is sent.
    UseDefaultKeys();
    Send(request);
}

void ProtocolLink::SendClientVersion() {
    ReqCheckClientVer request;
    OnClientVersion(request.version);
    Send(request);
}

void ProtocolLink::SendPlayerConnect() {
    Game::GameClient::PlayerConnect request;
    OnPlayerConnectReady(request);
    Send(request);
}

std::span<const ProtocolLink::Route> ProtocolLink::CommonRoutes() {
    using Link = ProtocolLink;
    // Static because the returned span only points at the table; a local array would be gone by
    // the time the caller reads it.
    static const Route routes[] = {
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_ENCRYPTVER, &Link::OnPacketEncryptVer),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_CHECKACT, &Link::OnPacketCheckAct),
        PROTOCOL_ROUTE(ZQProtocol::V10::Encrypt::CMDT_RESPKEY, &Link::OnPacketRespKey),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_BATCHPROTOCOL, &Link::OnPacketBatchProtocol),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_RESPCHECKCLIENTVER, &Link::OnPacketRespCheckClientVer),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_RESP_PLAYERCONNECT, &Link::OnPacketRespPlayerConnect),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_PLAYERLEAVEEX_TOCLIENT, &Link::OnPacketPlayerLeaveEx),
        PROTOCOL_ROUTE(ZQProtocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT, &Link::OnPacketServerToClient),
    };
    return routes;
}

// The first route with the id wins. The search uses the full int, but the printing and default
// handlers get a short, so an id of 40000 reaches them as -25536.
void ProtocolLink::Dispatch(std::span<const Route> routes, int id, const char* body, int length) {
    const auto route = std::ranges::find(routes, id, &Route::id);
    if (route == routes.end()) return OnPacketDefault(static_cast<short>(id), body, length);
    OnPrintProtocol(route->name, static_cast<short>(id), body, length);
    route->handle(*this, body, length);
}

void ProtocolLink::OnPacketEncryptVer(const char* body, int length) {
    const auto reply = Decode<EncryptVer>(body, length);
    if (!reply) return;
    if (reply->version == EncryptVer::kAccepted) {
        GotoLinkStep(LINK_STEP_REQKEY);
    } else {
        // Closing comes first, so OnEncryptionRefused already finds the link closed and the
        // default keys back.
        GotoLinkStep(LINK_STEP_CLOSED);
        OnEncryptionRefused();
    }
}

void ProtocolLink::OnPacketRespKey(const char* body, int length) {
    const auto reply = Decode<Encrypt::RespKey>(body, length);
    if (!reply) return;
    // The key must be in use before the next step, which sends the client version at once.
    UseKey(*reply);
    GotoLinkStep(LINK_STEP_CLIENTVER);
}

// Only acceptance moves the link on. The two refusals handled here just print a message, and the
// step stays as it is.
void ProtocolLink::OnPacketRespCheckClientVer(const char* body, int length) {
    const auto reply = Decode<RespCheckClientVer>(body, length);
    if (!reply) return;
    if (reply->IsAccepted()) {
        GotoLinkStep(LINK_STEP_PLAYERCONNECT);
    } else if (reply->flag == RespCheckClientVer::kMustUpdate) {
        OnPrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE");
    } else if (reply->flag == RespCheckClientVer::kServerIsOlder) {
        OnPrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR");
    }
}

void ProtocolLink::OnPacketRespPlayerConnect(const char* body, int length) {
    const auto reply = Decode<Game::GameClient::RespPlayerConnect>(body, length);
    if (!reply) return;
    // The step changes first, so on success OnPlayerConnectResult already sees
    // LINK_STEP_CONNECTED. Any other result is reported too, but leaves the step alone.
    if (reply->result == 0) GotoLinkStep(LINK_STEP_CONNECTED);
    OnPlayerConnectResult(reply->result);
}

void ProtocolLink::OnPacketServerToClient(const char* body, int length) {
    if (const auto message = Decode<Game::GameClient::ServerToClientMessage>(body, length)) {
        // The wrapped message has its own id and length, and these are passed on in place of those
        // of the packet around it.
        OnPacketFromServer(message->id, message->data.data(), message->length);
    }
}
