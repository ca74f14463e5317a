#include "platform/sdl/SdlRendererChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SdlRendererChoice, KnowsOpenGlRasterisersThatRunOnTheCpu) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                 {"softpipe", true},
                 {"Software Rasterizer", true},
                 {"Google SwiftShader", true},
                 {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                 {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(platform::SdlRendererChoice::IsSoftwareRasteriser(c.renderer), c.software);
    }
}

TEST(SdlRendererChoice, AWindowWithNoGpuDrawsWithTheSoftwareRenderer) {
    // SDL's dummy video driver has no OpenGL at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        const platform::WindowPtr window(SDL_CreateWindow("choice", 0, 0, 64, 48, 0));
        ASSERT_TRUE(window) << SDL_GetError();
        const platform::RendererPtr renderer = platform::SdlRendererChoice::Create(window.get());
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(renderer.get(), &info), 0);
        EXPECT_STREQ(info.name, "software");
        // Drawn into the window's own surface, not presented through a second renderer.
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
