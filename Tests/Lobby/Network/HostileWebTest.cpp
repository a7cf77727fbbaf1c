// The Java part's web requests against a server on this machine that answers every request in one bad way. Java's
// heap is 32 MB, so a reader without bounds would lose its thread to the heap and never answer at all.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "Lobby/Web/HTTPTransfer.h"
#include "Pictures.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"
#include "WebServer.h"

using namespace std::chrono_literals;

namespace {

// Keeps its answers as "result:content".
class Request final : WOB::HTTPListener {
public:
    // A POST when there is a body.
    explicit Request(const std::string& url, const char* body = nullptr) {
        m_transfer->AttachListener(this);
        if (body) {
            m_transfer->Post(url.c_str(), body);
        } else {
            m_transfer->Get(url.c_str());
        }
    }
    ~Request() { WOB::HTTPTransfer::ReleaseHttp(m_transfer); }

    std::vector<std::string> answers;

private:
    void OnHttpResult(WOB::HTTPTransfer*, long result, const char* data, unsigned long length) override {
        answers.push_back(std::to_string(result) + ':' + std::string(data, length));
    }

    WOB::HTTPTransfer* m_transfer = WOB::HTTPTransfer::CreateHttp();
};

const std::vector<std::string> kFailed{"1:"};

// The names of this process's threads, which the virtual machine gives those of Java.
std::vector<std::string> ThreadNames() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        if (std::string name; std::getline(comm, name)) names.push_back(name);
    }
    return names;
}

class HostileWeb : public testing::Test {
protected:
    // Frames for a while of real time, as the game would run them meanwhile.
    void RunFrames(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            java.Deliver();
            std::this_thread::sleep_for(1ms);
        }
    }

    support::TestClock clock;
    support::TestJava java;
};

TEST_F(HostileWeb, AFloodOrAShortReplyFailsAtOnce) {
    for (const Answer answer : {Answer::EndlessBody, Answer::EndlessHeaders, Answer::CutShort}) {
        const WebServer server(answer);
        Request request(server.Url());
        ASSERT_TRUE(java.DeliverUntil([&] { return !request.answers.empty(); })) << static_cast<int>(answer);
        RunFrames(50ms);
        EXPECT_EQ(request.answers, kFailed) << static_cast<int>(answer);
    }
}

TEST_F(HostileWeb, AReplyThatTricklesIsGivenUpAfterHalfAMinute) {
    for (const Answer answer : {Answer::SlowHeaders, Answer::SlowBody}) {
        const WebServer server(answer);
        Request request(server.Url());
        ASSERT_TRUE(java.DeliverUntil([&] { return server.Written() > 0; }));
        RunFrames(20ms);
        clock.Advance(29s);
        RunFrames(200ms);
        EXPECT_THAT(request.answers, testing::IsEmpty()) << static_cast<int>(answer);

        clock.Advance(1s);
        ASSERT_TRUE(java.DeliverUntil([&] { return !request.answers.empty(); })) << static_cast<int>(answer);
        RunFrames(50ms);
        EXPECT_EQ(request.answers, kFailed) << static_cast<int>(answer);
    }
}

TEST_F(HostileWeb, ABodyThatStallsFailsAtHalfAMinuteAsAGetOrAPost) {
    for (const char* body : {static_cast<const char*>(nullptr), "name=value"}) {
        WebServer server(Answer::StalledBody);
        Request request(server.Url(), body);
        ASSERT_TRUE(java.DeliverUntil([&] { return server.Written() > 0; }));
        RunFrames(100ms);
        clock.Advance(29s);
        RunFrames(200ms);
        EXPECT_THAT(request.answers, testing::IsEmpty()) << (body ? "POST" : "GET");

        // The stalled read itself would end only at its own time-out, ten real seconds on.
        clock.Advance(1s);
        RunFrames(200ms);
        EXPECT_EQ(request.answers, kFailed) << (body ? "POST" : "GET");

        server.Release();
        RunFrames(100ms);
        EXPECT_EQ(request.answers, kFailed) << (body ? "POST" : "GET");
    }
}

TEST_F(HostileWeb, APictureThatStallsIsNotStoredOnceHalfAMinuteHasPassed) {
    WebServer server(Answer::StalledBody, EncodedPicture("png", 30, 20));
    WebInvoke::downLoadURLToPng(server.Url().c_str(), "late");
    ASSERT_TRUE(java.DeliverUntil([&] { return server.Written() > 0; }));
    RunFrames(100ms);
    clock.Advance(30s);
    RunFrames(50ms);

    server.Release();
    ASSERT_TRUE(java.DeliverUntil([&] { return java.log.Contains("A web request failed"); }));
    EXPECT_FALSE(std::filesystem::exists(java.DataFolder() / "late.png"));
}

// A server on this machine that takes connections and says nothing.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 4);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(m_listener); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::uint16_t port = 0;

private:
    int m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// The game may end with its link open and requests on their way: the threads that do their waiting end with the Java
// part, before the process tears down what they would use. A body that has stalled is left out: the library holds it
// until its read gives up, and the machine is halted meanwhile as the process exits.
TEST(JavaPart, StopsTheThreadsOfItsLinkAndOfEveryRequestOnItsWay) {
    support::TestClock clock;
    std::optional<support::TestJava> java(std::in_place);
    SilentServer lobby;
    ASSERT_TRUE(
        platform::JavaCall("Connect", "(SLjava/lang/String;)Z").Bool(static_cast<jshort>(lobby.port), "127.0.0.1"));
    WebServer slowHeaders(Answer::SlowHeaders), slowPictures(Answer::SlowHeaders);
    Request get(slowHeaders.Url());
    for (int picture = 0; picture < 10; ++picture) {
        WebInvoke::downLoadURLToPng(slowPictures.Url().c_str(), ("late" + std::to_string(picture)).c_str());
    }
    ASSERT_TRUE(java->DeliverUntil([&] { return slowHeaders.Written() > 0 && slowPictures.Written() > 0; }));
    ASSERT_THAT(ThreadNames(), testing::IsSupersetOf({"http", "download", "receive", "send"}));

    const auto stopping = std::chrono::steady_clock::now();
    java.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
    EXPECT_THAT(
        ThreadNames(),
        testing::Each(testing::Not(testing::AnyOf("http", "http-give-up", "download", "receive", "send", "close"))));
}

}  // namespace
