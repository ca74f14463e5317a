#include "platform/sdl/SdlWindowHost.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/services/WebBrowser.h"
#include "engine/time/FrameRate.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/sdl/SdlEventMapper.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRendererChoice.h"
#include "platform/sdl/SdlWebBrowser.h"

namespace platform {

namespace {
constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

// Holds the video and controller subsystems for as long as the window is open.
struct SubsystemLease {
    bool ok = SDL_InitSubSystem(Subsystems) == 0;
    ~SubsystemLease() {
        if (ok) SDL_QuitSubSystem(Subsystems);
    }
};

// Sets an SDL hint for as long as the window is open and then puts back what was there, so that
// whatever else uses SDL in this process afterwards (a second host, a drawer) sees its defaults.
class ScopedHint {
public:
    ScopedHint(const char* _name, const char* _value) : name(_name) {
        if (const char* old = SDL_GetHint(_name)) previous = old;
        SDL_SetHint(_name, _value);
    }
    ~ScopedHint() {
        if (previous) SDL_SetHint(name, previous->c_str());
        else SDL_ResetHint(name);
    }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

void UpdateViewport(SDL_Window* _window, SDL_Renderer* _renderer, SdlEventMapper& _mapper) {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight) != 0) {
        pixelWidth = windowWidth;
        pixelHeight = windowHeight;
    }
    _mapper.SetViewport(windowWidth, windowHeight, pixelWidth, pixelHeight);
    engine::Screen::SetSize(pixelWidth, pixelHeight);
}

// A screen that is touched directly; a touchpad moves the mouse and does not count.
bool HasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

void ToggleFullscreen(SDL_Window* _window) {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::Warning("cannot switch full screen: {}", SDL_GetError());
}
}  // namespace

int SdlWindowHost::Run(engine::World& _world, const FrameBuilder& _buildFrame) {
    SK_ASSERT(settings.fonts != nullptr, "the window host needs the fonts to draw text");
    // Phones send their back key as a key press instead of closing the app.
    const ScopedHint trapBackButton(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Scaled sprites are filtered in the window; renderers made after it keep SDL's default.
    const ScopedHint scaleQuality(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SubsystemLease lease;
    if (!lease.ok) {
        engine::Log::Error("cannot start SDL video: {} (use --headless where there is no display)", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            settings.width, settings.height, flags));
    if (!window) {
        engine::Log::Error("cannot open a window: {} (use --headless where there is no display)", SDL_GetError());
        return 1;
    }
    const RendererPtr renderer = SdlRendererChoice::Create(window.get());
    if (!renderer) {
        engine::Log::Error("cannot make a renderer: {}", SDL_GetError());
        return 1;
    }
    // Web pages open in the system browser while the window runs; the recording one comes back after.
    engine::WebBrowser::Install(std::make_unique<SdlWebBrowser>());
    struct BrowserReset {
        ~BrowserReset() { engine::WebBrowser::Install(nullptr); }
    } const browserReset;
    SdlDrawer drawer(renderer.get(), settings.fonts);
    SdlEventMapper mapper;
    // A touch screen changes what the game's hints name (taps instead of keys and clicks).
    engine::Input::SetTouchScreen(HasTouchScreen());
    engine::DrawList list;
    FrameStats stats;
    FramePacer pacer;

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previousFrame = 0;
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        UpdateViewport(window.get(), renderer.get(), mapper);
        bool quit = false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (mapper.Handle(event)) {
                case SdlEventMapper::HostRequest::Quit: quit = true; break;
                case SdlEventMapper::HostRequest::ToggleFullscreen: ToggleFullscreen(window.get()); break;
                case SdlEventMapper::HostRequest::None: break;
            }
        }
        if (quit || engine::Application::QuitRequested()) break;
        UpdateViewport(window.get(), renderer.get(), mapper);

        const double delta =
            previousFrame == 0 ? FrameSeconds : static_cast<double>(frameStart - previousFrame) / ticksPerSecond;
        previousFrame = frameStart;
        FrameSample sample;
        const double stepStart = FrameStats::Now();
        _world.Step(delta);
        const double stepped = FrameStats::Now();
        sample.updateSeconds = stepped - stepStart;

        // Nothing is drawn while the app is in the background: mobile systems forbid it, and no one
        // would see it on a desktop.
        if (!mapper.InBackground()) {
            list.Clear(engine::Screen::Width(), engine::Screen::Height(), engine::Color::Black());
            _buildFrame(_world, list);
            const double built = FrameStats::Now();
            drawer.Draw(list);
            SDL_RenderPresent(renderer.get());
            sample.buildSeconds = built - stepped;
            sample.drawSeconds = FrameStats::Now() - built;
            sample.drawCalls = drawer.LastCounts().drawCalls;
            sample.vertices = drawer.LastCounts().vertices;
            if (settings.stats) stats.Add(sample);
        }

        // Paced to the app's frame rate: faster displays, and renderers whose vsync does not wait
        // (software ones report it anyway), would otherwise spin.
        const double now = static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond;
        const double wait = pacer.Wait(now, 1.0 / engine::FrameRate::Target());
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
    }
    if (settings.stats) std::fputs(stats.Report().c_str(), stdout);
    return 0;
}

}  // namespace platform
