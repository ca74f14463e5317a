#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/Math.h"
#include "platform/sdl/SdlHandles.h"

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

}  // namespace testing_support
