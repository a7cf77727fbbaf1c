// One seat's connection to the console server.
#pragma once

#include "TableServer/Console/IConsoleClient.h"

class CTestServer;
class IUser;

class CConsoleClient : public IConsoleClient {
public:
    // Only reads the seat and ids out of the player and keeps no hold on it, so the server's
    // connection entry must keep the player itself.
    CConsoleClient(IConsoleSender* sender, CTestServer& server, const IUser& player);

    void UserEnter(bool relink) override;
    std::uint32_t GetMyBrandID() override { return m_brandId; }
    std::uint32_t GetMyNumID() override { return m_numberId; }
    int ReceiveMessage(int id, const char* data, int length) override;
    void OnTimer() override;
    virtual int SendMsg(int id, const char* data, int length);

private:
    IConsoleSender* m_sender;
    CTestServer& m_server;
    // Never updated after construction; OnTimer reaches the table just through clients whose copy
    // is 0.
    std::int16_t m_seat;
    std::uint32_t m_brandId;
    std::uint32_t m_numberId;
};
