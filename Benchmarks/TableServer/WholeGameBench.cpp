#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "Support/Memory.h"
#include "Support/TestClock.h"
#include "TableHost/TestTable.h"

namespace {

// The table announces every game on standard error, and the terminal is not what is measured.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = dup(STDERR_FILENO);
};

class RobotTable {
public:
    RobotTable() {
        for (short seat = 0; seat < kSeatCount; ++seat) m_table.SeatRobot(seat);
    }

    void PlayGame() {
        for (const int ended = m_table.gamesEnded; m_table.gamesEnded == ended;) {
            m_clock.Advance(std::chrono::seconds(1));
            m_table.Tick();
        }
    }

    int RefusedRobotPlays() const { return m_table.robotFallbacks; }

private:
    QuietStandardError m_quiet;
    support::TestClock m_clock;
    support::TestTable m_table;
};

void ThreeRobotGames(benchmark::State& state) {
    constexpr int kWarmUpGames = 1000;
    RobotTable table;
    for (int game = 0; game < kWarmUpGames; ++game) table.PlayGame();

    const auto heapBefore = static_cast<double>(support::HeapBytes());
    for (auto _ : state) table.PlayGame();
    const double heapGrowth = static_cast<double>(support::HeapBytes()) - heapBefore;

    if (table.RefusedRobotPlays() > 0) state.SkipWithError("the table refused a robot's play");
    state.counters["heap_growth_bytes"] = heapGrowth;
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target 2000 games/s, flat memory");
}
BENCHMARK(ThreeRobotGames)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
