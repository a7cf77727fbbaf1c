// The length and the seed of a soak. As a plain test a soak is short and always the same. scripts/soak sets DDZ_SOAK to
// "full" and DDZ_SEED to a fresh seed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace soak {

class Run {
public:
    // `unit` names what is counted, such as "games".
    Run(const char* unit, int shortRounds, int fullRounds) : m_unit(unit), m_rounds(shortRounds) {
        const char* form = std::getenv("DDZ_SOAK");
        m_full = form && std::string_view(form) == "full";
        if (m_full) m_rounds = fullRounds;
        if (const char* seed = std::getenv("DDZ_SEED")) m_seed = std::strtol(seed, nullptr, 10);
        std::printf("%d %s with seed %ld\n", m_rounds, m_unit, m_seed);
        std::fflush(stdout);
    }

    bool IsFull() const { return m_full; }
    long Seed() const { return m_seed; }
    int Rounds() const { return m_rounds; }

    // Prints a line at each twentieth of the way.
    void Progress(int done) {
        const long step = 20L * done / m_rounds;
        if (step == m_step) return;
        m_step = step;
        std::printf("%d of %d %s\n", done, m_rounds, m_unit);
        std::fflush(stdout);
    }

private:
    const char* m_unit;
    int m_rounds;
    bool m_full = false;
    long m_seed = 1;
    long m_step = 0;
};

}  // namespace soak
