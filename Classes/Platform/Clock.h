// The one source of time and of the random seed. Tests replace it, so that a whole game runs in an instant and the
// same way every time.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic, and never 0: timers take 0 for "not running".
    virtual std::int64_t Milliseconds() const = 0;
    // Since the Unix epoch.
    virtual std::int64_t WallSeconds() const = 0;
    // What the next table seeds lrand48 with.
    virtual long RandomSeed() const { return WallSeconds() / 2; }
};

// Null puts the system's clock back. The clock must outlive its use.
void InstallClock(const Clock* clock);

std::int64_t Milliseconds();
std::int64_t WallSeconds();
void SeedRandom();

}  // namespace platform

// The millisecond clock of the online services.
long GetTickCount2();
