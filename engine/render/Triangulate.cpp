#include "engine/render/Triangulate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

float Cross(Vec2 _a, Vec2 _b, Vec2 _c) { return (_b.x - _a.x) * (_c.y - _a.y) - (_b.y - _a.y) * (_c.x - _a.x); }

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 _p, Vec2 _a, Vec2 _b, Vec2 _c) {
    return Cross(_a, _b, _p) >= 0.0f && Cross(_b, _c, _p) >= 0.0f && Cross(_c, _a, _p) >= 0.0f;
}

}  // namespace

float SignedArea(std::span<const Vec2> _polygon) {
    double twice = 0.0;
    for (std::size_t i = 0, n = _polygon.size(); i < n; ++i) {
        const Vec2 a = _polygon[i], b = _polygon[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twice * 0.5);
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> _polygon) {
    std::vector<std::uint32_t> triangles;
    if (_polygon.size() < 3) return triangles;

    // Work on a ring of indices in counter-clockwise order.
    std::vector<std::uint32_t> ring;
    ring.reserve(_polygon.size());
    const bool clockwise = SignedArea(_polygon) < 0.0f;
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const std::size_t k = clockwise ? _polygon.size() - 1 - i : i;
        const auto index = static_cast<std::uint32_t>(k);
        if (!ring.empty() && _polygon[ring.back()] == _polygon[index]) continue;
        ring.push_back(index);
    }
    while (ring.size() > 1 && _polygon[ring.front()] == _polygon[ring.back()]) ring.pop_back();
    if (ring.size() < 3) return triangles;

    // Areas below this are treated as collinear; scaled to the polygon so tiny and huge shapes agree.
    float extent = 0.0f;
    for (const Vec2 p : _polygon) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    const float epsilon = std::max(extent * extent, 1.0f) * 1e-7f;

    triangles.reserve((ring.size() - 2) * 3);
    std::size_t misses = 0;
    std::size_t i = 0;
    bool strict = true;
    while (ring.size() >= 3) {
        const std::size_t n = ring.size();
        const std::size_t ia = (i + n - 1) % n, ib = i % n, ic = (i + 1) % n;
        const Vec2 a = _polygon[ring[ia]], b = _polygon[ring[ib]], c = _polygon[ring[ic]];
        const float turn = Cross(a, b, c);
        bool clip = false;
        if (std::fabs(turn) <= epsilon) {
            // A collinear corner covers no area: drop it without a triangle.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ib));
            misses = 0;
            continue;
        }
        if (turn > 0.0f) {
            clip = true;
            if (strict)
                for (std::size_t j = 0; j < n && clip; ++j) {
                    if (j == ia || j == ib || j == ic) continue;
                    const Vec2 p = _polygon[ring[j]];
                    if (p == a || p == b || p == c) continue;
                    if (InTriangle(p, a, b, c)) clip = false;
                }
        }
        if (clip) {
            triangles.insert(triangles.end(), {ring[ia], ring[ib], ring[ic]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ib));
            misses = 0;
            continue;
        }
        i = ib + 1;
        if (++misses >= n) {
            if (!strict) break;  // nothing convex is left: give up on the remainder
            // No clean ear: the outline crosses itself. Clip convex corners regardless.
            Log::WarningOnce("Triangulate.self-intersecting", "a polygon outline crosses itself; its fill is approximate");
            strict = false;
            misses = 0;
        }
    }
    return triangles;
}

std::vector<std::uint32_t> TriangulateConvex(std::span<const Vec2> _polygon) {
    std::vector<std::uint32_t> triangles;
    const std::size_t n = _polygon.size();
    if (n < 3) return triangles;
    triangles.reserve((n - 2) * 3);
    // A triangle or a quad has no long thin triangles to avoid: a fan from the first corner.
    if (n <= 4) {
        for (std::uint32_t i = 1; i + 1 < n; ++i) triangles.insert(triangles.end(), {0u, i, i + 1});
        return triangles;
    }
    std::size_t top = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (_polygon[i].y > _polygon[top].y) top = i;
    const auto next = [n](std::size_t _i) { return (_i + 1) % n; };
    const auto previous = [n](std::size_t _i) { return (_i + n - 1) % n; };
    // Two fronts walk down the two sides from the top; each step moves the higher one on. Each
    // triangle shares an edge with the one before it: they are handed out odd ones first, then
    // even ones, so that (from six corners on) no two in a row share an edge — a software
    // rasteriser may take such a pair for a filled rectangle when it happens to be one, and round
    // it to whole pixels its own way.
    std::vector<std::uint32_t> strip;
    strip.reserve((n - 2) * 3);
    const auto add = [&strip](std::size_t _a, std::size_t _b, std::size_t _c) {
        strip.insert(strip.end(), {static_cast<std::uint32_t>(_a), static_cast<std::uint32_t>(_b), static_cast<std::uint32_t>(_c)});
    };
    std::size_t a = next(top), b = previous(top);
    add(top, a, b);
    while (next(a) != b) {
        if (_polygon[next(a)].y >= _polygon[previous(b)].y) {
            add(a, next(a), b);
            a = next(a);
        } else {
            add(a, previous(b), b);
            b = previous(b);
        }
    }
    for (const std::size_t parity : {1u, 0u})
        for (std::size_t t = parity; t * 3 < strip.size(); t += 2)
            triangles.insert(triangles.end(), strip.begin() + static_cast<std::ptrdiff_t>(t * 3),
                             strip.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
    return triangles;
}

}  // namespace engine
