#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/SdlColor.h"

namespace platform {

SdlDrawer::SdlDrawer(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts)
    : renderer(_renderer), textures(_renderer), texts(_renderer, std::move(_fonts)) {}

void SdlDrawer::Draw(const engine::DrawList& _list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color clear = ToSdlColor(_list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    for (const engine::DrawCommand& command : _list.commands) {
        switch (command.kind) {
            case engine::DrawCommand::Kind::Triangles: DrawTriangles(_list, command); break;
            case engine::DrawCommand::Kind::Text: DrawText(command.text); break;
            case engine::DrawCommand::Kind::SetClip: SetClip(command.clip); break;
            case engine::DrawCommand::Kind::ClearClip: SDL_RenderSetClipRect(renderer, nullptr); break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    textures.DropDeadImages();
}

void SdlDrawer::DrawTriangles(const engine::DrawList& _list, const engine::DrawCommand& _command) {
    // A run that points outside the vertex array (a broken list) is skipped, never read past.
    const std::size_t first = _command.firstVertex;
    if (first > _list.vertices.size()) return;
    const std::size_t count = std::min<std::size_t>(_command.vertexCount, _list.vertices.size() - first) / 3 * 3;
    if (count == 0) return;

    SDL_Texture* texture = nullptr;
    if (_command.imageId != 0) {
        texture = textures.Get(_command.imageId);
        // The image is gone: drawing its triangles untextured would flash flat boxes.
        if (!texture) return;
    }
    vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::DrawVertex& v = _list.vertices[first + i];
        vertices[i] = SDL_Vertex{{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
    }
    if (SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(count), nullptr, 0) != 0)
        engine::Log::WarningOnce("render-geometry", std::string("cannot draw triangles: ") + SDL_GetError());
}

void SdlDrawer::DrawText(const engine::DrawText& _text) {
    if (ToByte(_text.color.a) == 0) return;
    const SdlTextCache::Line* line = texts.Get(_text);
    if (!line) return;
    const SDL_FRect target{_text.position.x, _text.position.y, static_cast<float>(line->width),
                           static_cast<float>(line->height)};
    SDL_RenderCopyF(renderer, line->texture.get(), nullptr, &target);
}

void SdlDrawer::SetClip(const engine::Rect& _clip) {
    // Whole pixels whose centres lie inside the rectangle.
    const int left = static_cast<int>(std::lround(_clip.x));
    const int top = static_cast<int>(std::lround(_clip.y));
    const int right = static_cast<int>(std::lround(_clip.x + _clip.width));
    const int bottom = static_cast<int>(std::lround(_clip.y + _clip.height));
    // An empty clip still has to hide everything; SDL reads a zero-size rectangle as "no clip".
    const SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (rect.w == 0 || rect.h == 0) {
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace platform
