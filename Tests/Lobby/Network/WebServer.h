// A web server on this machine that answers every request in one way, most of them bad. It serves one connection at a
// time, until it is destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

enum class Answer {
    Whole,           // the body, whole
    EndlessBody,     // a body without end
    CutShort,        // half of the length that the headers give
    EndlessHeaders,  // headers without end
    SlowHeaders,     // headers, a byte at a time
    SlowBody,        // a long body, a byte at a time
    StalledBody,     // headers and half the body, then nothing until Release()
    CutShortFirst,   // cut short the first time, whole from then on
};

class WebServer {
public:
    explicit WebServer(Answer answer, std::string body = std::string(100000, 'x'));
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/page"; }
    // What the server has written, once it has read a request.
    std::size_t Written() const { return m_written; }
    // The connections that the client has closed after the whole answer.
    int Finished() const { return m_finished; }
    // The requests that it has read.
    int Requests() const { return m_requests; }
    // Lets a stalled body go on.
    void Release() { m_released = true; }

private:
    void Serve();
    bool ReadRequest(int connection) const;
    void Reply(int connection);
    void Repeat(int connection, std::string_view bytes, std::chrono::milliseconds pause);
    void WaitForHangUp(int connection);
    // False once the client has hung up or the test has ended.
    bool Send(int connection, std::string_view bytes);

    const Answer m_answer;
    const std::string m_body;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_released = false;
    std::atomic<std::size_t> m_written = 0;
    std::atomic<int> m_finished = 0;
    std::atomic<int> m_requests = 0;
    std::thread m_thread;
};
