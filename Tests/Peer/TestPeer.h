// Runs the test peer as a process of its own, and points the game's settings at it for as long as this lives. The
// peer's time stands still until it is told to advance; `peer --help` lists the commands.
//
//     support::TestPeer peer;
//     peer.Tell("on 10101 drop");
//     ...
//     EXPECT_EQ(peer.Ask().Count("10101"), 1);
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Support/TempFolder.h"

namespace support {

struct PeerReport {
    int Count(const std::string& request) const { return static_cast<int>(std::ranges::count(received, request)); }

    // Command numbers and names of web services, in order of arrival.
    std::vector<std::string> received;
    // Wrong digests, signatures, sessions and records.
    std::vector<std::string> complaints;
    std::vector<std::string> chat;
    int links = 0;
    std::string untrustedUrl;

    // Of whoever logged in last.
    std::string user;
    std::string nickname;
    std::uint32_t brand = 0;
    int loginKind = 0;  // At the lobby.
    std::int64_t score = 0;
    std::vector<std::string> secrets;  // Sessions and the device's identity, in hexadecimal.

    // Of that player's table.
    bool atTable = false;
    bool playersTurn = false;
    int gamesEnded = 0;
    std::vector<std::uint8_t> hand;
};

class TestPeer {
public:
    // Two accounts with one password. The second must be filled up.
    static constexpr char kUser[] = "player";
    static constexpr char kIncompleteUser[] = "newcomer";
    static constexpr char kPassword[] = "secret99";

    explicit TestPeer(long seed = 1);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    // Throws when the peer cannot obey.
    PeerReport Tell(const std::string& command);
    PeerReport Ask() { return Tell("report"); }

    std::string Url(const std::string& path) const;
    std::filesystem::path SettingsFile() const { return m_folder.Path() / "settings.json"; }
    std::filesystem::path TvFile() const { return m_folder.Path() / "tv.properties"; }

private:
    PeerReport ReadReport(const std::string& command);

    TempFolder m_folder;
    int m_socket = -1;
    pid_t m_process = 0;
};

}  // namespace support
