#include "platform/headless/HeadlessHost.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace platform {

int HeadlessHost::Run(engine::World& _world, const FrameBuilder& _buildFrame) {
    std::unique_ptr<SoftwareCanvas> canvas;
    if (!settings.screenshot.empty()) {
        // Made before the run so a screenshot that cannot be taken fails at once, not minutes later.
        if (!settings.fonts) {
            engine::Log::Error("cannot take a screenshot without the fonts");
            return 1;
        }
        if (const std::string problem = SoftwareCanvas::TargetProblem(settings.screenshot); !problem.empty()) {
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
    // The wall clock moves with the frames, from the real time at the start: a run's real-time
    // waits (the free gift's) take the same frames however fast the machine steps them.
    const bool ownClock = !engine::Clock::IsFake();
    if (ownClock) engine::Clock::SetFake(engine::Clock::UtcNow());
    const auto frameLength = std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(FrameSeconds));
    for (int frame = 0; frame < settings.frames; ++frame) {
        _world.Step(FrameSeconds);
        engine::Clock::AdvanceFake(frameLength);
        if ((settings.stopWhen && settings.stopWhen()) || engine::Application::QuitRequested()) break;
    }
    if (ownClock) engine::Clock::SetFake(std::nullopt);
    if (!canvas) return 0;

    engine::DrawList list;
    list.Clear(settings.width, settings.height, engine::Color::Black());
    _buildFrame(_world, list);
    canvas->Draw(list);
    std::string error;
    if (!canvas->SavePng(settings.screenshot, error)) {
        engine::Log::Error("{}", error);
        return 1;
    }
    engine::Log::Info("wrote the last frame to {}", settings.screenshot);
    return 0;
}

}  // namespace platform
