#include "platform/sdl/SdlTextCache.h"

#include <functional>

#include "engine/core/Log.h"
#include "platform/sdl/SdlColor.h"

namespace platform {

std::size_t SdlTextCache::KeyHash::operator()(const Key& _key) const {
    std::size_t h = std::hash<std::string>{}(_key.text);
    const std::uint64_t rest = (static_cast<std::uint64_t>(_key.rgba) << 32) |
                               (static_cast<std::uint64_t>(_key.pixelSize) << 1) | (_key.bold ? 1u : 0u);
    return h ^ (std::hash<std::uint64_t>{}(rest) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

const SdlTextCache::Line* SdlTextCache::Get(const engine::DrawText& _text) {
    if (_text.text.empty()) return nullptr;
    const SDL_Color color = ToSdlColor(_text.color);
    Key key{_text.text, SdlFonts::PixelSize(_text.size), _text.bold,
            (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) | (std::uint32_t{color.b} << 8) | color.a};
    if (const Line* line = lines.Find(key)) return line;

    TTF_Font* font = fonts->Get(_text.size, _text.bold);
    if (!font) return nullptr;
    // Rendered opaque; the line's alpha is applied when it is drawn.
    const SDL_Color opaque{color.r, color.g, color.b, 255};
    SdlFonts::ShapeFor(font, _text.text);
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, _text.text.c_str(), opaque));
    if (!surface) {
        engine::Log::WarningOnce("text-render", std::string("cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    Line line;
    line.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!line.texture) {
        engine::Log::WarningOnce("text-texture", std::string("cannot upload text: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(line.texture.get(), color.a);
    line.width = surface->w;
    line.height = surface->h;
    const std::size_t size = static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height);
    while (lines.Size() > 0 && (lines.Size() >= Capacity || pixels + size > PixelBudget)) {
        const Line* oldest = lines.Oldest();
        pixels -= static_cast<std::size_t>(oldest->width) * static_cast<std::size_t>(oldest->height);
        lines.PopOldest();
    }
    pixels += size;
    return &lines.Insert(std::move(key), std::move(line));
}

}  // namespace platform
