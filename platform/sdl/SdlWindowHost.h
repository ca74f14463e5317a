#pragma once

#include <memory>
#include <string>

#include "platform/sdl/FrameBuilder.h"
#include "platform/sdl/SdlFonts.h"

namespace platform {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // The window's caption: the app's name.
    std::string title;
    // Required: the text of the game is drawn with these.
    std::shared_ptr<SdlFonts> fonts;
    // When the window closes, a block of statistics of the frames drawn is printed to standard
    // output (see FrameStats).
    bool stats = false;
};

// Plays the game in a resizable window: polls SDL events into engine::Input, steps the world with
// the real frame time, draws the frame and presents it, until the window is closed. F11 switches
// between the window and desktop full screen. The world's PointerRouter takes the queued input in
// at the start of each frame, so the world must have one.
class SdlWindowHost {
public:
    explicit SdlWindowHost(WindowSettings _settings) : settings(std::move(_settings)) {}

    // Runs until the player closes the window. Returns the process exit code: 0, or 1 (with one
    // error line) when no window or renderer can be made.
    int Run(engine::World& _world, const FrameBuilder& _buildFrame);

    // The target frame time: frames never run faster than 60 a second.
    static constexpr double FrameSeconds = 1.0 / 60.0;

private:
    WindowSettings settings;
};

}  // namespace platform
