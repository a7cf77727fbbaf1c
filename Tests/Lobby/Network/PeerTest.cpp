#include "PeerTest.h"

#include "Engine/System/NextFrame.h"

int TableView::Recv(int, char* data, int) {
    messageIds.push_back(std::uint8_t(data[0]) | std::uint8_t(data[1]) << 8);
    return 0;
}

void TableView::OnPacketChatMsg(char* data, int length) {
    constexpr int kBeforeText = 14;
    chat.emplace_back(data + kBeforeText, data + length);
}

PeerTest::PeerTest() {
    *GameDataCache::sharedCache() = GameDataCache();
    screens.RegisterWith(lobby);
}

PeerTest::~PeerTest() {
    EXPECT_THAT(peer.Ask().complaints, testing::IsEmpty());
    ReleaseServices(lobby);
}

void PeerTest::Until(const std::string& what, const std::function<bool()>& done) {
    const auto frame = [&] {
        engine::RunFrameTasks();
        return done();
    };
    // Twice the usual patience, to outlast the Java part's own.
    if (!java.DeliverUntil(frame) && !java.DeliverUntil(frame)) throw std::runtime_error("waited in vain for " + what);
}

Lines PeerTest::Hear(const std::string& start) {
    Lines heard;
    Until(start, [&] {
        std::ranges::move(screens.Take(), std::back_inserter(heard));
        return std::ranges::any_of(heard, [&](const std::string& line) { return line.starts_with(start); });
    });
    return heard;
}

void PeerTest::UntilReceived(const std::string& request, int times) {
    Until(request, [&] { return peer.Ask().Count(request) >= times; });
}

void PeerTest::LogIn() {
    lobby.Login(peer.kUser, peer.kPassword, ILobby::USERTYPE_TARLO);
    ASSERT_EQ(Hear("login"), Lines{"login:0:"});
    lobby.LoadUserInfo();
    Hear("user");
    Until("the end of the visit", [&] { return peer.Ask().links == 0; });
}

void PeerTest::SitDown() {
    lobby.EnterRoom(1);
    Hear("sit:0");
    lobby.SetGame(&table);
    Hear("room:0");
    Until("the start button", [&] { return table.Got(FWXY_SHOWBTN); });
}
