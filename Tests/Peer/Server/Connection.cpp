/*
 * Wraps a loopback listener and its accepted connections, with reads and writes that return
 * instead of waiting. Input gathers in a buffer that OnInput eats from the front, and output stays
 * queued until Flush can send it.
 */
#include "Peer/Server/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace peer {

Listener::Listener() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0 for the system to choose, so it is known only after getsockname.
    if (bind(m_socket, general, size) || listen(m_socket, SOMAXCONN) || getsockname(m_socket, general, &size)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
}

Listener::~Listener() {
    close(m_socket);
}

int Listener::Accept() const {
    const int accepted = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK);
    const int on = 1;
    if (accepted >= 0) setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return accepted;
}

Connection::~Connection() {
    close(m_socket);
}

void Connection::Read() {
    std::array<char, 4096> chunk{};
    while (!m_dropped) {
        const ssize_t count = recv(m_socket, chunk.data(), chunk.size(), 0);
        // Nothing more for now; a count of 0 below means that the other side has closed.
        if (count < 0 && errno == EAGAIN) return;
        if (count <= 0) return Drop();
        m_input.append(chunk.data(), count);
        OnInput(m_input);
    }
}

void Connection::Flush(std::size_t mostBytes) {
    if (!HasOutput()) return;
    const ssize_t count = send(m_socket, m_output.data(), std::min(mostBytes, m_output.size()), MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN) Drop();
    // A send may take only a part, and the rest stays for the next call.
    if (count > 0) m_output.erase(0, count);
}

}  // namespace peer
