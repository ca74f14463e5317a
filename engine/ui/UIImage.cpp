#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Triangulate.h"

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;

constexpr int CircleSegments = 64;
constexpr int CornerSegments = 8;

float Cross(Vec2 _a, Vec2 _b) { return _a.x * _b.y - _a.y * _b.x; }

Vec2 OnEllipse(Vec2 _center, Vec2 _radii, float _radians) {
    return {_center.x + _radii.x * std::cos(_radians), _center.y + _radii.y * std::sin(_radians)};
}

float CornerRadius(const Rect& _rect, float _radius) {
    return std::clamp(_radius, 0.0f, std::min(std::fabs(_rect.width), std::fabs(_rect.height)) * 0.5f);
}

float RingThickness(const Rect& _rect, float _thickness) {
    return std::clamp(_thickness, 0.0f, std::min(std::fabs(_rect.width), std::fabs(_rect.height)) * 0.5f);
}

// The shape as convex pieces, counter-clockwise.
std::vector<Polygon> ShapePieces(ImageShape _shape, const Rect& _r, float _cornerRadius, float _ringThickness) {
    const Vec2 center = _r.Center();
    const Vec2 radii{_r.width * 0.5f, _r.height * 0.5f};
    switch (_shape) {
        case ImageShape::Rectangle:
            return {{_r.Min(), {_r.x + _r.width, _r.y}, _r.Max(), {_r.x, _r.y + _r.height}}};
        case ImageShape::RoundedRectangle: {
            const float radius = CornerRadius(_r, _cornerRadius);
            const Vec2 corners[4] = {{_r.x + _r.width - radius, _r.y + radius},
                                     {_r.x + _r.width - radius, _r.y + _r.height - radius},
                                     {_r.x + radius, _r.y + _r.height - radius},
                                     {_r.x + radius, _r.y + radius}};
            Polygon outline;
            for (int c = 0; c < 4; ++c)
                for (int s = 0; s <= CornerSegments; ++s) {
                    const float angle = (c - 1 + static_cast<float>(s) / CornerSegments) * Pi * 0.5f;
                    outline.push_back(OnEllipse(corners[c], {radius, radius}, angle));
                }
            return {outline};
        }
        case ImageShape::Circle: {
            Polygon outline;
            for (int s = 0; s < CircleSegments; ++s) outline.push_back(OnEllipse(center, radii, 2.0f * Pi * s / CircleSegments));
            return {outline};
        }
        case ImageShape::Ring: {
            const float band = RingThickness(_r, _ringThickness);
            const Vec2 inner{std::max(0.0f, radii.x - band), std::max(0.0f, radii.y - band)};
            std::vector<Polygon> quads;
            for (int s = 0; s < CircleSegments; ++s) {
                const float a0 = 2.0f * Pi * s / CircleSegments, a1 = 2.0f * Pi * (s + 1) / CircleSegments;
                quads.push_back({OnEllipse(center, inner, a0), OnEllipse(center, radii, a0), OnEllipse(center, radii, a1),
                                 OnEllipse(center, inner, a1)});
            }
            return quads;
        }
    }
    return {};
}

// Keeps the part of a convex polygon where Cross(_direction, p - _origin) >= 0 (left of the line).
Polygon ClipLeftOf(const Polygon& _polygon, Vec2 _origin, Vec2 _direction) {
    Polygon kept;
    const std::size_t n = _polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = _polygon[i], b = _polygon[(i + 1) % n];
        const float da = Cross(_direction, a - _origin), db = Cross(_direction, b - _origin);
        if (da >= 0.0f) kept.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(Vec2::Lerp(a, b, da / (da - db)));
    }
    return kept;
}

std::vector<Polygon> ClipAll(const std::vector<Polygon>& _pieces, Vec2 _origin, Vec2 _direction) {
    std::vector<Polygon> kept;
    for (const Polygon& piece : _pieces)
        if (Polygon clipped = ClipLeftOf(piece, _origin, _direction); clipped.size() >= 3) kept.push_back(std::move(clipped));
    return kept;
}

