#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform {

// Owning handles for SDL objects, so every early return releases what was made.
struct SdlDeleter {
    void operator()(SDL_Window* _window) const { SDL_DestroyWindow(_window); }
    void operator()(SDL_Renderer* _renderer) const { SDL_DestroyRenderer(_renderer); }
    void operator()(SDL_Texture* _texture) const { SDL_DestroyTexture(_texture); }
    void operator()(SDL_Surface* _surface) const { SDL_FreeSurface(_surface); }
    void operator()(TTF_Font* _font) const { TTF_CloseFont(_font); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace platform
