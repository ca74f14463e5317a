#include "platform/sdl/SdlPictureCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/HashMix.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "platform/sdl/RasterCost.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace platform {

namespace {

// A triangle costs a software rasteriser about as much to set up as this many pixels to fill.
constexpr double TrianglePixels = 1000.0;
// And a line of text about this many.
constexpr double TextPixels = 5000.0;

std::uint64_t Mix(std::uint64_t _hash, std::uint64_t _value) { return engine::HashMix(_hash, _value); }

std::uint64_t Bits(float _a, float _b) {
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(_a)) << 32 | std::bit_cast<std::uint32_t>(_b);
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts)
    : renderer(_renderer), fonts(std::move(_fonts)) {}


std::uint64_t SdlPictureCache::Identity(const engine::DrawCommand& _command) {
    switch (_command.kind) {
        case engine::DrawCommand::Kind::Triangles: {
            if (_command.contentKey == 0) return 0;
            std::uint64_t image = 0;
            if (_command.imageId != 0) {
                const engine::Image* found = engine::Image::Find(_command.imageId);
                if (!found) return 0;
                image = static_cast<std::uint64_t>(_command.imageId) << 32 | found->Version();
            }
            return Mix(Mix(1, _command.contentKey), image) | 1;
        }
        case engine::DrawCommand::Kind::Text: {
            const engine::DrawText& text = _command.text;
            std::uint64_t h = Mix(2, std::hash<std::string>{}(text.text));
            h = Mix(Mix(h, Bits(text.position.x, text.position.y)), Bits(text.size, text.bold ? 1.0f : 0.0f));
            return Mix(Mix(h, Bits(text.color.r, text.color.g)), Bits(text.color.b, text.color.a)) | 1;
        }
        // A run never changes the clip: compositing it under the clip of its place stays right.
        case engine::DrawCommand::Kind::SetClip:
        case engine::DrawCommand::Kind::ClearClip: return 0;
    }
    return 0;
}

void SdlPictureCache::BeginFrame(const engine::DrawList& _list) {
    previous.swap(current);
    current.clear();
    previousRuns.swap(currentRuns);
    currentRuns.clear();
    identities.clear();
    for (const engine::DrawCommand& command : _list.commands) {
        identities.push_back(Identity(command));
        if (identities.back() != 0) current.insert(identities.back());
    }
}

std::size_t SdlPictureCache::SteadyRunEnd(std::size_t _index, std::size_t _end) const {
    std::size_t stop = _index;
    while (stop < _end && stop < identities.size() && identities[stop] != 0 && previous.contains(identities[stop])) ++stop;
    return stop;
}

std::uint64_t SdlPictureCache::RunKey(std::size_t _begin, std::size_t _end) const {
    std::uint64_t key = Mix(3, _end - _begin);
    for (std::size_t i = _begin; i < _end; ++i) key = Mix(key, identities[i]);
    return key | 1;
}

bool SdlPictureCache::Draw(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height) {
    if (_begin >= _end || _width <= 0 || _height <= 0) return false;
    const std::uint64_t key = RunKey(_begin, _end);
    const auto before = previousRuns.find(key);
    const int age = (before == previousRuns.end() ? 0 : before->second) + 1;
    currentRuns[key] = age;
    Picture* picture = pictures.Find(key);
    if (!picture) {
        if (age < PaintAfterFrames) return false;
        double cost = RasterisedPixels(_list, _begin, _end, _width, _height);
        for (std::size_t c = _begin; c < _end; ++c) {
            const engine::DrawCommand& command = _list.commands[c];
            cost += command.kind == engine::DrawCommand::Kind::Text ? TextPixels : TrianglePixels * (command.vertexCount / 3);
        }
        if (cost < MinimumCost) return false;
        Picture painted;
        if (!Paint(_list, _begin, _end, _width, _height, painted)) return false;
        MakeRoom(painted.Pixels(), _width, _height);
        heldPixels += painted.Pixels();
        picture = &pictures.Insert(key, std::move(painted));
    }
    lastCopies = 0;
    for (const Piece& piece : picture->pieces) {
        const SDL_Rect target{picture->area.x + piece.source.x, picture->area.y + piece.source.y, piece.source.w, piece.source.h};
        SDL_SetTextureBlendMode(picture->texture.get(), piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, picture->texture.get(), &piece.source, &target);
        ++lastCopies;
    }
    return true;
}