std::vector<Polygon> ApplyFill(const UIImage& _image, std::vector<Polygon> _pieces, const Rect& _r) {
    const float amount = Clamp01(_image.fillAmount);
    if (amount >= 1.0f) return _pieces;
    if (amount <= 0.0f) return {};
    switch (_image.fillMethod) {
        case FillMethod::Horizontal:
            return _image.fillFromEnd ? ClipAll(_pieces, {_r.x + _r.width * (1.0f - amount), 0.0f}, {0.0f, -1.0f})
                                      : ClipAll(_pieces, {_r.x + _r.width * amount, 0.0f}, {0.0f, 1.0f});
        case FillMethod::Vertical:
            return _image.fillFromEnd ? ClipAll(_pieces, {0.0f, _r.y + _r.height * (1.0f - amount)}, {1.0f, 0.0f})
                                      : ClipAll(_pieces, {0.0f, _r.y + _r.height * amount}, {-1.0f, 0.0f});
        case FillMethod::Radial360: {
            // The slice, counter-clockwise from `from` to `to`, cut into wedges of at most 90 degrees
            // so that each wedge is the meeting of two half-planes.
            const float sweep = amount * 360.0f;
            const float from = _image.fillClockwise ? _image.radialStartDegrees - sweep : _image.radialStartDegrees;
            const Vec2 center = _r.Center();
            std::vector<Polygon> kept;
            for (float start = 0.0f; start < sweep; start += 90.0f) {
                const float end = std::min(sweep, start + 90.0f);
                const Vec2 first = Vec2{1.0f, 0.0f}.Rotated(from + start), last = Vec2{1.0f, 0.0f}.Rotated(from + end);
                for (Polygon& wedge : ClipAll(ClipAll(_pieces, center, first), center, -last)) kept.push_back(std::move(wedge));
            }
            return kept;
        }
    }
    return _pieces;
}

bool InsideShape(ImageShape _shape, Vec2 _p, const Rect& _r, float _cornerRadius, float _ringThickness) {
    if (!_r.Contains(_p)) return false;
    const Vec2 center = _r.Center();
    const Vec2 radii{_r.width * 0.5f, _r.height * 0.5f};
    auto inEllipse = [&](Vec2 _radii) {
        if (_radii.x <= 0.0f || _radii.y <= 0.0f) return false;
        const float dx = (_p.x - center.x) / _radii.x, dy = (_p.y - center.y) / _radii.y;
        return dx * dx + dy * dy <= 1.0f;
    };
    switch (_shape) {
        case ImageShape::Rectangle: return true;
        case ImageShape::Circle: return inEllipse(radii);
        case ImageShape::Ring: {
            const float band = RingThickness(_r, _ringThickness);
            return inEllipse(radii) && !inEllipse({radii.x - band, radii.y - band});
        }
        case ImageShape::RoundedRectangle: {
            const float radius = CornerRadius(_r, _cornerRadius);
            const Vec2 nearest{std::clamp(_p.x, _r.x + radius, _r.x + _r.width - radius),
                               std::clamp(_p.y, _r.y + radius, _r.y + _r.height - radius)};
            return Vec2::Distance(_p, nearest) <= radius;
        }
    }
    return true;
}

}  // namespace

void UIImage::Populate(DrawList& _list, const GraphicPlacement& _placement) const {
    const Color tinted = color * _placement.tint;
    if (tinted.a <= 0.0f) return;
    const Rect& r = _placement.rect;
    const std::uint32_t imageId = sprite ? sprite->Id() : 0;
    const Affine2& m = _placement.toScreen;
    const Made wanted{shape,      cornerRadius,  ringThickness, imageId, fillMethod, fillAmount, fillFromEnd,
                      radialStartDegrees, fillClockwise, r, m.a, m.b, m.c, m.d, m.tx, m.ty, tinted};
    // Made again only when something they are made from changed.
    if (trianglesKey == 0 || !(wanted == made)) {
        auto vertex = [&](Vec2 _local) {
            const Vec2 uv{r.width != 0.0f ? (_local.x - r.x) / r.width : 0.0f,
                          r.height != 0.0f ? 1.0f - (_local.y - r.y) / r.height : 0.0f};
            return DrawVertex{m.Apply(_local), tinted, uv};
        };
        triangles.clear();
        for (const Polygon& piece : ApplyFill(*this, ShapePieces(shape, r, cornerRadius, ringThickness), r)) {
            const std::vector<std::uint32_t> corners = TriangulateConvex(piece);
            for (const std::uint32_t corner : corners) triangles.push_back(vertex(piece[corner]));
        }
        made = wanted;
        trianglesKey = DrawList::NewContentKey();
    }
    AppendTriangles(_list, triangles, imageId, trianglesKey);
}

bool UIImage::HitTest(Vec2 _local, const Rect& _rect) const {
    if (!InsideShape(shape, _local, _rect, cornerRadius, ringThickness)) return false;
    if (!sprite || alphaHitTestMinimumThreshold <= 0.0f || sprite->Width() <= 0 || sprite->Height() <= 0) return true;
    const float u = (_local.x - _rect.x) / _rect.width, v = 1.0f - (_local.y - _rect.y) / _rect.height;
    const int px = std::clamp(static_cast<int>(u * sprite->Width()), 0, sprite->Width() - 1);
    const int py = std::clamp(static_cast<int>(v * sprite->Height()), 0, sprite->Height() - 1);
    const std::size_t index = (static_cast<std::size_t>(py) * static_cast<std::size_t>(sprite->Width()) + static_cast<std::size_t>(px)) * 4 + 3;
    return sprite->Pixels()[index] / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
