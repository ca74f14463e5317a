// The save path of the game on a fully populated record: Save (live state -> record -> NRBF ->
// Base64 -> chunks in a memory store, one flush) and Load (chunks -> record -> live state), then
// the record's NRBF encoding and decoding beside nlohmann-json encoding the same record, so the
// two formats are compared in one run. Goals: Save and Load under 0.5 ms each; NRBF encoding at
// least as fast as the JSON one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/store/MemoryStore.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SaveLoadManagerBinaryForm.h"
#include "game/core/SaveLoadManagerJson.h"
#include "tests/game/core/SaveLoadTestSupport.h"

namespace {

using game::SaveLoadManager;
using game::Utilities;

std::vector<std::uint8_t> FullRecordBytes() {
    return engine::nrbf::Write(engine::nrbf::Value(save_testing::FullRecordGraph())).Value();
}

SaveLoadManager FullRecord() { return Utilities::ByteArrayToObject<SaveLoadManager>(FullRecordBytes()).Value(); }

// A memory store holding the full record as the current store, and the live state loaded from it.
struct FullSave {
    FullSave() {
        game::SaveChunks::Write(store, engine::Base64Encode(FullRecordBytes()));
        SaveLoadManager::Load();
    }
    // A record that did not load would reset the game on every Load and time the wrong thing.
    bool Loads() const { return SaveLoadManager::ReadStored(store).HasValue(); }

    engine::MemoryStore store;
    engine::ScopedCurrentStore current{store};
};

void BM_SaveLoadManagerSave(benchmark::State& _state) {
    const FullSave save;
    if (!save.Loads()) return _state.SkipWithError("the full record does not load");
    for (auto _ : _state) SaveLoadManager::Save();
    _state.counters["chunks"] = static_cast<double>(save.store.GetInt(SaveLoadManager::lengthKey));
}
BENCHMARK(BM_SaveLoadManagerSave)->Unit(benchmark::kMicrosecond);

void BM_SaveLoadManagerLoad(benchmark::State& _state) {
    const FullSave save;
    if (!save.Loads()) return _state.SkipWithError("the full record does not load");
    for (auto _ : _state) SaveLoadManager::Load();
    benchmark::DoNotOptimize(game::PlayerManager::GoldCount());
}
BENCHMARK(BM_SaveLoadManagerLoad)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordNrbfEncode(benchmark::State& _state) {
    const SaveLoadManager record = FullRecord();
    std::size_t size = 0;
    for (auto _ : _state) {
        const auto bytes = Utilities::ObjectToByteArray(record);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes->data());
    }
    _state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveRecordNrbfEncode)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordNrbfDecode(benchmark::State& _state) {
    const std::vector<std::uint8_t> bytes = FullRecordBytes();
    for (auto _ : _state) {
        const auto record = Utilities::ByteArrayToObject<SaveLoadManager>(bytes);
        benchmark::DoNotOptimize(record->idleEarnGoldCache);
    }
    _state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveRecordNrbfDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordJsonEncode(benchmark::State& _state) {
    const SaveLoadManager record = FullRecord();
    std::size_t size = 0;
    for (auto _ : _state) {
        const std::string text = game::SaveLoadManagerJson::ToJson(record).dump();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    _state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveRecordJsonEncode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
