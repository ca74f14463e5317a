#include "platform/headless/HeadlessHost.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace platform {

namespace {

// One frame built and drawn on the canvas, timed.
void DrawFrame(const engine::World& _world, const FrameBuilder& _buildFrame, SoftwareCanvas& _canvas,
               engine::DrawList& _list, FrameSample& _sample) {
    const double start = FrameStats::Now();
    _list.Clear(_canvas.Width(), _canvas.Height(), engine::Color::Black());
    _buildFrame(_world, _list);
    const double built = FrameStats::Now();
    _canvas.Draw(_list);
    _canvas.Finish();
    _sample.buildSeconds = built - start;
    _sample.drawSeconds = FrameStats::Now() - built;
    _sample.drawCalls = _canvas.Drawer().LastCounts().drawCalls;
    _sample.vertices = _canvas.Drawer().LastCounts().vertices;
}

}  // namespace

int HeadlessHost::Run(engine::World& _world, const FrameBuilder& _buildFrame) {
    std::unique_ptr<SoftwareCanvas> canvas;
    if (!settings.screenshot.empty() || settings.stats) {
        // Made before the run so a frame that cannot be drawn fails at once, not minutes later.
        if (!settings.fonts) {
            engine::Log::Error("cannot draw frames without the fonts");
            return 1;
        }
        if (const std::string problem = settings.screenshot.empty() ? std::string() : SoftwareCanvas::TargetProblem(settings.screenshot);
            !problem.empty()) {
            engine::Log::Error("{}", problem);
            return 1;
        }
        std::string error;
        canvas = SoftwareCanvas::Create(settings.width, settings.height, settings.fonts, error);
        if (!canvas) {
            engine::Log::Error("{}", error);
            return 1;
        }
    }

    engine::Screen::SetSize(settings.width, settings.height);
    engine::DrawList list;
    FrameStats stats;
    // The wall clock moves with the frames, from the real time at the start: a run's real-time
    // waits (the free gift's) take the same frames however fast the machine steps them.
    const bool ownClock = !engine::Clock::IsFake();
    if (ownClock) engine::Clock::SetFake(engine::Clock::UtcNow());
    const auto frameLength = std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(FrameSeconds));
    for (int frame = 0; frame < settings.frames; ++frame) {
        FrameSample sample;
        const double start = FrameStats::Now();
        _world.Step(FrameSeconds);
        sample.updateSeconds = FrameStats::Now() - start;
        engine::Clock::AdvanceFake(frameLength);
        if (settings.stats) {
            DrawFrame(_world, _buildFrame, *canvas, list, sample);
            stats.Add(sample);
        }
        if ((settings.stopWhen && settings.stopWhen()) || engine::Application::QuitRequested()) break;
    }
    if (ownClock) engine::Clock::SetFake(std::nullopt);
    if (settings.stats) std::fputs(stats.Report().c_str(), stdout);
    if (settings.screenshot.empty()) return 0;

    FrameSample last;
    DrawFrame(_world, _buildFrame, *canvas, list, last);
    std::string error;
    if (!canvas->SavePng(settings.screenshot, error)) {
        engine::Log::Error("{}", error);
        return 1;
    }
    engine::Log::Info("wrote the last frame to {}", settings.screenshot);
    return 0;
}

}  // namespace platform
