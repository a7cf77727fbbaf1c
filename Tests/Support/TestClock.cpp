/*
 * Reports two fixed starting times plus the time that the test has added, so a run repeats
 * exactly.
 */
#include "Support/TestClock.h"

namespace support {
namespace {

constexpr std::int64_t kFirstMillisecond = 1000;
constexpr std::int64_t kFirstWallSecond = 1'718'454'600;  // 2024-06-15 12:30 UTC

}  // namespace

TestClock::TestClock(long seed) : m_seed(seed) {
    platform::InstallClock(this);
}

TestClock::~TestClock() {
    platform::InstallClock(nullptr);
}

std::int64_t TestClock::Milliseconds() const {
    // Rounds the sum, not each step: three frames of 16,667 microseconds give 50 ms, not 48.
    return kFirstMillisecond + std::chrono::duration_cast<std::chrono::milliseconds>(m_elapsed).count();
}

std::int64_t TestClock::WallSeconds() const {
    return kFirstWallSecond + std::chrono::duration_cast<std::chrono::seconds>(m_elapsed).count();
}

}  // namespace support
