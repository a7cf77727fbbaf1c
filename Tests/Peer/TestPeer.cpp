/*
 * Starts the peer program as a child process and talks to it over a socket pair, one end of which
 * is the child's standard input and output. A command goes out as one line and its report comes
 * back as one line of JSON, so calls must take turns. The constructor waits for a first report
 * before it loads the settings file from the temporary folder. The destructor ends the child and
 * puts the default settings back.
 */
#include "Peer/TestPeer.h"

#include <json/json.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include "Platform/ServiceSettings.h"
#include "Support/BuildTree.h"

namespace support {
namespace {

// Takes over inputAndOutput and closes it whether or not the start succeeds. The words are a copy
// because the argument array needs pointers to writable characters.
pid_t Spawn(std::vector<std::string> words, int inputAndOutput) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pair is close-on-exec, but the copies that dup2 makes are not, so the child keeps just
    // these two.
    posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept this end open, recv would not see the end of the stream when the child
    // dies.
    close(inputAndOutput);
    if (error) throw std::system_error(error, std::generic_category(), "cannot start " + words[0]);
    return process;
}

// Stored is the type that the JSON library converts to before the cast: the hand is read as int
// and narrowed to std::uint8_t. A null value gives an empty list.
template <class T, class Stored = T>
std::vector<T> ListOf(const Json::Value& values) {
    std::vector<T> list;
    for (const Json::Value& value : values) list.push_back(static_cast<T>(value.as<Stored>()));
    return list;
}

}  // namespace

TestPeer::TestPeer(long seed) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data())) throw std::runtime_error("no socket pair");
    m_socket = ends[0];
    m_process = Spawn({BuildTree() / "Tests" / "peer", m_folder.Path(), std::to_string(seed)}, ends[1]);
    ReadReport("start");

    std::ostringstream settings;
    settings << std::ifstream(SettingsFile()).rdbuf();
    if (const auto fault = platform::ApplySettings(settings.str(), platform::Settings())) {
        throw std::runtime_error("the peer's settings: " + *fault);
    }
}

TestPeer::~TestPeer() {
    // Must come before the wait: the peer ends with its input, and waitpid would otherwise block.
    close(m_socket);
    waitpid(m_process, nullptr, 0);
    platform::Settings() = {};
}

PeerReport TestPeer::Tell(const std::string& command) {
    const std::string line = command + '\n';
    // MSG_NOSIGNAL keeps a dead peer from killing the test; the loss shows in ReadReport, which
    // throws.
    send(m_socket, line.data(), line.size(), MSG_NOSIGNAL);
    return ReadReport(command);
}

std::string TestPeer::Url(const std::string& path) const {
    return "http://" + platform::Settings().storeHost + path;
}

PeerReport TestPeer::ReadReport(const std::string& command) {
    std::string line;
    // A long report may arrive in several pieces, so reading goes on until the line break.
    while (!line.ends_with('\n')) {
        std::array<char, 4096> chunk{};
        const ssize_t count = TEMP_FAILURE_RETRY(recv(m_socket, chunk.data(), chunk.size(), 0));
        if (count <= 0) throw std::runtime_error("the peer died at: " + command);
        line.append(chunk.data(), count);
    }
    Json::Value report;
    std::istringstream(line) >> report;
    if (report.isMember("error")) throw std::runtime_error(command + ": " + report["error"].asString());

    // Without a table this is null, whose members read as false, 0 and an empty list.
    const Json::Value& table = report["table"];
    return {.received = ListOf<std::string>(report["received"]),
            .complaints = ListOf<std::string>(report["complaints"]),
            .chat = ListOf<std::string>(report["chat"]),
            .links = report["links"].asInt(),
            .untrustedUrl = report["untrustedUrl"].asString(),
            .user = report["user"].asString(),
            .nickname = report["nickname"].asString(),
            .brand = report["brand"].asUInt(),
            .loginKind = report["loginKind"].asInt(),
            .score = report["score"].asInt64(),
            .secrets = ListOf<std::string>(report["secrets"]),
            .atTable = table["attached"].asBool(),
            .playersTurn = table["playersTurn"].asBool(),
            .gamesEnded = table["gamesEnded"].asInt(),
            .hand = ListOf<std::uint8_t, int>(table["hand"])};
}

}  // namespace support
