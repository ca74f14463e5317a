#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlGradientQuad.h"

namespace platform {

namespace {

bool DrawsInSoftware(SDL_Renderer* _renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint32_t TargetFormat(SDL_Renderer* _renderer, std::uint32_t _surfaceFormat) {
    if (SDL_Window* window = SDL_RenderGetWindow(_renderer)) return SDL_GetWindowPixelFormat(window);
    if (_surfaceFormat != SDL_PIXELFORMAT_UNKNOWN) return _surfaceFormat;
    return SDL_PIXELFORMAT_RGBA32;
}

bool Opaque(const SDL_Vertex* _triangle) {
    return _triangle[0].color.a == 255 && _triangle[1].color.a == 255 && _triangle[2].color.a == 255;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts, std::uint32_t _surfaceFormat,
                     Pictures _pictures)
    : renderer(_renderer), textures(_renderer), texts(_renderer, _fonts), software(DrawsInSoftware(_renderer)) {
    if (!software || _pictures == Pictures::None) return;
    backdrop.emplace(_renderer, TargetFormat(_renderer, _surfaceFormat));
    pictures = std::make_unique<SdlPictureCache>(_renderer, std::move(_fonts));
}

void SdlDrawer::Draw(const engine::DrawList& _list) {
    counts = {};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (pictures) pictures->BeginFrame(_list);

    const SDL_Color clear = ToSdlColor(_list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    const SdlBackdropCache::Plan plan = backdrop ? backdrop->Begin(_list, width, height) : SdlBackdropCache::Plan{};
    lastPlan = plan;
    std::size_t next = 0;
    if (plan.kept > 0 && backdrop->Copy(plan.shift)) {
        ++counts.drawCalls;
        DrawOpenEdges(_list, plan, clear);
        next = plan.kept;
    } else {
        lastPlan.kept = 0;
        SDL_RenderClear(renderer);
        if (plan.toKeep > 0) {
            DrawCommands(_list, 0, plan.toKeep);
            backdrop->Keep(_list, width, height);
            next = plan.toKeep;
        }
    }
    DrawAbove(_list, next, _list.commands.size());
    SDL_RenderSetClipRect(renderer, nullptr);
    textures.DropDeadImages();
}

void SdlDrawer::DrawOpenEdges(const engine::DrawList& _list, const SdlBackdropCache::Plan& _plan, SDL_Color _clear) {
    // The strips along the edges that a moved picture leaves open: cleared, then drawn afresh.
    SDL_Rect strips[2];
    int count = 0;
    if (_plan.shift.x != 0)
        strips[count++] = _plan.shift.x > 0 ? SDL_Rect{0, 0, _plan.shift.x, height}
                                            : SDL_Rect{width + _plan.shift.x, 0, -_plan.shift.x, height};
    if (_plan.shift.y != 0)
        strips[count++] = _plan.shift.y > 0 ? SDL_Rect{0, 0, width, _plan.shift.y}
                                            : SDL_Rect{0, height + _plan.shift.y, width, -_plan.shift.y};
    for (int i = 0; i < count; ++i) {
        SDL_RenderSetClipRect(renderer, &strips[i]);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, _clear.r, _clear.g, _clear.b, _clear.a);
        SDL_RenderFillRect(renderer, &strips[i]);
        ++counts.drawCalls;
        DrawCommands(_list, 0, _plan.kept);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::DrawAbove(const engine::DrawList& _list, std::size_t _begin, std::size_t _end) {
    if (!pictures) return DrawCommands(_list, _begin, _end);
    for (std::size_t i = _begin; i < _end;) {
        const std::size_t steady = pictures->SteadyRunEnd(i, _end);
        if (steady > i && pictures->Draw(_list, i, steady, width, height)) {
            counts.drawCalls += static_cast<std::uint32_t>(pictures->LastCopies());
            i = steady;
            continue;
        }
        // Drawn as they are, up to the next steady run, so that batches keep together.
        std::size_t stop = std::max(steady, i + 1);
        while (stop < _end && pictures->SteadyRunEnd(stop, _end) == stop) ++stop;
        DrawCommands(_list, i, stop);
        i = stop;
    }
}

void SdlDrawer::DrawCommands(const engine::DrawList& _list, std::size_t _begin, std::size_t _end) {
    for (std::size_t i = _begin; i < _end;) {
        const engine::DrawCommand& command = _list.commands[i];
        switch (command.kind) {
            case engine::DrawCommand::Kind::Triangles: i = DrawTriangles(_list, i, _end); continue;
            case engine::DrawCommand::Kind::Text: DrawText(command.text); break;
            case engine::DrawCommand::Kind::SetClip: SetClip(command.clip); break;
            case engine::DrawCommand::Kind::ClearClip: SDL_RenderSetClipRect(renderer, nullptr); break;
        }
        ++i;
    }
}

std::size_t SdlDrawer::DrawTriangles(const engine::DrawList& _list, std::size_t _index, std::size_t _end) {
    const std::uint32_t imageId = _list.commands[_index].imageId;
    std::size_t next = _index;
    vertices.clear();
    for (; next < _end; ++next) {
        const engine::DrawCommand& command = _list.commands[next];
        if (command.kind != engine::DrawCommand::Kind::Triangles || command.imageId != imageId) break;
        // A run that points outside the vertex array (a broken list) is skipped, never read past.
        const std::size_t first = command.firstVertex;
        if (first > _list.vertices.size()) continue;
        const std::size_t count = std::min<std::size_t>(command.vertexCount, _list.vertices.size() - first) / 3 * 3;
        for (std::size_t i = first; i < first + count; ++i) {
            const engine::DrawVertex& v = _list.vertices[i];
            vertices.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}});
        }
    }
    if (vertices.empty()) return next;

    SDL_Texture* texture = nullptr;
    if (imageId != 0) {
        texture = textures.Get(imageId);
        // The image is gone: drawing its triangles untextured would flash flat boxes.
        if (!texture) return next;
    }
    // Textured triangles blend by their texture's mode; flat ones by the draw mode, which a
    // software renderer only needs for the triangles that are not opaque.
    if (texture || !software) {
        Submit(texture, 0, vertices.size(), SDL_BLENDMODE_BLEND);
        return next;
    }
    const auto gradientAt = [this](std::size_t _start) {
        return _start + 6 <= vertices.size() ? SdlGradientQuad::Find(&vertices[_start]) : std::nullopt;
    };
    for (std::size_t start = 0; start < vertices.size();) {
        if (const std::optional<SdlGradientQuad> quad = gradientAt(start)) {
            FillGradient(*quad);
            start += 6;
            continue;
        }
        const bool opaque = Opaque(&vertices[start]);
        std::size_t stop = start + 3;
        while (stop < vertices.size() && Opaque(&vertices[stop]) == opaque && !gradientAt(stop)) stop += 3;
        Submit(nullptr, start, stop - start, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        start = stop;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return next;
}

void SdlDrawer::FillGradient(const SdlGradientQuad& _quad) {
    // Only the rows (columns) on the target are filled.
    const int origin = _quad.vertical ? _quad.rect.y : _quad.rect.x;
    const int span = _quad.vertical ? _quad.rect.h : _quad.rect.w;
    const int first = std::clamp(-origin, 0, span);
    const int last = std::clamp((_quad.vertical ? height : width) - origin, first, span);
    counts.drawCalls += static_cast<std::uint32_t>(_quad.Fill(renderer, first, last));
    counts.vertices += 6;
}

void SdlDrawer::Submit(SDL_Texture* _texture, std::size_t _first, std::size_t _count, SDL_BlendMode _blend) {
    if (!_texture) SDL_SetRenderDrawBlendMode(renderer, _blend);
    ++counts.drawCalls;
    counts.vertices += static_cast<std::uint32_t>(_count);
    if (SDL_RenderGeometry(renderer, _texture, vertices.data() + _first, static_cast<int>(_count), nullptr, 0) != 0)
        engine::Log::WarningOnce("render-geometry", std::string("cannot draw triangles: ") + SDL_GetError());
}

void SdlDrawer::DrawText(const engine::DrawText& _text) {
    if (ToByte(_text.color.a) == 0) return;
    const SdlTextCache::Line* line = texts.Get(_text);
    if (!line) return;
    const SDL_FRect target{_text.position.x, _text.position.y, static_cast<float>(line->width),
                           static_cast<float>(line->height)};
    ++counts.drawCalls;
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
