#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// Text lines rendered to textures on one SDL_Renderer, kept for reuse by (text, pixel size, bold,
// colour) and bounded in lines and in pixels, so an ever-changing label (a timer) cannot grow it
// without end, nor big lines hold many megabytes.
class SdlTextCache {
public:
    struct Line {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    static constexpr std::size_t Capacity = 256;
    // About a screen's worth of text: four megabytes of pixels.
    static constexpr std::size_t PixelBudget = std::size_t{1} << 20;

    SdlTextCache(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts)
        : renderer(_renderer), fonts(std::move(_fonts)) {}

    // The rendered line; null for empty text or when it cannot be rendered.
    const Line* Get(const engine::DrawText& _text);
    std::size_t Size() const { return lines.Size(); }
    std::size_t Pixels() const { return pixels; }

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        std::uint32_t rgba;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& _key) const;
    };

    SDL_Renderer* renderer;
    std::shared_ptr<SdlFonts> fonts;
    LruCache<Key, Line, KeyHash> lines{Capacity};
    std::size_t pixels = 0;
};

}  // namespace platform
