// A battle frame of the gameplay scene drawn the way a machine without a GPU draws it: the real
// draw list (built by the frame renderer) through SDL's software renderer into an offscreen
// picture, at 1280x720 and at 2048x1152. The same 600 battle frames of the seeded bot's run are
// drawn one after the other, as a window draws them. The time is the frame's build, draw and the
// renderer's queued work; "draw_calls" and "vertices" are what the drawer handed to SDL per
// frame. A frame at 60 fps is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GameplayHarness.h"
#include "engine/l10n/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/store/Paths.h"
#include "game/core/BattleManager.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace {

// The text tables the app loads, so labels have their real lengths.
void LoadTexts() {
    engine::Localization& texts = engine::Localization::Current();
    if (texts.Languages().empty()) texts.LoadDirectory(engine::Paths::ContentDirectory() / "text");
}

void SoftwareDrawInBattle(benchmark::State& _state) {
    const int width = static_cast<int>(_state.range(0)), height = static_cast<int>(_state.range(1));
    std::string error;
    const std::shared_ptr<platform::SdlFonts> fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    if (!fonts) {
        _state.SkipWithError(error.c_str());
        return;
    }
    platform::SdlFonts::InstallTextMeasure(fonts);
    LoadTexts();
    const std::unique_ptr<platform::SoftwareCanvas> canvas = platform::SoftwareCanvas::Create(width, height, fonts, error);
    if (!canvas) {
        _state.SkipWithError(error.c_str());
        return;
    }

    std::uint64_t seed = 7;
    auto harness = std::make_unique<bench_support::GameplayHarness>(seed, std::span<const game::ModType>{}, width, height);
    engine::DrawList list;
    double drawCalls = 0.0, vertices = 0.0;
    for (auto _ : _state) {
        // Walk on untimed to the next battle frame; a run that is over starts again.
        do {
            if (harness->bot && harness->bot->RunOver()) {
                harness.reset();
                harness = std::make_unique<bench_support::GameplayHarness>(++seed, std::span<const game::ModType>{}, width, height);
            }
            harness->StepFrame();
        } while (!game::BattleManager::InBattle());

        const double start = platform::FrameStats::Now();
        engine::FrameRenderer::Build(*harness->world, list);
        canvas->Draw(list);
        canvas->Finish();
        _state.SetIterationTime(platform::FrameStats::Now() - start);
        drawCalls += canvas->Drawer().LastCounts().drawCalls;
        vertices += canvas->Drawer().LastCounts().vertices;
    }
    const double frames = static_cast<double>(_state.iterations());
    _state.counters["draw_calls"] = drawCalls / frames;
    _state.counters["vertices"] = vertices / frames;
}
BENCHMARK(SoftwareDrawInBattle)->Args({1280, 720})->Args({2048, 1152})->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
