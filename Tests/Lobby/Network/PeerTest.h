// The online services with the real Java part, real sockets and the test peer.
#pragma once

#include "../OnlineTest.h"
#include "Peer/TestPeer.h"
#include "TableServer/Messages/CardMessages.h"
#include "TableServer/Messages/FrameworkMessages.h"
#include "TableServer/Messages/GameMessages.h"

// Stands in for the table client.
class TableView final : public IGame {
public:
    bool Got(int id) const { return std::ranges::count(messageIds, id) > 0; }

    std::vector<int> messageIds;
    Lines chat;

private:
    int Recv(int, char* data, int) override;
    void OnPlayerLeaveEx() override {}
    void OnPacketChatMsg(char* data, int length) override;
};

class PeerTest : public testing::Test {
protected:
    PeerTest();
    // Fails the test when the peer has anything to complain of.
    ~PeerTest() override;

    // Runs frames until `done`; throws when that takes many seconds.
    void Until(const std::string& what, const std::function<bool()>& done);
    // Waits for a report that starts so. Answers all reports up to then, and forgets them.
    Lines Hear(const std::string& start);
    void UntilReceived(const std::string& request, int times = 1);

    void LogIn();
    void SitDown();
    template <class Record>
    void Send(const Record& record) {
        const auto encoded = wire::Encode(record);
        lobby.SendPacket(Record::kId, encoded.bytes().data(), static_cast<int>(encoded.bytes().size()));
    }

    support::TestPeer peer;
    support::TestClock clock;
    support::TestJava java;
    Screens screens;
    TableView table;
    ILobby& lobby = *ILobby::CreateLobby();
};
