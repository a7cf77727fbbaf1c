// What the online services must agree on with their servers: hosts, URLs, keys and signing texts. The defaults point
// at this machine; a JSON file, whose keys are the names of the fields, replaces any of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t N>
constexpr std::array<std::uint8_t, N> CountingBytes() {
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

struct ServiceSettings {
    static constexpr const char* kLoopback = "127.0.0.1";

    std::string lobbyHost = kLoopback;
    int lobbyPort = 4008;

    // In the file these two are hexadecimal. The packet key is the default RC4 key as well.
    std::array<std::uint8_t, 32> packetKey = CountingBytes<32>();
    std::array<std::uint8_t, 16> packetIv = CountingBytes<16>();

    // Each has a fixed length, that of its default.
    std::string lobbyCheckText = "ddzpc";
    std::string storeSigningText = "=|=|=development-store-0";
    std::string registerCheckSigningText = "development-check0";
    std::string registerSigningText = "development-register-0";
    std::string presentSigningText = "development-gift-0";

    // A name or an address, with or without ":port".
    std::string gameInfoHost = kLoopback;
    std::string announceHost = kLoopback;
    std::string roomCountHost = kLoopback;
    std::string storeHost = kLoopback;
    std::string fillUpHost = kLoopback;
    std::string registerPageHost = kLoopback;
    std::string ruskRegisterHost = kLoopback;
    std::string vorinRegisterHost = kLoopback;
    std::string ruskGiftHost = kLoopback;

    // A whole URL, with the same placeholders, in place of the one that LobbyDataEx builds on the host.
    std::string gameInfoUrl;
    std::string announceUrl;
    std::string roomCountUrl;
    std::string storeUrl;
    std::string fillUpUrl;
    std::string registerPageUrl;
    std::string ruskRegisterUrl;
    std::string vorinRegisterUrl;
    std::string ruskGiftUrl;

    // These two services are off until they have a URL.
    std::string registerUrl;
    std::string dailyPresentUrl;
    int registerMode = 0;  // 0 the game's own form, 1 a web page in the register screen, 2 the browser

    std::string videoAddress = kLoopback;
    std::string videoPassword = "870913";
};

// The settings in force.
ServiceSettings& Settings();

// Applies the JSON text to `settings`. On a fault it changes nothing and answers what is wrong with which key.
[[nodiscard]] std::optional<std::string> ApplySettings(std::string_view json, ServiceSettings& settings);

}  // namespace platform
