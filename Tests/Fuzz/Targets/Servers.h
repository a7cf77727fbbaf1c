// The servers as a script plays them: the other end of the app's socket, and every web service. The functions write the
// steps of sound conversations.
#pragma once

#include "Fuzz/Targets/Script.h"
#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Link/TCPConnectionWrap.h"

namespace fuzz {

enum ServerVerb : char {
    kFrame = 'p',     // A command and its body, which is enciphered under the default key.
    kRawBytes = 'r',  // Into the stream as they are.
    kDropLink = 'z',
    kRoomListFile = 'l',  // The text of the file, which is packed, offered and sent.
    kWebReply = 'w',      // The kind of request, and the reply.
};

class Servers final : private TCPConnectionWrap {
public:
    Servers() { InstallSocket(this); }
    ~Servers() override { InstallSocket(nullptr); }

    // False when the verb is not a server's.
    bool Take(Step step);

private:
    void Push(int command, std::string body);
    void Deliver(std::string_view bytes);
    void SendRoomList(const std::string& text);

    bool Connect_android(unsigned short, const char*) override { return m_open = true; }
    int Send_android(const char*, int length, int) override { return length; }
    int Recv_android(char* buffer, int length, int flags) override;
    void Close_android() override;

    CZqEncrypt m_cipher;
    std::string m_unread;
    bool m_open = false;
};

// Three rooms, the second with a sign card.
extern const std::string kRoomList;

// From the connect to the room list.
std::string AcceptLogin();
std::string GiveTemporarySession();
// Each refuses a login.
std::vector<std::string> LobbyRefusals();

// From the connect to the user's standing in the room.
std::string AcceptIntoRoom();
std::string RoomNews();
std::vector<std::string> RoomRefusals();
std::string StartTable();
// From the game screen's asking to the first table packets.
std::string AcceptIntoGame();

std::string ListProducts();
// One of each kind.
std::vector<std::string> WebReplies();

}  // namespace fuzz
