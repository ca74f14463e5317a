// One frame of the gameplay scene while a battle runs: the heroine and enemy agents, the enemy's
// AI, effects, HUD, the friendly monsters and the island around them, driven by the seeded bot.
// The heroine is made invincible so the battles go on; only frames spent in Battle are timed. A
// 60 fps frame is 16.7 ms; the goal is under 2 % of it ("frame_share_%"). The second case fills
// both mod slots (poison, whose effect ticks on the enemy, and slow, which counts every frame of
// its slow).
#include <benchmark/benchmark.h>

#include <chrono>
#include <span>

#include "bench/GameplayHarness.h"
#include "game/core/BattleManager.h"
#include "game/core/GameEnums.h"
#include "game/debug/BDebugOverlay.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

constexpr game::ModType BothSlots[] = {game::ModType::Poison, game::ModType::Slow};

std::unique_ptr<bench_support::GameplayHarness> NewRun(std::uint64_t _seed, std::span<const game::ModType> _mods) {
    auto harness = std::make_unique<bench_support::GameplayHarness>(_seed, _mods);
    game::BDebugOverlay::Invincible = true;
    return harness;
}

void TimeBattleFrames(benchmark::State& _state, std::span<const game::ModType> _mods) {
    std::uint64_t seed = 7;
    auto harness = NewRun(seed, _mods);
    double timedSeconds = 0.0;
    for (auto _ : _state) {
        // Walk on untimed to the next battle frame; a run that is over starts again.
        while (!game::BattleManager::InBattle()) {
            if (harness->bot && harness->bot->RunOver()) {
                harness.reset();
                harness = NewRun(++seed, _mods);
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

void GameplayFrameInBattle(benchmark::State& _state) { TimeBattleFrames(_state, {}); }
void GameplayFrameInBattleWithBothModSlotsFull(benchmark::State& _state) { TimeBattleFrames(_state, BothSlots); }

BENCHMARK(GameplayFrameInBattle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameInBattleWithBothModSlotsFull)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
