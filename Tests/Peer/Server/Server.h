// The peer as a whole: its ports, its clock and the commands that steer it.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <istream>
#include <optional>

#include "Peer/Server/Connection.h"
#include "Peer/Server/World.h"
#include "Support/TestClock.h"

namespace peer {

class Server {
public:
    // With a seed, the deals repeat and time stands still between two "advance" commands.
    explicit Server(std::optional<long> seed);

    // "settings.json" for the game's --config, and "tv.properties" for its --tv.
    void WriteFiles(const std::filesystem::path& folder);
    // Answers each line of the standard input with a line of JSON, until that input ends.
    void Run();

private:
    // Answers whether there is standard input to read.
    bool Wait();
    void ServeConnections();
    void TickTables();

    Json::Value Obey(const std::string& line);
    void Advance(std::istream& arguments);
    void SetFault(std::istream& arguments);
    void Flood(std::istream& arguments);
    HostedTable& Table();
    Json::Value Report();

    std::optional<support::TestClock> m_clock;
    World m_world;
    std::optional<Listener> m_lobby{std::in_place};
    std::optional<Listener> m_room{std::in_place};
    std::optional<Listener> m_web{std::in_place};
    std::optional<Listener> m_untrustedWeb{std::in_place};
    std::vector<std::unique_ptr<Connection>> m_links;
    std::vector<std::unique_ptr<Connection>> m_requests;
};

}  // namespace peer
