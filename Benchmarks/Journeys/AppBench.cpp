// The whole app at 960x640 with the software renderer. A process can launch it only once.
#include <benchmark/benchmark.h>

#include <optional>

#include "Player/TableMoves.h"
#include "Support/Memory.h"

namespace {

using namespace support;

void CountMemory(benchmark::State& state) {
    state.counters["resident MB"] = static_cast<double>(ResidentBytes()) / 1e6;
}

void LaunchEmptyApp(benchmark::State& state) {
    std::optional<TestApp> app;
    for (auto _ : state) app.emplace().Show();
    CountMemory(state);
    state.SetLabel("the floor of LaunchToMenu");
}
BENCHMARK(LaunchEmptyApp)->Iterations(1)->Unit(benchmark::kMillisecond);

void LaunchToMenu(benchmark::State& state) {
    std::optional<Player> player;
    for (auto _ : state) player.emplace().Show();
    CountMemory(state);
    state.SetLabel("target 400 ms");
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

void MenuToTable(benchmark::State& state) {
    Player player;
    player.Show();
    for (auto _ : state) {
        GoToOfflineTable(player);
        player.Show();
    }
    CountMemory(state);
    state.SetLabel("target 300 ms, 130 MB");
}
BENCHMARK(MenuToTable)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each frame is timed while the robot plays for the user, from the first turn on.
void MidGameFrames(benchmark::State& state, const std::function<void(Player&)>& draw) {
    Player player;
    GoToOfflineTable(player);
    player.Tap("KW_BTN_START_GAME");
    PlayUntil(player, "a turn to play", [&] { return MustPlay(player); });
    player.Tap("KW_BTN_TRUST");
    player.Show();
    for (auto _ : state) {
        player.Step();
        draw(player);
    }
    if (player.Sees(kResultPanel)) state.SkipWithError("the game ended too early");
    CountMemory(state);
}

void WholeFrame(benchmark::State& state) {
    MidGameFrames(state, &Player::Show);
    state.SetLabel("target 6 ms, 130 MB");
}
BENCHMARK(WholeFrame)->Iterations(20 * kFramesASecond)->Unit(benchmark::kMillisecond);

// Drawing only queues commands, which SDL carries out when the picture is presented.
void CoreWorkInAFrame(benchmark::State& state) {
    MidGameFrames(state, [&](Player& player) {
        player.Draw();
        state.PauseTiming();
        player.Present();
        state.ResumeTiming();
    });
    state.SetLabel("target 0.3 ms");
}
BENCHMARK(CoreWorkInAFrame)->Iterations(20 * kFramesASecond)->Unit(benchmark::kMillisecond);

}  // namespace
