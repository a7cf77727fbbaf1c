// Why the game cannot start, as one line for the player.
#pragma once

#include <stdexcept>
#include <string>

namespace desktop {

struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// In a box of the system's own, where there is a display: a game started from its desktop entry has no terminal to
// tell. Returns once the player has closed it; at once without a display.
void ShowStartupError(const std::string& line);

}  // namespace desktop
