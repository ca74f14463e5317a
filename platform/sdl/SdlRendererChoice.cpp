#include "platform/sdl/SdlRendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr unsigned GlRenderer = 0x1F01;  // GL_RENDERER

bool UsesOpenGl(std::string_view _driver) { return _driver.starts_with("opengl"); }

int DriverIndex(std::string_view _name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && _name == info.name) return i;
    }
    return -1;
}

// A Linux desktop reaches its GPU through a DRM device (or WSL's GPU bridge); without one, OpenGL
// can only run on the CPU, and loading it just to find that out would cost its libraries' memory.
bool MayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/dxg", error);
#else
    return true;
#endif
}

RendererPtr CreateSoftware(SDL_Window* _window) {
    return RendererPtr(SDL_CreateRenderer(_window, DriverIndex("software"), SDL_RENDERER_SOFTWARE));
}

}  // namespace

bool SdlRendererChoice::IsSoftwareRasteriser(std::string_view _glRenderer) {
    std::string lower(_glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char _c) { return std::tolower(_c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

std::string SdlRendererChoice::ProbeGlRenderer(int _driver) {
    // A window of its own, so the real one keeps no OpenGL context (nor its libraries) when the
    // driver turns out to be passed over.
    const WindowPtr probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!probe) return {};
    const RendererPtr renderer(SDL_CreateRenderer(probe.get(), _driver, SDL_RENDERER_ACCELERATED));
    if (!renderer) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

RendererPtr SdlRendererChoice::Create(SDL_Window* _window) {
    // Only the software renderer draws into the window's own surface; SDL would otherwise present
    // that surface through a second, OpenGL renderer (a software one where there is no GPU).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        if (RendererPtr renderer{SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC)}) return renderer;
        engine::Log::Warning("the renderer '{}' asked for cannot be made ({}); drawing in software", asked, SDL_GetError());
        return CreateSoftware(_window);
    }
    const bool mayHaveGpu = MayHaveGpu();
    std::string passedOver;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) continue;
        if (UsesOpenGl(info.name)) {
            if (!mayHaveGpu) continue;
            const std::string device = ProbeGlRenderer(i);
            if (device.empty()) continue;
            if (IsSoftwareRasteriser(device)) {
                passedOver += (passedOver.empty() ? "" : ", ") + std::string(info.name) + " on " + device;
                continue;
            }
        }
        if (RendererPtr renderer{SDL_CreateRenderer(_window, i, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)})
            return renderer;
    }
    if (passedOver.empty()) engine::Log::Info("no GPU renderer: drawing in software");
    else engine::Log::Info("no GPU renderer ({} run on the CPU): drawing in software", passedOver);
    return CreateSoftware(_window);
}

}  // namespace platform
