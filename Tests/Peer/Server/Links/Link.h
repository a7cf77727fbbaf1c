// What the lobby's and the rooms' connections share: frames, the cipher, the key exchange and the general faults.
#pragma once

#include "Peer/Server/Connection.h"
#include "Peer/Server/Links/Record.h"
#include "Peer/Server/World.h"

namespace peer {

// Wire values, so a number must not change. Answers carry a number of their own, as when LobbyLink
// meets kLobbyConnect (10101) with kLobbyPlayer (10102); kHeartbeat and kChat travel both ways
// under one number.
enum Command : std::uint16_t {
    kEncryptVersion = 1,
    kHeartbeat = 2,
    kAskKey = 11,
    kKey = 12,
    kPopup = 101,
    kBatch = 106,
    kChat = 107,
    kAskVersion = 113,
    kVersion = 114,

    kLobbyConnect = 10101,
    kLobbyPlayer = 10102,
    kAskPaymentSession = 10111,
    kPaymentSession = 10112,
    kAskUpdateList = 10113,
    kUpdateList = 10114,
    kAskLobbyVersion = 10115,
    kLobbyVersion = 10116,
    kAskFileList = 10117,
    kFileList = 10118,
    kAskFile = 10119,
    kFileChunk = 10120,

    kRoomConnect = 11001,
    kRoomPlayer = 11002,
    kAskRoomInfo = 11003,
    kRoomInfo = 11004,
    kJoinAnswer = 11008,
    kPlayerInfo = 11009,
    kRoomCount = 11012,
    kStartGame = 11013,
    kTableInfo = 11014,
    kAskAct = 11016,
    kActAnswer = 11017,
    kSeatsChanged = 11020,
    kSpeed = 11021,
    kPlayerState = 11027,
    kRoomEntered = 11041,
    kAskProps = 11050,
    kProps = 11051,
    kAttributes = 11054,
    kTimedProps = 11055,
    kJoinQueue = 11351,
    kQueueAnswer = 11352,

    kGameConnect = 11100,
    kGameLeave = 11101,
    kGameConnected = 11103,
    kGameRemoved = 11104,
    kToClient = 11200,
    kToServer = 11201,
};

class Link : public Connection {
public:
    Link(int socket, World& world) : Connection(socket), m_world(world) {}

    void Send(Command command, const Writer& body);

protected:
    // A Reader over the body, with the command and the verdict beside it. Handlers take the fields
    // straight from it, so the order of their reads is the layout of the packet.
    struct Request : Reader {
        Command command;
        // Asks the handler to turn the request down. Logins and version checks still read and
        // check the fields first, so a malformed request throws even when a refusal is due.
        bool refused;
        std::string reason;  // For the refusal; may be empty.
    };

    // Reads the whole body.
    virtual void Serve(Request& request) = 0;

    // Held by reference, so the world must outlive the link.
    World& m_world;

private:
    void OnInput(std::string& input) override;
    void Receive(Command command, const std::string& body);
    void Dispatch(Request& request);
    void HandOutKey();

    // A copy for each link that starts as the common packet key, so a change here leaves other
    // connections alone.
    std::string m_key{kPacketKey};
};

}  // namespace peer
