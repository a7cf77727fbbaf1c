// One HTTP request and its reply.
#pragma once

#include "Peer/Server/Connection.h"
#include "Peer/Server/World.h"

namespace peer {

class WebConnection final : public Connection {
public:
    WebConnection(int socket, World& world) : Connection(socket), m_world(world) {}

private:
    void OnInput(std::string& input) override;
    void Serve(const std::string& verb, const std::string& target, const std::string& body);
    void Respond(const std::string& status, const std::string& type, const std::string& body, std::size_t missing = 0);

    World& m_world;
};

// Serves one request over TLS, under a certificate that is right in every way except that nobody vouches for it.
// Answers whether the client went along with that.
bool ServeUntrusted(int socket);

}  // namespace peer
