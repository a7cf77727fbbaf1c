// A clock that moves only when the test says so. It is the process's clock for as long as it lives.
#pragma once

#include <chrono>

#include "Platform/Clock.h"

namespace support {

class TestClock final : public platform::Clock {
public:
    explicit TestClock(long seed = 1);
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(std::chrono::microseconds time) { m_elapsed += time; }
    void SetSeed(long seed) { m_seed = seed; }

    std::int64_t Milliseconds() const override;
    std::int64_t WallSeconds() const override;
    long RandomSeed() const override { return m_seed; }

private:
    std::chrono::microseconds m_elapsed{0};
    long m_seed;
};

}  // namespace support
