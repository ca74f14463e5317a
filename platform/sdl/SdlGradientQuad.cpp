#include "platform/sdl/SdlGradientQuad.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

struct Corner {
    int x, y;
    SDL_Color color;
};

// SDL's software renderer cuts vertex positions to whole pixels (towards zero) before drawing.
Corner Cut(const SDL_Vertex& _v) { return {static_cast<int>(_v.position.x), static_cast<int>(_v.position.y), _v.color}; }

bool Same(SDL_Color _a, SDL_Color _b) { return std::memcmp(&_a, &_b, sizeof _a) == 0; }

bool SameVertex(const SDL_Vertex& _a, const SDL_Vertex& _b) {
    return _a.position.x == _b.position.x && _a.position.y == _b.position.y && Same(_a.color, _b.color);
}

// SDL's value for a pixel centre _index + 1/2 of _span pixels between two channel values: the
// exact blend of the two, rounded down.
std::uint8_t Channel(std::uint8_t _from, std::uint8_t _to, int _index, int _span) {
    const std::int64_t span = 2 * static_cast<std::int64_t>(_span);
    const std::int64_t value = _from * span + (static_cast<std::int64_t>(_to) - _from) * (2 * _index + 1);
    return static_cast<std::uint8_t>(value / span);
}

}  // namespace

std::optional<SdlGradientQuad> SdlGradientQuad::Find(const SDL_Vertex* _six) {
    if (!SameVertex(_six[3], _six[0]) || !SameVertex(_six[4], _six[2])) return std::nullopt;
    // Blended bands would round differently from blended triangles.
    for (const int i : {0, 1, 2, 5})
        if (_six[i].color.a != 255) return std::nullopt;
    const Corner a = Cut(_six[0]), b = Cut(_six[1]), c = Cut(_six[2]), d = Cut(_six[5]);
    // a and c are opposite corners; b and d the other two, either way round.
    if (a.x == c.x || a.y == c.y) return std::nullopt;
    const bool bShares = b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y;
    const bool bFaces = b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y;
    if (!bShares && !bFaces) return std::nullopt;

    const Corner* corners[4] = {&a, &b, &c, &d};
    const Corner* topLeft = nullptr;
    const Corner* bottomRight = nullptr;
    const int left = std::min(a.x, c.x), top = std::min(a.y, c.y);
    for (const Corner* corner : corners) {
        if (corner->x == left && corner->y == top) topLeft = corner;
        if (corner->x != left && corner->y != top) bottomRight = corner;
    }
    const Corner* topRight = nullptr;
    const Corner* bottomLeft = nullptr;
    for (const Corner* corner : corners) {
        if (corner->x != left && corner->y == top) topRight = corner;
        if (corner->x == left && corner->y != top) bottomLeft = corner;
    }
    SdlGradientQuad quad;
    quad.rect = {left, top, std::max(a.x, c.x) - left, std::max(a.y, c.y) - top};
    // Each band is a call of its own: worth it only where the bands are big.
    const auto steps = [](SDL_Color _from, SDL_Color _to) {
        return 1 + std::max({std::abs(_from.r - _to.r), std::abs(_from.g - _to.g), std::abs(_from.b - _to.b)});
    };
    const auto worthIt = [&quad](int _bands, int _span) {
        return static_cast<std::int64_t>(quad.rect.w) * quad.rect.h >= MinimumBandPixels * std::min(_bands, _span);
    };
    if (Same(topLeft->color, topRight->color) && Same(bottomLeft->color, bottomRight->color) &&
        !Same(topLeft->color, bottomLeft->color)) {
        if (!worthIt(steps(topLeft->color, bottomLeft->color), quad.rect.h)) return std::nullopt;
        quad.vertical = true;
        quad.from = topLeft->color;
        quad.to = bottomLeft->color;
        return quad;
    }
    if (Same(topLeft->color, bottomLeft->color) && Same(topRight->color, bottomRight->color) &&
        !Same(topLeft->color, topRight->color)) {
        if (!worthIt(steps(topLeft->color, topRight->color), quad.rect.w)) return std::nullopt;
        quad.vertical = false;
        quad.from = topLeft->color;
        quad.to = topRight->color;
        return quad;
    }
    return std::nullopt;
}

SDL_Color SdlGradientQuad::At(int _index) const {
    const int span = vertical ? rect.h : rect.w;
    return {Channel(from.r, to.r, _index, span), Channel(from.g, to.g, _index, span), Channel(from.b, to.b, _index, span),
            Channel(from.a, to.a, _index, span)};
}

int SdlGradientQuad::Fill(SDL_Renderer* _renderer, int _first, int _last) const {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    int fills = 0;
    for (int start = _first; start < _last;) {
        const SDL_Color color = At(start);
        int stop = start + 1;
        while (stop < _last && Same(At(stop), color)) ++stop;
        const SDL_Rect band = vertical ? SDL_Rect{rect.x, rect.y + start, rect.w, stop - start}
                                       : SDL_Rect{rect.x + start, rect.y, stop - start, rect.h};
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &band);
        ++fills;
        start = stop;
    }
    return fills;
}

}  // namespace platform
