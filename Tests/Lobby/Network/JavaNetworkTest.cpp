// The Java part's sockets and web requests.
#include <thread>

#include "Lobby/Web/HTTPTransfer.h"
#include "Lobby/Web/HttpInvoke.h"
#include "PeerTest.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/ServiceSettings.h"

using namespace std::chrono_literals;

namespace {

// Keeps its answers as "result:content".
class Request final : WOB::HTTPListener {
public:
    explicit Request(const std::string& url, const char* body = nullptr) {
        m_transfer->AttachListener(this);
        body ? m_transfer->Post(url.c_str(), body) : m_transfer->Get(url.c_str());
    }
    ~Request() { WOB::HTTPTransfer::ReleaseHttp(m_transfer); }

    Lines answers;

private:
    void OnHttpResult(WOB::HTTPTransfer*, long result, const char* data, unsigned long length) override {
        answers.push_back(std::to_string(result) + ':' + std::string(data, length));
    }

    WOB::HTTPTransfer* m_transfer = WOB::HTTPTransfer::CreateHttp();
};

const Lines kFailed{"1:"};

class JavaNetwork : public PeerTest {
protected:
    Lines Fetch(const std::string& url, const char* body = nullptr) {
        Request request(url, body);
        EXPECT_TRUE(request.answers.empty()) << "answered before the request had returned";
        Until(url, [&] { return !request.answers.empty(); });
        return request.answers;
    }
};

}  // namespace

TEST_F(JavaNetwork, APortAboveTheSignedRangeIsReached) {
    ASSERT_GT(platform::Settings().lobbyPort, INT16_MAX) << "this system's ephemeral ports are unusually low";
    LogIn();
}

TEST_F(JavaNetwork, ABurstBeyondEveryBufferArrivesWholeAndBeforeTheClose) {
    constexpr int kLines = 2000;
    LogIn();
    SitDown();
    peer.Tell("flood " + std::to_string(kLines));
    Until("all the chat", [&] { return table.chat.size() == kLines; });
    for (int line = 0; line < kLines; ++line) ASSERT_EQ(table.chat[line], std::string(200, '.') + std::to_string(line));

    peer.Tell("say last words");
    peer.Tell("drop");
    Until("the box", [&] { return !java.boxes.empty(); });
    EXPECT_EQ(table.chat.back(), "last words");
}

TEST_F(JavaNetwork, ALocalCloseDiscardsWhatTheOldSocketHadQueued) {
    LogIn();
    SitDown();
    peer.Tell("say too late");
    peer.Tell("drop");
    // No frame runs while the bytes and the close reach the Java part.
    std::this_thread::sleep_for(100ms);

    lobby.EnterRoom(0);
    Hear("sit:0");
    EXPECT_TRUE(table.chat.empty());
    EXPECT_TRUE(java.boxes.empty());
}

TEST_F(JavaNetwork, ServersThatNeverAnswerAreGivenUp) {
    peer.Tell("on 1 stall");
    peer.Tell("on page stall");
    const Request request(peer.Url("/page"));
    lobby.Login("", "", ILobby::USERTYPE_ANONYMOUS);
    EXPECT_EQ(Hear("login"), Lines{"login:6:"});
    Until("the web request", [&] { return !request.answers.empty(); });
    EXPECT_EQ(request.answers, kFailed);
}

TEST_F(JavaNetwork, APostIsSentAsItStandsAndOnlyAWholeGoodReplySucceeds) {
    const std::string url = peer.Url("/echo");
    EXPECT_EQ(Fetch(url, "text=斗地主 a+b%20\n"), Lines{"0:斗地主 a+b%20\n"});
    EXPECT_EQ(Fetch(url, "text="), Lines{"0:"});

    const Lines faults{"status 404", "status 500", "status 304", "oversize", "cut", "garbage", "drop"};
    for (const std::string& fault : faults) {
        peer.Tell("on echo " + fault);
        EXPECT_EQ(Fetch(url, "text=a"), kFailed) << fault;
    }
    EXPECT_EQ(peer.Ask().Count("echo"), 2 + std::ssize(faults));

    EXPECT_EQ(Fetch("file://" + peer.SettingsFile().string()), kFailed);
    peer.Tell("shut");
    EXPECT_EQ(Fetch(url), kFailed);
}

TEST_F(JavaNetwork, AnUntrustedCertificateIsRefused) {
    EXPECT_EQ(Fetch(peer.Ask().untrustedUrl), kFailed);
    EXPECT_EQ(peer.Ask().Count("untrusted"), 1);
    EXPECT_TRUE(java.log.Contains("SSLHandshakeException"));
}

TEST_F(JavaNetwork, PicturesAreDownloadedOnceAndOnlyIntoTheDataFolder) {
    const std::string picture = peer.Url("/pictures/1.png");
    const std::string escape = "../" + java.DataFolder().filename().string() + "-escaped";
    const auto product = [&](const std::string& id) {
        return R"({"propid":")" + id + R"(","pic":")" + picture + "\"}";
    };
    peer.Tell(R"(on products reply {"error":0,"data":[)" + product(escape) + ',' + product("good.1") + "]}");
    WebInvoke::downLoadURLToPng(picture.c_str(), escape.c_str());

    for (int round = 0; round < 2; ++round) {
        HttpInvoke::ObtainProductsList();
        Hear("products:2");
        Until("the picture", [&] { return exists(java.DataFolder() / "good.1.png"); });
    }
    EXPECT_GT(file_size(java.DataFolder() / "good.1.png"), 100U);
    EXPECT_FALSE(exists(java.DataFolder() / (escape + ".png")));
    EXPECT_EQ(peer.Ask().Count("picture"), 1);
}
