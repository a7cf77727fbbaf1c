// The Java part's web requests against a server on this machine that answers every request in one bad way. Java's
// heap is 32 MB, so a reader without bounds would lose its thread to the heap and never answer at all.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>
#include <thread>

#include "Lobby/Web/HTTPTransfer.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"

using namespace std::chrono_literals;

namespace {

enum class Answer { EndlessBody, CutShort, EndlessHeaders, SlowHeaders, SlowBody };

// Serves one connection at a time, until it is destroyed.
class HostileServer {
public:
    explicit HostileServer(Answer answer) : m_answer(answer) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const bool listening = m_listener >= 0 &&
                               ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                               ::listen(m_listener, 4) == 0 &&
                               ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (!listening) {
            if (m_listener >= 0) ::close(m_listener);
            throw std::runtime_error("no loopback port to listen on");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~HostileServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/page"; }
    // What the server has written, once it has read a request.
    std::size_t Written() const { return m_written; }

private:
    static constexpr auto kPatience = 50ms;
    static constexpr auto kTrickle = 20ms;

    void Serve() {
        while (!m_stop) {
            pollfd waiting{.fd = m_listener, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, kPatience.count()) <= 0) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            const timeval patience{.tv_sec = 0, .tv_usec = static_cast<suseconds_t>(kPatience.count() * 1000)};
            ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            if (ReadRequest(connection)) Reply(connection);
            ::close(connection);
        }
    }

    bool ReadRequest(int connection) const {
        std::string request;
        char bytes[4096];
        while (!m_stop && request.find("\r\n\r\n") == std::string::npos && request.size() < sizeof bytes * 4) {
            const ssize_t count = ::recv(connection, bytes, sizeof bytes, 0);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
            if (count > 0) request.append(bytes, count);
        }
        return !m_stop;
    }

    void Reply(int connection) {
        const std::string endless(64 << 10, ' ');
        const std::string headerLine = "X-Pad: " + std::string(1000, 'y') + "\r\n";
        switch (m_answer) {
            case Answer::EndlessBody:
                if (Send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) Repeat(connection, endless, 0ms);
                return;
            case Answer::CutShort:
                Send(connection,
                     "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100\r\n\r\n" + std::string(50, 'x'));
                return;
            case Answer::EndlessHeaders:
                if (Send(connection, "HTTP/1.1 200 OK\r\n")) Repeat(connection, headerLine, 0ms);
                return;
            case Answer::SlowHeaders:
                if (Send(connection, "HTTP/1.1 200 OK\r\nX-Pad: ")) Repeat(connection, "y", kTrickle);
                return;
            case Answer::SlowBody:
                if (Send(connection, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")) {
                    Repeat(connection, "x", kTrickle);
                }
                return;
        }
    }

    void Repeat(int connection, std::string_view bytes, std::chrono::milliseconds pause) {
        while (Send(connection, bytes)) std::this_thread::sleep_for(pause);
    }

    // False once the client has hung up or the test has ended.
    bool Send(int connection, std::string_view bytes) {
        while (!bytes.empty() && !m_stop) {
            const ssize_t count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
            if (count > 0) {
                bytes.remove_prefix(count);
                m_written += count;
            }
        }
        return !m_stop;
    }

    const Answer m_answer;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<std::size_t> m_written = 0;
    std::thread m_thread;
};

// Keeps its answers as "result:content".
class Request final : WOB::HTTPListener {
public:
    explicit Request(const std::string& url) {
        m_transfer->AttachListener(this);
        m_transfer->Get(url.c_str());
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
        const HostileServer server(answer);
        Request request(server.Url());
        ASSERT_TRUE(java.DeliverUntil([&] { return !request.answers.empty(); })) << static_cast<int>(answer);
        RunFrames(50ms);
        EXPECT_EQ(request.answers, kFailed) << static_cast<int>(answer);
    }
}

TEST_F(HostileWeb, AReplyThatTricklesIsGivenUpAfterHalfAMinute) {
    for (const Answer answer : {Answer::SlowHeaders, Answer::SlowBody}) {
        const HostileServer server(answer);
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

}  // namespace
