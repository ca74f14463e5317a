#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/SdlHandles.h"

namespace testing_support {

// The bytes of a picture file of one colour, as a server would send it: PNG, or JPEG when _jpeg.
inline std::string PictureBytes(int _width, int _height, engine::Color _colour, bool _jpeg = false) {
    const platform::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, static_cast<Uint8>(_colour.r * 255.0f), static_cast<Uint8>(_colour.g * 255.0f),
                             static_cast<Uint8>(_colour.b * 255.0f), static_cast<Uint8>(_colour.a * 255.0f)));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(_width) * _height * 8 + 65536);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (_jpeg) IMG_SaveJPG_RW(surface.get(), out, 0, 90);
    else IMG_SavePNG_RW(surface.get(), out, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    return {reinterpret_cast<const char*>(buffer.data()), size};
}

}  // namespace testing_support
