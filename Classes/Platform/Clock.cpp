/*
 * Answers each question about time from one clock: the installed one, or the system's while none
 * is installed. The clock is looked up anew on each call, so a replacement takes effect at once.
 */
#include "Platform/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    // Counts from the first call of Current, starting at 1000: 2.5 seconds later it reads 3500,
    // and it never reads 0.
    std::int64_t Milliseconds() const override {
        constexpr std::int64_t kFirstReading = 1000;
        const auto elapsed = std::chrono::steady_clock::now() - m_start;
        return kFirstReading + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }

    std::int64_t WallSeconds() const override { return std::time(nullptr); }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

const Clock* g_installed = nullptr;

const Clock& Current() {
    static const SystemClock system;
    return g_installed ? *g_installed : system;
}

}  // namespace

void InstallClock(const Clock* clock) {
    g_installed = clock;
}

std::int64_t Milliseconds() {
    return Current().Milliseconds();
}

std::int64_t WallSeconds() {
    return Current().WallSeconds();
}

void SeedRandom() {
    srand48(Current().RandomSeed());
}

}  // namespace platform

long GetTickCount2() {
    return platform::Milliseconds();
}
