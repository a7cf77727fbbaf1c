// Why the game cannot start, as one line for the player.
#pragma once

#include <stdexcept>

namespace desktop {

struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace desktop
