#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>
#include "bench/GameplayHarness.h"
#include "engine/l10n/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/store/Paths.h"
#include "game/core/BattleManager.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "engine/render/Image.h"
int main(int argc, char** argv) {
    int w = argc > 1 ? atoi(argv[1]) : 1280, h = argc > 2 ? atoi(argv[2]) : 720;
    std::string error;
    auto fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    platform::SdlFonts::InstallTextMeasure(fonts);
    engine::Localization::Current().LoadDirectory(engine::Paths::ContentDirectory() / "text");
    auto canvas = platform::SoftwareCanvas::Create(w, h, fonts, error);
    auto harness = std::make_unique<bench_support::GameplayHarness>(7, w, h);
    engine::DrawList list;
    std::vector<double> kept, full; double build = 0; int n = 0;
    for (int f = 0; f < 2400; ++f) {
        harness->StepFrame();
        double s0 = platform::FrameStats::Now();
        engine::FrameRenderer::Build(*harness->world, list);
        double s = platform::FrameStats::Now(); build += s - s0; ++n;
        canvas->Draw(list); canvas->Finish();
        double ms = (platform::FrameStats::Now() - s) * 1000;
        if (!game::BattleManager::InBattle()) continue;
        (canvas->Drawer().Kept() > 0 ? kept : full).push_back(ms);
    }
    auto report = [](const char* name, std::vector<double> v) { if (v.empty()) return; std::sort(v.begin(), v.end()); double sum = 0; for (double x : v) sum += x; printf("%s: %zu frames mean %.2f p50 %.2f p95 %.2f\n", name, v.size(), sum / v.size(), v[v.size()/2], v[v.size()*95/100]); };
    report("battle, kept bottom", kept); report("battle, full draw", full);
    printf("build mean %.3f ms\n", build / n * 1000);
    printf("textures %zu texts %zu\n", canvas->Drawer().Textures().Size(), canvas->Drawer().Texts().Size());
    size_t bytes = 0; int count = 0;
    for (std::uint32_t id = 1; id < 100000; ++id) if (auto* im = engine::Image::Find(id)) { bytes += im->Pixels().size(); ++count; }
    printf("images alive %d, %.1f MB\n", count, bytes / 1e6);
}
