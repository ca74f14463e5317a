#include <benchmark/benchmark.h>

#include <memory>

#include "content/battle/BattleSounds.h"
#include "content/battle/EnemyBodies.h"
#include "engine/core/World.h"

namespace {

// Start-up cost of synthesizing and registering every battle sound (the budget is a few tens of
// milliseconds in an optimised build).
void BM_RegisterBattleSounds(benchmark::State& _state) {
    for (auto _ : _state) content::battle::RegisterBattleSounds();
}
BENCHMARK(BM_RegisterBattleSounds)->Unit(benchmark::kMillisecond);

// What one enemy costs when a room spawns it: its rig objects, shapes and bars (the skeletons are
// built once per look, on the first spawn).
void BM_BuildEnemyBody(benchmark::State& _state) {
    const auto look = static_cast<content::battle::EnemyLook>(_state.range(0));
    auto world = std::make_unique<engine::World>();
    content::battle::BuildEnemyBody(*world, look);
    for (auto _ : _state) {
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, look);
        world->Destroy(body.root);
        world->Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_BuildEnemyBody)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
