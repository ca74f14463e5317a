#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace platform {

// The textures of engine::Images on one SDL_Renderer: uploaded on first use, uploaded again when
// the image's version changes, released once the image no longer exists.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* _renderer) : renderer(_renderer) {}

    // The texture showing the image with this id now; null if no such image exists (or it is empty).
    SDL_Texture* Get(std::uint32_t _imageId);
    // Releases the textures of images that have been destroyed.
    void DropDeadImages();
    std::size_t Size() const { return textures.size(); }

private:
    struct Entry {
        TexturePtr texture;
        std::uint32_t version = 0;
    };

    SDL_Renderer* renderer;
    std::unordered_map<std::uint32_t, Entry> textures;
};

}  // namespace platform
