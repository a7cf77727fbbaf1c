// Loopback sockets that never block.
#pragma once

#include <string>
#include <string_view>

namespace peer {

// Listens on a port of the system's choice.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Descriptor() const { return m_socket; }
    int Port() const { return m_port; }
    // Negative when nobody is waiting.
    int Accept() const;

private:
    int m_socket;
    int m_port = 0;
};

class Connection {
public:
    explicit Connection(int socket) : m_socket(socket) {}
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Descriptor() const { return m_socket; }
    bool HasOutput() const { return !m_output.empty(); }
    bool IsOver() const { return m_dropped || (m_finished && !HasOutput()); }

    void Read();
    void Flush(std::size_t mostBytes);
    void Write(std::string_view bytes) { m_output += bytes; }
    void Drop() { m_dropped = true; }

protected:
    // Takes what it can use from the front of `input`.
    virtual void OnInput(std::string& input) = 0;
    // Closes once all is written.
    void Finish() { m_finished = true; }

private:
    int m_socket;
    std::string m_input;
    std::string m_output;
    bool m_finished = false;
    bool m_dropped = false;
};

}  // namespace peer
