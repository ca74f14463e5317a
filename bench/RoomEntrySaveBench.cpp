// The frame in which the heroine enters a room, which saves the game, on a disk as slow as a
// phone's flash: the store is a real one in a temporary folder, and every sync of its log takes
// 20 ms (so a commit takes at least that). The seeded bot walks the island; only room-entry frames
// are timed, each with the store's writer idle when it starts, as it is seconds after the last
// room. "RoomEntryFrame" is the game's way: the frame makes the save's text and the writer thread
// commits it. "RoomEntryFrameWaitingForTheCommit" waits for that commit inside the frame, as a
// save on the frame would, for comparison. A frame at 60 fps is 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "bench/GameplayHarness.h"
#include "engine/store/SqliteStore.h"
#include "game/core/PlayerManager.h"
#include "tests/support/SlowDiskVfs.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

void TimeRoomEntryFrames(benchmark::State& _state, bool _waitOnTheFrame) {
    testing_support::TempDirectory folder;
    testing_support::SlowDiskVfs disk(20ms);
    const auto store = engine::SqliteStore::Open(folder / engine::SqliteStore::FileName);
    if (!store) {
        _state.SkipWithError("no store");
        return;
    }
    std::uint64_t seed = 7;
    auto harness = std::make_unique<bench_support::GameplayHarness>(seed);
    std::optional<engine::ScopedCurrentStore> onDisk(std::in_place, *store);
    double timedSeconds = 0.0;
    int saves = 0;
    for (auto _ : _state) {
        for (;;) {
            if (harness->bot && harness->bot->RunOver()) {
                onDisk.reset();
                harness.reset();
                harness = std::make_unique<bench_support::GameplayHarness>(++seed);
                onDisk.emplace(*store);
            }
            store->WaitForWrites();
            const std::uint32_t progress = game::PlayerManager::GlobalProgress();
            const auto start = std::chrono::steady_clock::now();
            harness->StepFrame();
            if (_waitOnTheFrame) store->WaitForWrites();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (game::PlayerManager::GlobalProgress() == progress) continue;
            saves += store->HasPendingChanges() || _waitOnTheFrame ? 1 : 0;
            _state.SetIterationTime(seconds);
            timedSeconds += seconds;
            break;
        }
    }
    store->WaitForWrites();
    const double iterations = static_cast<double>(_state.iterations());
    _state.counters["frame_share_%"] = 100.0 * timedSeconds / iterations / FrameBudgetSeconds;
    _state.counters["saved_frames_%"] = 100.0 * saves / iterations;
}

void RoomEntryFrame(benchmark::State& _state) { TimeRoomEntryFrames(_state, false); }
void RoomEntryFrameWaitingForTheCommit(benchmark::State& _state) { TimeRoomEntryFrames(_state, true); }

BENCHMARK(RoomEntryFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(RoomEntryFrameWaitingForTheCommit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
