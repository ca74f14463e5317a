#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using namespace engine;

// A scene of 1,000 shapes (a rounded body with an outlined head, like a small rig part) spread over
// twice the visible width, so about half of them are culled.
struct ShapeScene {
    explicit ShapeScene(int _count) {
        Screen::SetSize(2048, 1152);
        world->CreateObject("Camera")->AddComponent<Camera2D>();
        for (int i = 0; i < _count; ++i) {
            GameObject* object = world->CreateObject("shape");
            object->transform().localPosition = {static_cast<float>(i % 50) * 80.0f - 2000.0f, static_cast<float>(i / 50) * 55.0f - 550.0f};
            auto* shape = object->AddComponent<ShapeRenderer>();
            shape->AddRoundedRect({-20, -15, 40, 30}, 8, Fill::Vertical(Color::Hex(0x204060), Color::Hex(0x60a0e0)))
                .AddCircle({0, 25}, 12, Color::Hex(0xf0d0b0))
                .AddCircleOutline({0, 25}, 12, 2, Color::Black());
            shape->sortingOrder = i % 7;
            shapes.push_back(shape);
        }
        world->Step(1.0 / 60.0);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<ShapeRenderer*> shapes;
    DrawList list;
};

// Nothing moves: every shape reuses its cached screen triangles.
void BM_FrameRendererBuildStill(benchmark::State& _state) {
    ShapeScene scene(static_cast<int>(_state.range(0)));
    for (auto _ : _state) {
        FrameRenderer::Build(*scene.world, scene.list);
        benchmark::DoNotOptimize(scene.list.vertices.data());
    }
    _state.counters["vertices"] = static_cast<double>(scene.list.vertices.size());
}
BENCHMARK(BM_FrameRendererBuildStill)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every shape turns a little each frame, so every visible one is re-transformed.
void BM_FrameRendererBuildMoving(benchmark::State& _state) {
    ShapeScene scene(static_cast<int>(_state.range(0)));
    float angle = 0.0f;
    for (auto _ : _state) {
        angle += 1.0f;
        for (ShapeRenderer* shape : scene.shapes) shape->transform().localRotation = angle;
        FrameRenderer::Build(*scene.world, scene.list);
        benchmark::DoNotOptimize(scene.list.vertices.data());
    }
    _state.counters["vertices"] = static_cast<double>(scene.list.vertices.size());
}
BENCHMARK(BM_FrameRendererBuildMoving)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
