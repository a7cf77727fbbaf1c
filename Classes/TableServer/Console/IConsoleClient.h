// The table client's link to the table of offline play. Both directions are direct calls: the table's answers reach
// the sender before ReceiveMessage returns, and the sender may answer from inside a delivery.
#pragma once

#include <cstdint>

class IConsoleSender {
public:
    virtual ~IConsoleSender() = default;

    // One table message for the client's seat. The bytes are valid only during the call.
    virtual int SendMsg(int id, const char* data, int length) = 0;
};

class IConsoleClient {
public:
    // The first call makes the server. Null when it has no room for another player.
    static IConsoleClient* CreateConsoleClient(IConsoleSender* sender, int seat, bool robot);
    // Deletes the client. The last one takes all players with it, and its sender hears nothing of that.
    static void ReleaseConsoleClient(IConsoleClient* client);

    virtual ~IConsoleClient() = default;

    // Seats the robots, unless relinking, and then the client's own player.
    virtual void UserEnter(bool relink) = 0;
    virtual std::uint32_t GetMyBrandID() = 0;
    virtual std::uint32_t GetMyNumID() = 0;
    virtual int ReceiveMessage(int id, const char* data, int length) = 0;
    // About once a second.
    virtual void OnTimer() = 0;
};
