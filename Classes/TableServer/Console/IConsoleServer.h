// The game that the console server hosts.
#pragma once

class IGameLogic;

class IConsoleServer {
public:
    static constexpr int GetMaxPlayerCount() { return 3; }
    static constexpr int GetMinPlayerCount() { return 3; }
    // The caller owns the logic.
    static IGameLogic* CreateGameLogic();
};
