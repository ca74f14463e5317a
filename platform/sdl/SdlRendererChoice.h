#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/SdlHandles.h"

namespace platform {

// Picks the renderer a window draws with: the first GPU driver SDL offers whose device is real
// hardware, else SDL's software renderer. An OpenGL driver that runs on the CPU (Mesa's llvmpipe
// and its kin) is passed over: the software renderer draws this game's frames for much less, and
// it presents straight to the window instead of through such a driver's texture. SDL_RENDER_DRIVER,
// when set, is obeyed. Needs the video subsystem.
class SdlRendererChoice {
public:
    // Null (with SDL's error) when no renderer at all can be made for the window.
    static RendererPtr Create(SDL_Window* _window);

    // Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
    static bool IsSoftwareRasteriser(std::string_view _glRenderer);

private:
    // The GL_RENDERER string of an OpenGL driver tried on a hidden window; empty when it cannot
    // be made or is not OpenGL.
    static std::string ProbeGlRenderer(int _driver);
};

}  // namespace platform
