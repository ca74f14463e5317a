// One frame of the gameplay scene while a battle runs: the heroine and enemy agents, the enemy's
// AI, effects, HUD and the island around them, driven by the seeded bot. The heroine is made
// invincible so the battles go on; only frames spent in Battle are timed. A 60 fps frame is
// 16.7 ms; the goal is under 2 % of it ("frame_share_%").
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/GameplayHarness.h"
#include "game/core/BattleManager.h"
#include "game/debug/BDebugOverlay.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

std::unique_ptr<bench_support::GameplayHarness> NewRun(std::uint64_t _seed) {
    auto harness = std::make_unique<bench_support::GameplayHarness>(_seed);
    game::BDebugOverlay::Invincible = true;
    return harness;
}

void GameplayFrameInBattle(benchmark::State& _state) {
    std::uint64_t seed = 7;
    auto harness = NewRun(seed);
    double timedSeconds = 0.0;
    for (auto _ : _state) {
        // Walk on untimed to the next battle frame; a run that is over starts again.
        while (!game::BattleManager::InBattle()) {
            if (harness->bot && harness->bot->RunOver()) {
                harness.reset();
                harness = NewRun(++seed);
            }
            harness->StepFrame();
        }
        const auto start = std::chrono::steady_clock::now();
        harness->StepFrame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _state.SetIterationTime(seconds);
        timedSeconds += seconds;
    }
    _state.counters["frame_share_%"] = 100.0 * timedSeconds / static_cast<double>(_state.iterations()) / FrameBudgetSeconds;
}
BENCHMARK(GameplayFrameInBattle)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