void SdlPictureCache::MakeRoom(std::size_t _pixels, int _width, int _height) {
    const std::size_t budget = static_cast<std::size_t>(BudgetScreens) * static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    while (pictures.Size() > 0 && (pictures.Size() >= MaxPictures || heldPixels + _pixels > budget)) {
        heldPixels -= pictures.Oldest()->Pixels();
        pictures.PopOldest();
    }
}

SDL_Rect SdlPictureCache::Bounds(const engine::DrawList& _run, int _width, int _height) const {
    float left = static_cast<float>(_width), top = static_cast<float>(_height), right = 0.0f, bottom = 0.0f;
    const auto take = [&](float _x0, float _y0, float _x1, float _y1) {
        left = std::min(left, _x0), top = std::min(top, _y0), right = std::max(right, _x1), bottom = std::max(bottom, _y1);
    };
    for (const engine::DrawVertex& v : _run.vertices) take(v.position.x, v.position.y, v.position.x, v.position.y);
    for (const engine::DrawCommand& command : _run.commands) {
        if (command.kind != engine::DrawCommand::Kind::Text) continue;
        const engine::Vec2 size = fonts->Measure(command.text.text, command.text.size, command.text.bold);
        take(command.text.position.x, command.text.position.y, command.text.position.x + size.x,
             command.text.position.y + size.y);
    }
    // A pixel of slack for the edges a rasteriser rounds outwards.
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, _width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, _height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, x0, _width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, y0, _height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SdlPictureCache::Paint(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height,
                            Picture& _picture) {
    // The run alone, moved by whole pixels (which draws the same pixels) onto a picture just the
    // size of where it can draw, on nothing: black with no cover, so that blending leaves weighted
    // colours.
    engine::DrawList run;
    for (std::size_t c = _begin; c < _end; ++c) {
        engine::DrawCommand command = _list.commands[c];
        if (command.kind == engine::DrawCommand::Kind::Triangles) {
            const std::size_t end = RunEnd(_list, command);
            const std::size_t first = std::min<std::size_t>(command.firstVertex, end);
            command.firstVertex = static_cast<std::uint32_t>(run.vertices.size());
            command.vertexCount = static_cast<std::uint32_t>(end - first);
            run.vertices.insert(run.vertices.end(), _list.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                                _list.vertices.begin() + static_cast<std::ptrdiff_t>(end));
        }
        run.commands.push_back(std::move(command));
    }
    const SDL_Rect bounds = Bounds(run, _width, _height);
    _picture.area = {bounds.x, bounds.y, 0, 0};
    if (bounds.w == 0 || bounds.h == 0) return true;
    const engine::Vec2 offset{static_cast<float>(bounds.x), static_cast<float>(bounds.y)};
    // Every vertex lies right of and below the corner, unless the corner is the target's own.
    for (engine::DrawVertex& v : run.vertices) v.position = v.position - offset;
    for (engine::DrawCommand& command : run.commands)
        if (command.kind == engine::DrawCommand::Kind::Text) command.text.position = command.text.position - offset;
    run.width = bounds.w;
    run.height = bounds.h;
    run.clearColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};

    std::string error;
    const std::unique_ptr<SoftwareCanvas> painter =
        SoftwareCanvas::Create(bounds.w, bounds.h, fonts, error, SdlDrawer::Pictures::None);
    if (!painter) {
        engine::Log::WarningOnce("picture-painter", "cannot keep pictures: " + error);
        return false;
    }
    painter->Draw(run);
    painter->Finish();

    // Only the part that holds anything is kept.
    const SDL_Surface& surface = painter->Surface();
    const auto pixel = [&surface](int _x, int _y) {
        return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(_y) * surface.pitch +
               static_cast<std::ptrdiff_t>(_x) * 4;
    };
    int left = bounds.w, top = bounds.h, right = 0, bottom = 0;
    for (int y = 0; y < bounds.h; ++y)
        for (int x = 0; x < bounds.w; ++x)
            if (pixel(x, y)[3] != 0) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    if (right <= left || bottom <= top) return true;
    _picture.area = {bounds.x + left, bounds.y + top, right - left, bottom - top};

    // Blending onto nothing leaves each colour weighted by its cover; the picture holds them
    // weighted back, as blending it in expects. ARGB, the order SDL blends fastest.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(_picture.area.w) * static_cast<std::size_t>(_picture.area.h), 0);
    for (int y = 0; y < _picture.area.h; ++y)
        for (int x = 0; x < _picture.area.w; ++x) {
            const std::uint8_t* p = pixel(left + x, top + y);
            const std::uint32_t a = p[3];
            if (a == 0) continue;
            const auto back = [a](std::uint32_t _c) { return std::min<std::uint32_t>(255, (_c * 255 + a / 2) / a); };
            argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(_picture.area.w) + static_cast<std::size_t>(x)] =
                a << 24 | back(p[0]) << 16 | back(p[1]) << 8 | back(p[2]);
        }
    _picture.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _picture.area.w, _picture.area.h));
    if (!_picture.texture || SDL_UpdateTexture(_picture.texture.get(), nullptr, argb.data(), _picture.area.w * 4) != 0) {
        engine::Log::WarningOnce("picture-texture", std::string("cannot keep pictures: ") + SDL_GetError());
        return false;
    }
    _picture.pieces = Pieces(argb, _picture.area.w, _picture.area.h);
    return true;
}

