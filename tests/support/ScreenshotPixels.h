#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// The colour of one pixel of a loaded screenshot.
inline Rgb PixelAt(SDL_Surface* _surface, int _x, int _y) {
    const platform::SurfacePtr rgba(SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0));
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + _y * rgba->pitch;
    return {row[_x * 4], row[_x * 4 + 1], row[_x * 4 + 2]};
}

// How many pixels of the area are within _tolerance (per channel, 0–255) of the colour.
inline int CountNear(SDL_Surface* _surface, SDL_Rect _area, engine::Color _colour, int _tolerance) {
    const platform::SurfacePtr rgba(SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0));
    const int want[3] = {static_cast<int>(_colour.r * 255.0f + 0.5f), static_cast<int>(_colour.g * 255.0f + 0.5f),
                         static_cast<int>(_colour.b * 255.0f + 0.5f)};
    int count = 0;
    for (int y = _area.y; y < _area.y + _area.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = _area.x; x < _area.x + _area.w; ++x)
            if (std::abs(row[x * 4] - want[0]) <= _tolerance && std::abs(row[x * 4 + 1] - want[1]) <= _tolerance &&
                std::abs(row[x * 4 + 2] - want[2]) <= _tolerance)
                ++count;
    }
    return count;
}

// The world's frame as a window of the screen's size would show it, drawn offscreen with the real
// fonts and written to _png on the way; null when it cannot be drawn.
inline platform::SurfacePtr RenderFrame(const engine::World& _world, const std::string& _png) {
    std::string error;
    static const std::shared_ptr<platform::SdlFonts> fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    const std::unique_ptr<platform::SoftwareCanvas> canvas = platform::SoftwareCanvas::Create(width, height, fonts, error);
    if (!canvas) return nullptr;
    engine::DrawList list;
    list.Clear(width, height, engine::Color::Black());
    engine::FrameRenderer::Build(_world, list);
    canvas->Draw(list);
    // Written under a name of this process's own and moved into place, so two runs of the suite
    // at once never write or read each other's half-written picture.
    const std::string mine = _png + "." + std::to_string(getpid()) + ".png";
    if (!canvas->SavePng(mine, error)) return nullptr;
    platform::SurfacePtr shot(IMG_Load(mine.c_str()));
    std::error_code ignored;
    std::filesystem::rename(mine, _png, ignored);
    return shot;
}

}  // namespace testing_support
