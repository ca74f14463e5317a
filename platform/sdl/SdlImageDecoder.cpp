#include "platform/sdl/SdlImageDecoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <cstring>
#include <string>

#include "engine/render/ImageHeader.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

SdlImageDecoder::SdlImageDecoder() : installingThread(SDL_ThreadID()) {}

std::optional<engine::DecodedImage> SdlImageDecoder::Decode(std::span<const std::uint8_t> _bytes, std::string& _error) const {
    std::optional<engine::DecodedImage> image = DecodeOnThisThread(_bytes, _error);
    if (SDL_ThreadID() != installingThread) SDL_TLSCleanup();
    return image;
}

std::optional<engine::DecodedImage> SdlImageDecoder::DecodeOnThisThread(std::span<const std::uint8_t> _bytes,
                                                                         std::string& _error) {
    const auto header = engine::ImageHeader::Read(_bytes);
    if (!header) {
        _error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (_bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        _error = "the picture is too large";
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    const std::string type(engine::ImageHeader::FormatName(header->format));
    const SurfacePtr loaded(source ? IMG_LoadTyped_RW(source, 1, type.c_str()) : nullptr);
    if (!loaded) {
        _error = std::string("the picture cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        _error = std::string("the picture cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    engine::DecodedImage image{rgba->w, rgba->h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    const bool locked = SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) == 0;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    if (locked) SDL_UnlockSurface(rgba.get());
    return image;
}

void SdlImageDecoder::Install() { engine::ImageDecoder::Install(std::make_shared<SdlImageDecoder>()); }

}  // namespace platform