std::vector<SdlPictureCache::Piece> SdlPictureCache::Pieces(const std::vector<std::uint32_t>& _argb, int _width, int _height) {
    std::vector<Piece> pieces;
    const auto alpha = [&](int _x, int _y) {
        return _argb[static_cast<std::size_t>(_y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(_x)] >> 24;
    };
    // For each column of a band: whether any of its pixels holds anything, and whether all are opaque.
    std::vector<std::uint8_t> used(static_cast<std::size_t>(_width)), solid(static_cast<std::size_t>(_width));
    for (int top = 0; top < _height; top += BandRows) {
        const int rows = std::min(BandRows, _height - top);
        for (int x = 0; x < _width; ++x) {
            bool any = false, all = true;
            for (int y = top; y < top + rows; ++y) {
                const std::uint32_t a = alpha(x, y);
                any = any || a != 0;
                all = all && a == 255;
            }
            used[static_cast<std::size_t>(x)] = any;
            solid[static_cast<std::size_t>(x)] = all;
        }
        // Stretches of columns that hold something, joined across gaps narrower than PieceGap, and
        // cut where they turn from opaque to see-through.
        for (int x = 0; x < _width;) {
            if (!used[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            const bool opaque = solid[static_cast<std::size_t>(x)];
            int end = x + 1, gap = 0;
            for (int next = x + 1; next < _width; ++next) {
                if (!used[static_cast<std::size_t>(next)]) {
                    if (++gap >= PieceGap || opaque) break;
                    continue;
                }
                if (static_cast<bool>(solid[static_cast<std::size_t>(next)]) != opaque) break;
                gap = 0;
                end = next + 1;
            }
            pieces.push_back({SDL_Rect{x, top, end - x, rows}, opaque});
            x = end;
        }
    }
    return pieces;
}

}  // namespace platform
