#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/FrameBuilder.h"
#include "platform/sdl/SdlFonts.h"

namespace platform {

struct HeadlessSettings {
    int frames = 120;
    // Asked after every frame: true ends the run early (before `frames`).
    std::function<bool()> stopWhen;
    // The screen the game lays itself out for (no window is opened).
    int width = 1280;
    int height = 720;
    // When set, the last frame is drawn offscreen and written here as a PNG.
    std::string screenshot;
    // Needed for a screenshot and for stats; without them text is laid out with the engine's estimate.
    std::shared_ptr<SdlFonts> fonts;
    // Every frame is also built and drawn offscreen, and at the end a block of frame statistics is
    // printed to standard output (see FrameStats).
    bool stats = false;
};

// Runs the game with no window and no video subsystem: a fixed number of frames (fewer when
// stopWhen says so) stepped with a fixed delta of 1/60 s, the UTC clock moving one frame with
// each (unless a test has set it), so every run with the same seed is the same; optionally writes
// the last frame as a PNG drawn by the same drawer as the window, on a software surface, or draws
// every frame there and reports what the frames cost. Input pushed between runs is taken in by the
// world's PointerRouter, as in a window.
class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessSettings _settings) : settings(std::move(_settings)) {}

    // Returns the process exit code: 0, or 1 (with one error line) when the screenshot or the stats
    // were asked for and could not be made, or the screenshot could not be written; a screenshot
    // target that exists and is not a regular file (a symbolic link, a named pipe, a device) is
    // refused before the run.
    int Run(engine::World& _world, const FrameBuilder& _buildFrame);

    static constexpr double FrameSeconds = 1.0 / 60.0;

private:
    HeadlessSettings settings;
};

}  // namespace platform
