/*
 * Serves HTTP on a loopback port and answers in the one manner chosen at construction, from a
 * whole body to endless, slow or broken replies. The constructor opens the listener and starts a
 * thread that takes connections in turn: it reads the request, replies and closes. Each blocking
 * call gives up after a short time so that the loops can look at m_stop, which lets the destructor
 * join the thread. The counters are raised on that thread as a connection goes on.
 */
#include "WebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 50ms;
// One byte each 20 ms is at most 50 bytes a second, so a client is kept waiting though data never
// quite stops.
constexpr auto kTrickle = 20ms;

}  // namespace

WebServer::WebServer(Answer answer, std::string body) : m_answer(answer), m_body(std::move(body)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then writes back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool listening = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           ::listen(m_listener, 4) == 0 &&
                           ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (!listening) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (m_listener >= 0) ::close(m_listener);
        throw std::runtime_error("no loopback port to listen on");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

WebServer::~WebServer() {
    // The order matters: the thread must have ended before the listener is closed, or it could
    // poll a descriptor that is no longer its own.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void WebServer::Serve() {
    while (!m_stop) {
        pollfd waiting{.fd = m_listener, .events = POLLIN, .revents = 0};
        // A timeout gives 0 and leads back to the check of m_stop; accept alone could block for
        // good.
        if (::poll(&waiting, 1, kPatience.count()) <= 0) continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0) continue;
        const timeval patience{.tv_sec = 0, .tv_usec = static_cast<suseconds_t>(kPatience.count() * 1000)};
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (ReadRequest(connection)) {
            // Counted before the reply, so Reply sees 1 during the first request.
            ++m_requests;
            Reply(connection);
        }
        ::close(connection);
    }
}

bool WebServer::ReadRequest(int connection) const {
    std::string request;
    char bytes[4096];
    // Searches all that has come so far, so an end of headers split between two reads is found.
    // Reading also stops at 16384 bytes, and such a request is answered too.
    while (!m_stop && request.find("\r\n\r\n") == std::string::npos && request.size() < sizeof bytes * 4) {
        const ssize_t count = ::recv(connection, bytes, sizeof bytes, 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        if (count > 0) request.append(bytes, count);
    }
    // A POST's body is small and follows its headers at once; what is left of it is never read.
    return !m_stop;
}

void WebServer::Reply(int connection) {
    const std::string endless(64 << 10, ' ');
    const std::string headerLine = "X-Pad: " + std::string(1000, 'y') + "\r\n";
    // It serves one connection at a time, so a client must not keep one for its next request.
    const std::string headers =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(m_body.size()) + "\r\n\r\n";
    const std::string_view body = m_body;
    // With CutShortFirst, request 1 is cut short, and from request 2 on the body is sent whole.
    const bool whole = m_answer == Answer::Whole || (m_answer == Answer::CutShortFirst && m_requests > 1);
    switch (whole ? Answer::Whole : m_answer) {
        case Answer::Whole:
            // Closing while received bytes lie unread can reset the connection and cost the client
            // the end of the body, so the client closes first.
            if (Send(connection, headers) && Send(connection, body)) WaitForHangUp(connection);
            return;
        case Answer::EndlessBody:
            if (Send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) Repeat(connection, endless, 0ms);
            return;
        case Answer::CutShort:
        case Answer::CutShortFirst:
            // Promises 100 bytes and sends 50; the close that follows shows the client that the
            // body is incomplete.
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
            if (Send(connection, headers)) Repeat(connection, "x", kTrickle);
            return;
        case Answer::StalledBody:
            // The half is rounded down and the rest starts at the same place: 101 bytes go out as
            // 50 and 51.
            if (!Send(connection, headers) || !Send(connection, body.substr(0, body.size() / 2))) return;
            while (!m_released && !m_stop) std::this_thread::sleep_for(kPatience);
            if (Send(connection, body.substr(body.size() / 2))) WaitForHangUp(connection);
            return;
    }
}

void WebServer::Repeat(int connection, std::string_view bytes, std::chrono::milliseconds pause) {
    while (Send(connection, bytes)) std::this_thread::sleep_for(pause);
}

void WebServer::WaitForHangUp(int connection) {
    char byte = 0;
    while (!m_stop) {
        const ssize_t count = ::recv(connection, &byte, 1, 0);
        // Only an orderly close by the client counts as finished; a reset ends the wait uncounted.
        if (count == 0) ++m_finished;
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return;
    }
}

bool WebServer::Send(int connection, std::string_view bytes) {
    while (!bytes.empty() && !m_stop) {
        // A send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a client that has gone into an error instead of a signal that would end the
        // process.
        const ssize_t count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (count > 0) {
            bytes.remove_prefix(count);
            m_written += count;
        }
    }
    return !m_stop;
}
