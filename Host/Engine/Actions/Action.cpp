#include "Engine/Actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Durations are whole frames rounded to a float. Without some slack, half of them would last a frame too long.
constexpr double kSlackSeconds = 1e-4;

}  // namespace

double IntervalAction::Advance(double seconds) {
    if (!std::exchange(m_begun, true)) Begin(*Target());
    if (!IsRunning()) return 0;
    m_elapsed += seconds;
    if (m_elapsed < m_duration - kSlackSeconds) {
        Step(*Target(), float(m_elapsed / m_duration));
        return 0;
    }
    Step(*Target(), 1);
    Stop();
    return std::clamp(m_elapsed - m_duration, 0.0, seconds);
}

}  // namespace engine
