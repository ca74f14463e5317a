// What playing the intro movie costs a frame: one 1/60 s step of the movie clock, decoding the
// picture that became due (the movie has 30 pictures a second, so every other step decodes one).
// The movie plays on the main thread, so this is the share of a 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "engine/core/AppName.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/video/MoviePlayback.h"

namespace {

void BM_IntroMovieFrame(benchmark::State& _state) {
    engine::AppName::Set("skerry");
    engine::Log::SetQuiet(true);
    engine::MoviePlayback playback;
    const auto file = engine::Paths::FindContentFile("Movies/intro.webm");
    if (!playback.Open(file)) {
        _state.SkipWithError("the intro movie is not built");
        return;
    }
    playback.Start(nullptr);
    for (auto _ : _state) {
        if (playback.Advance(1.0 / 60.0)) {
            _state.PauseTiming();
            playback.Open(file);
            playback.Start(nullptr);
            _state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_IntroMovieFrame)->Unit(benchmark::kMicrosecond);

// The one longer frame: opening the movie, which decodes its whole sound track.
void BM_OpenIntroMovie(benchmark::State& _state) {
    engine::AppName::Set("skerry");
    engine::Log::SetQuiet(true);
    const auto file = engine::Paths::FindContentFile("Movies/intro.webm");
    for (auto _ : _state) {
        engine::MoviePlayback playback;
        if (!playback.Open(file)) {
            _state.SkipWithError("the intro movie is not built");
            return;
        }
    }
}
BENCHMARK(BM_OpenIntroMovie)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
