// The online services with the real Java part, but with a socket that the test plays the server on, and screens that
// write down what they are told.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Body.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Link/TCPConnectionWrap.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"

using Lines = std::vector<std::string>;

class ScriptedSocket final : public TCPConnectionWrap {
public:
    struct Packet {
        int command = 0;
        std::string body;
    };

    ScriptedSocket() { InstallSocket(this); }
    ~ScriptedSocket() override { InstallSocket(nullptr); }

    std::string Enciphered(int command, const Body& body);
    void Deliver(std::string_view bytes);
    void Push(int command, const Body& body = Body().U8(0)) { Deliver(Enciphered(command, body)); }
    // Accepts the encryption, and hands out a key that both sides use from then on.
    void ShakeHands();
    void Drop();

    // What the client has sent since the last of these two calls.
    std::vector<int> TakeCommands();
    Packet TakeLast();

    bool refuses = false;
    bool open = false;
    std::size_t readSize = SIZE_MAX;
    Lines connects;
    std::string rawSent;

private:
    bool Connect_android(unsigned short port, const char* host) override;
    int Send_android(const char* data, int length, int flags) override;
    int Recv_android(char* buffer, int length, int flags) override;
    void Close_android() override;

    CZqEncrypt m_cipher;
    std::string m_unread;
    std::vector<Packet> m_sent;
};

class Screens final : public ILogin,
                      public IAnnounce,
                      public IRegister,
                      public IFillUp,
                      public ISite,
                      public IRoom,
                      public IStore,
                      public IGame {
public:
    // As every screen but the table.
    void RegisterWith(ILobby& lobby);
    Lines Take() { return std::exchange(m_heard, {}); }

    // Runs once, from inside the next report.
    std::function<void()> reaction;

private:
    using Text = const std::string&;

    int OnRespLogin(int code, Text text) override { return Hear("login", code, text); }
    int OnRespAnnounce(bool changed, Text text) override { return Hear("announce", changed, text); }
    int OnRespCheckName(int code, Text text) override { return Hear("name", code, text); }
    int OnRespRegister(int code, Text text) override { return Hear("register", code, text); }
    int OnRespFillUp(int code, Text text) override { return Hear("fill-up", code, text); }
    int OnRoomInfo(int room) override { return Hear("count", room); }
    int OnRespRoom(int code, Text text) override { return Hear("room", code, text); }
    int OnUserInfo() override { return Hear("user"); }
    int OnDailyPresent(int code, int value, Text text) override { return Hear("present", code, value, text); }
    int OnTableInfo(int table) override { return Hear("table", table); }
    int OnPlayerInfo(int table, int seat) override { return Hear("seat", table, seat); }
    int OnRespSitDown(int code, Text text) override { return Hear("sit", code, text); }
    int OnRespProducts(int count) override { return Hear("products", count); }
    int OnReqTransaction(int state) override { return Hear("purchase", state); }
    int OnReqServerTransaction(bool ok, int value, int kind) override { return Hear("verdict", ok, value, kind); }
    int Recv(int command, char*, int length) override { return Hear("game", command, length); }
    void OnPlayerLeaveEx() override { Hear("left"); }
    void OnPacketChatMsg(char* data, int length) override { Hear("chat", std::string(data, length)); }

    // Writes "what:value:value".
    int Hear(const char* what, const auto&... values) {
        std::ostringstream line;
        ((line << what) << ... << (':' + (std::ostringstream() << values).str()));
        m_heard.push_back(line.str());
        if (reaction) std::exchange(reaction, nullptr)();
        return 1;
    }

    Lines m_heard;
};

// The facade and the web requests, which would otherwise outlive the Java part.
void ReleaseServices(ILobby& lobby);

class OnlineTest : public testing::Test {
protected:
    // Three rooms, the first named "新手场" and the second with a sign card, between two other games.
    static const std::string kRoomList;

    OnlineTest();
    ~OnlineTest() override;

    void LoadRoomList() { ASSERT_TRUE(cache.setRoomList(kRoomList.data(), kRoomList.size(), "GBK")); }
    // "title:text" of the boxes shown since the last call.
    Lines TakeBoxes();

    support::TestClock clock;
    support::TestJava java;
    ScriptedSocket server;
    Screens screens;
    GameDataCache& cache = *GameDataCache::sharedCache();
    ILobby& lobby = *ILobby::CreateLobby();
};
