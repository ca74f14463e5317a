// Headless throughput of the seeded bot run (`skerry --headless --bot --skip-tutorial --seed 7`):
// the whole run from the first frame of "Gameplay" to its end (results reached) or 120 s of play,
// as a multiple of real time ("times_real_time"; the goal is at least 1000).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/GameplayHarness.h"

namespace {

constexpr int RunFrames = 120 * 60;

void SeededBotRun(benchmark::State& _state) {
    double playedSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : _state) {
        bench_support::GameplayHarness harness(7);
        const auto start = std::chrono::steady_clock::now();
        int frame = 0;
        for (; frame < RunFrames && !(harness.bot && harness.bot->RunOver()); ++frame) harness.StepFrame();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        playedSeconds += frame * bench_support::GameplayHarness::Frame;
    }
    _state.counters["times_real_time"] = playedSeconds / wallSeconds;
}
BENCHMARK(SeededBotRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
