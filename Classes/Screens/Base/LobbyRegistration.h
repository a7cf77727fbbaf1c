// A screen's callback with the lobby, held for as long as the screen lives.
#pragma once

#include <type_traits>

#include "Lobby/ILobby.h"

template <auto Get, auto Set>
class LobbyRegistration {
public:
    using Callback = std::invoke_result_t<decltype(Get), ILobby>;

    LobbyRegistration() = default;
    LobbyRegistration(const LobbyRegistration&) = delete;
    LobbyRegistration& operator=(const LobbyRegistration&) = delete;

    // A screen dies after its successor was made, which may have taken the callback over.
    ~LobbyRegistration() {
        if (m_callback && g_lpLobby && (g_lpLobby->*Get)() == m_callback) (g_lpLobby->*Set)(nullptr);
    }

    // Does nothing without a lobby.
    void Register(Callback callback) {
        m_callback = callback;
        if (g_lpLobby) (g_lpLobby->*Set)(callback);
    }

private:
    Callback m_callback = nullptr;
};
