/*
 * Runs the peer in a single thread: one poll loop accepts connections, moves their bytes, ticks
 * the tables and obeys commands that arrive as lines on standard input. Each command gets one line
 * of JSON on standard output, after a first report that is printed at the start. Lobby and room
 * connections are kept in m_links and web requests in m_requests, and all of them work on the one
 * m_world. WriteFiles hands the ports, keys and addresses to the game as settings.
 */
#include "Peer/Server/Server.h"

#include <json/writer.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iostream>

#include "Peer/Server/HostedTable.h"
#include "Peer/Server/Links/LobbyLink.h"
#include "Peer/Server/Links/RoomLink.h"
#include "Peer/Server/Web/WebConnection.h"

namespace peer {
namespace {

constexpr int kTickMilliseconds = 1000;
constexpr int kIdleMilliseconds = 50;

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    // The flush belongs to the test, so that an error which shows only when the buffer is written
    // out is noticed too.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// Takes connections until Accept gives a negative number. A listener that is not open is skipped.
void AcceptAll(const std::optional<Listener>& listener, const auto& take) {
    if (!listener) return;
    for (int socket = listener->Accept(); socket >= 0; socket = listener->Accept()) take(socket);
}

void Print(const Json::Value& answer) {
    Json::StreamWriterBuilder oneLine;
    // No indentation keeps the answer on one line, so a reader can take a line as a whole answer.
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    std::cout << Json::writeString(oneLine, answer) << std::endl;
}

}  // namespace

// With a seed there is a clock of the server's own, and Run then ticks no tables by real time. The
// ports are copied from the listeners, which must be open by now, because the room list and the
// files quote them.
Server::Server(std::optional<long> seed) {
    if (seed) m_clock.emplace(*seed);
    m_world.lobbyPort = m_lobby->Port();
    m_world.roomPort = m_room->Port();
    m_world.webPort = m_web->Port();
}

void Server::WriteFiles(const std::filesystem::path& folder) {
    Json::Value settings;
    settings["lobbyHost"] = "127.0.0.1";
    settings["lobbyPort"] = m_world.lobbyPort;
    settings["packetKey"] = ToHex(kPacketKey);
    settings["packetIv"] = ToHex(kPacketIv);
    settings["lobbyCheckText"] = kLobbyCheckText;
    settings["storeSigningText"] = kStoreSigningText;
    settings["registerCheckSigningText"] = kNameCheckSigningText;
    settings["registerSigningText"] = kRegisterSigningText;
    settings["presentSigningText"] = kPresentSigningText;
    for (const char* key : {"gameInfoHost", "announceHost", "roomCountHost", "storeHost", "fillUpHost",
                            "registerPageHost", "ruskRegisterHost", "vorinRegisterHost", "ruskGiftHost"}) {
        settings[key] = m_world.WebHost();
    }
    settings["registerUrl"] = m_world.Url("/register");
    settings["dailyPresentUrl"] = m_world.Url("/present");
    WriteFile(folder / "settings.json", settings.toStyledString());

    // Dereferenced without a check, so the world must hold this account before the files are
    // written.
    const Account& viewer = *m_world.FindAccount("television");
    std::ostringstream tv;
    tv << "areaId=" << viewer.brandId << "\nuser=" << viewer.userId << "\nsession=" << ToHex(viewer.roomSession)
       << "\nroomName=" << kRooms[0].name << "\nroomId=" << kRooms[0].id
       << "\nroomHost=127.0.0.1\nroomPort=" << m_world.roomPort << '\n';
    WriteFile(folder / "tv.properties", tv.str());
}

void Server::Run() {
    Print(Report());
    std::string commands;
    std::int64_t nextTick = 0;
    for (;;) {
        const bool commanded = Wait();
        // First, so that a command finds all that the game sent before it.
        ServeConnections();
        if (!m_clock && platform::Milliseconds() >= nextTick) {
            // Counted from now and not from the last due time, so a late tick is not made up by
            // several in a row.
            nextTick = platform::Milliseconds() + kTickMilliseconds;
            TickTables();
        }
        if (!commanded) continue;

        std::array<char, 4096> chunk{};
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        // End of input or a read error ends the server.
        if (count <= 0) return;
        commands.append(chunk.data(), count);
        // One read may bring several commands or part of one; an unfinished line stays in the
        // buffer until its end arrives.
        for (std::size_t end = commands.find('\n'); end != commands.npos; end = commands.find('\n')) {
            const Json::Value answer = Obey(commands.substr(0, end));
            commands.erase(0, end + 1);
            // Runs between the command and its answer, so that what the command set going gets a
            // chance to be sent before the answer is seen.
            ServeConnections();
            Print(answer);
        }
    }
}

// Returns whether standard input has something to report. A hang-up counts as well, and so Run
// goes on to read and finds the end.
bool Server::Wait() {
    std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
    for (const auto* listener : {&m_lobby, &m_room, &m_web, &m_untrustedWeb}) {
        if (*listener) watched.push_back({(*listener)->Descriptor(), POLLIN, 0});
    }
    for (const auto* connections : {&m_links, &m_requests}) {
        for (const auto& connection : *connections) {
            // While trickling, a writable socket would wake poll at once; without POLLOUT the
            // timeout of 1 ms sets the pace instead.
            const bool writes = connection->HasOutput() && !m_world.trickles;
            watched.push_back({connection->Descriptor(), static_cast<short>(writes ? POLLIN | POLLOUT : POLLIN), 0});
        }
    }
    // The limit of 50 ms keeps the loop turning without traffic, so that ticks come on time.
    poll(watched.data(), watched.size(), m_world.trickles ? 1 : kIdleMilliseconds);
    return watched.front().revents != 0;
}

void Server::ServeConnections() {
    AcceptAll(m_lobby, [&](int socket) { m_links.push_back(std::make_unique<LobbyLink>(socket, m_world)); });
    AcceptAll(m_room, [&](int socket) { m_links.push_back(std::make_unique<RoomLink>(socket, m_world)); });
    AcceptAll(m_web, [&](int socket) { m_requests.push_back(std::make_unique<WebConnection>(socket, m_world)); });
    AcceptAll(m_untrustedWeb, [&](int socket) {
        m_world.Receive("untrusted");
        // Here a completed exchange is the failure, so it is recorded as a complaint.
        if (ServeUntrusted(socket)) m_world.complaints.emplace_back("an untrusted certificate was accepted");
    });

    // New sockets were added above and finished ones go only after the inner loop, so neither list
    // changes while it is walked.
    for (auto* connections : {&m_links, &m_requests}) {
        for (const auto& connection : *connections) {
            connection->Read();
            // While trickling, each pass sends at most one byte per connection, so frames reach
            // the game in pieces.
            connection->Flush(m_world.trickles ? 1 : SIZE_MAX);
        }
        // Destroys the finished connections; for a RoomLink this also detaches its table.
        std::erase_if(*connections, [](const auto& connection) { return connection->IsOver(); });
    }
}

void Server::TickTables() {
    // Goes by the accounts and not the links, so a table whose player has lost the connection goes
    // on ticking.
    for (const Account& account : m_world.accounts) {
        if (account.table) account.table->Tick();
    }
}

}  // namespace peer
