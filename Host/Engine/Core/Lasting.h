// The engine's process-wide state. It is never destroyed, because the game's own statics may still let go of nodes and
// textures while the process exits.
#pragma once

namespace engine {

template <class State>
State& Lasting() {
    static State* const state = new State;
    return *state;
}

}  // namespace engine
