#include "platform/sdl/SdlTextureCache.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace platform {

SDL_Texture* SdlTextureCache::Get(std::uint32_t _imageId) {
    const engine::Image* image = engine::Image::Find(_imageId);
    if (!image || image->Width() <= 0 || image->Height() <= 0) return nullptr;
    // Pixels are editable in place; a buffer resized by mistake must not be read past its end.
    if (image->Pixels().size() < static_cast<std::size_t>(image->Width()) * image->Height() * 4) {
        engine::Log::WarningOnce("texture-size", "an image's pixel buffer is smaller than its size; it is not drawn");
        return nullptr;
    }
    Entry& entry = textures[_imageId];
    if (entry.texture && entry.version == image->Version()) return entry.texture.get();
    if (!entry.texture) {
        entry.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              image->Width(), image->Height()));
        if (!entry.texture) {
            engine::Log::WarningOnce("texture-create", std::string("cannot create a texture: ") + SDL_GetError());
            textures.erase(_imageId);
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(entry.texture.get(), nullptr, image->Pixels().data(), image->Width() * 4);
    entry.version = image->Version();
    return entry.texture.get();
}

void SdlTextureCache::DropDeadImages() {
    std::erase_if(textures, [](const auto& _pair) { return engine::Image::Find(_pair.first) == nullptr; });
}

}  // namespace platform
