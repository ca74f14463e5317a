#include "platform/sdl/SdlBackdropCache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "platform/sdl/RasterCost.h"

namespace platform {

namespace {

// Vertices of a run that moved as a whole agree to within this many pixels.
constexpr float MoveTolerance = 0.01f;

}  // namespace

std::vector<SdlBackdropCache::Run> SdlBackdropCache::BottomRuns(const engine::DrawList& _list) {
    std::vector<Run> runs;
    for (const engine::DrawCommand& command : _list.commands) {
        if (command.kind != engine::DrawCommand::Kind::Triangles || command.contentKey == 0) break;
        std::uint32_t version = 0;
        if (command.imageId != 0) {
            const engine::Image* image = engine::Image::Find(command.imageId);
            if (!image) break;
            version = image->Version();
        }
        runs.push_back({command.contentKey, command.imageId, version});
    }
    return runs;
}

std::size_t SdlBackdropCache::SteadyFor(int _frames) const {
    // The bottom up to a run has been the same at most as long as the bottom up to the run before.
    return static_cast<std::size_t>(
        std::find_if(ages.begin(), ages.end(), [_frames](int _age) { return _age < _frames; }) - ages.begin());
}

bool SdlBackdropCache::FindKept(const engine::DrawList& _list, engine::Vec2& _moved) const {
    if (keptRuns.size() > current.size()) return false;
    if (std::equal(keptRuns.begin(), keptRuns.end(), current.begin())) {
        _moved = {};
        return true;
    }
    // New keys: the runs were made again, perhaps only moved.
    std::size_t k = 0;
    bool first = true;
    for (std::size_t c = 0; c < keptRuns.size(); ++c) {
        const engine::DrawCommand& command = _list.commands[c];
        if (current[c].imageId != keptRuns[c].imageId || current[c].imageVersion != keptRuns[c].imageVersion ||
            command.vertexCount != keptCounts[c] || RunEnd(_list, command) != std::size_t{command.firstVertex} + command.vertexCount)
            return false;
        for (std::size_t v = command.firstVertex; v < RunEnd(_list, command); ++v, ++k) {
            const engine::DrawVertex& now = _list.vertices[v];
            const engine::DrawVertex& then = keptVertices[k];
            if (now.color != then.color || now.uv != then.uv) return false;
            if (first) {
                _moved = now.position - then.position;
                first = false;
            }
            const engine::Vec2 offset = now.position - then.position - _moved;
            if (std::fabs(offset.x) > MoveTolerance || std::fabs(offset.y) > MoveTolerance) return false;
        }
    }
    return true;
}

SdlBackdropCache::Plan SdlBackdropCache::Begin(const engine::DrawList& _list, int _width, int _height) {
    std::vector<Run> runs = BottomRuns(_list);
    const auto same = std::mismatch(runs.begin(), runs.end(), current.begin(), current.end()).first - runs.begin();
    ages.resize(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) ages[i] = static_cast<std::ptrdiff_t>(i) < same ? ages[i] + 1 : 1;
    current = std::move(runs);

    Plan plan;
    toKeep = 0;
    engine::Vec2 moved;
    const bool fits = picture && pictureWidth == _width && pictureHeight == _height && !keptRuns.empty() &&
                      FindKept(_list, moved);
    const SDL_Point shift{static_cast<int>(std::lround(moved.x)), static_cast<int>(std::lround(moved.y))};
    const int reach = std::min(_width, _height) / ShiftDivisor;
    const double screen = static_cast<double>(_width) * _height;
    if (fits && std::abs(shift.x) <= reach && std::abs(shift.y) <= reach) {
        unfitFrames = 0;
        // Taking in more runs is worth it when they cover a good part of the screen.
        const std::size_t grown = SteadyFor(GrowFrames);
        if (moved == engine::Vec2{} && grown > keptRuns.size() &&
            RasterisedPixels(_list, keptRuns.size(), grown, _width, _height) > screen / 4.0) {
            plan.toKeep = toKeep = grown;
            return plan;
        }
        const bool shifted = shift.x != 0 || shift.y != 0;
        sameShiftFrames = shifted && shift.x == lastShift.x && shift.y == lastShift.y ? sameShiftFrames + 1 : 1;
        lastShift = shift;
        if (shifted && sameShiftFrames >= SettleFrames) {
            sameShiftFrames = 0;
            lastShift = {0, 0};
            plan.toKeep = toKeep = keptRuns.size();
            return plan;
        }
        plan.kept = keptRuns.size();
        plan.shift = shift;
        return plan;
    }
    const std::size_t steady = SteadyFor(SteadyFrames);
    const double steadyPixels = steady > 0 ? RasterisedPixels(_list, 0, steady, _width, _height) : 0.0;
    if (picture && !keptRuns.empty() && steadyPixels * 2.0 < keptPixels && ++unfitFrames < HoldFrames) return plan;
    if (steadyPixels > screen) plan.toKeep = toKeep = steady;
    return plan;
}

bool SdlBackdropCache::Copy(SDL_Point _shift) {
    const SDL_Rect target{_shift.x, _shift.y, pictureWidth, pictureHeight};
    return SDL_RenderCopy(renderer, picture.get(), nullptr, &target) == 0;
}

void SdlBackdropCache::Keep(const engine::DrawList& _list, int _width, int _height) {
    keptRuns.clear();
    if (_width <= 0 || _height <= 0 || toKeep == 0 || toKeep > current.size()) return;
    if (!picture || pictureWidth != _width || pictureHeight != _height) {
        picture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, _width, _height));
        if (!picture) {
            engine::Log::WarningOnce("backdrop-texture", std::string("cannot keep the backdrop: ") + SDL_GetError());
            return;
        }
        // Copied over everything: there is nothing below it to blend with.
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        pictureWidth = _width;
        pictureHeight = _height;
    }
    const int pitch = _width * SDL_BYTESPERPIXEL(format);
    // Only for the moment of the copy: a steady bottom is copied once.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(_height));
    if (SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), pitch) != 0 ||
        SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), pitch) != 0) {
        engine::Log::WarningOnce("backdrop-read", std::string("cannot keep the backdrop: ") + SDL_GetError());
        return;
    }
    unfitFrames = 0;
    keptPixels = RasterisedPixels(_list, 0, toKeep, _width, _height);
    keptRuns.assign(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(toKeep));
    keptCounts.clear();
    keptVertices.clear();
    for (std::size_t c = 0; c < toKeep; ++c) {
        const engine::DrawCommand& command = _list.commands[c];
        keptCounts.push_back(command.vertexCount);
        keptVertices.insert(keptVertices.end(), _list.vertices.begin() + command.firstVertex,
                            _list.vertices.begin() + static_cast<std::ptrdiff_t>(RunEnd(_list, command)));
    }
}

}  // namespace platform
