/*
 * A small software painter on a canvas of float colours that starts out transparent. Most shapes
 * describe themselves as a signed distance to their border, negative inside, and Fill turns that
 * into soft-edged coverage; Picture samples an image instead. Both end in BlendOver, which mixes
 * one pixel into the canvas. The shape methods return the painter so that calls can be chained,
 * and later shapes cover earlier ones. Finish converts the canvas to an 8-bit image.
 */
#include "content/ui/PortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Image.h"

namespace content::overlay {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

float Length(Vec2 _v) { return std::sqrt(_v.x * _v.x + _v.y * _v.y); }
float Dot(Vec2 _a, Vec2 _b) { return _a.x * _b.x + _a.y * _b.y; }

Rect BoundsAround(Vec2 _centre, Vec2 _extent) {
    return {_centre.x - _extent.x, _centre.y - _extent.y, _extent.x * 2.0f, _extent.y * 2.0f};
}

// Clamped before rounding so that the cast cannot wrap; 0.5 gives 127.5 and rounds to 128.
std::uint8_t Byte(float _value) { return static_cast<std::uint8_t>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Pixels are stored row by row. The factors are widened before multiplying, so the product is not
// computed in int; negative sizes are not caught.
PortraitPainter::PortraitPainter(int _width, int _height)
    : width(_width), height(_height), pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color{0, 0, 0, 0}) {}

// _distance gets a pixel's centre and returns pixels to the border: -0.5 or less gives full
// coverage, 0 gives half and 0.5 or more gives none.
template <class Distance>
void PortraitPainter::Fill(Rect _bounds, Color _color, Distance&& _distance) {
    // The box is widened by a pixel for the soft edge, which reaches half a pixel past the border,
    // and cut to the canvas. A shape outside the canvas leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(_bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(_bounds.y)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil(_bounds.x + _bounds.width)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(_bounds.y + _bounds.height)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // One pixel of soft edge: coverage falls from 1 to 0 across the border.
            const float coverage = std::clamp(0.5f - _distance(Vec2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage > 0.0f) BlendOver(x, y, _color, coverage);
        }
}

// Source-over blending with colours not multiplied by alpha, hence the division by outA. White at
// alpha 0.5 over opaque black gives outA 1 and a grey of 0.5. The position is not checked, so
// callers have to stay on the canvas.
void PortraitPainter::BlendOver(int _x, int _y, Color _color, float _coverage) {
    Color& under = pixels[static_cast<std::size_t>(_y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(_x)];
    const float a = _color.a * _coverage;
    const float outA = a + under.a * (1.0f - a);
    // Nothing is visible above or below, and going on would divide by zero.
    if (outA <= 0.0f) return;
    const auto mix = [&](float _top, float _bottom) { return (_top * a + _bottom * under.a * (1.0f - a)) / outA; };
    under = {mix(_color.r, under.r), mix(_color.g, under.g), mix(_color.b, under.b), outA};
}

// Scales the _from part of the image into _to. Both sides of _to have to be positive, as the code
// divides by them.
PortraitPainter& PortraitPainter::Picture(const engine::Image& _image, Rect _from, Rect _to) {
    const std::vector<std::uint8_t>& source = _image.Pixels();
    const auto texel = [&](int _sx, int _sy) {
        // Neighbours beyond the image repeat its edge pixel. The limit is the image and not _from,
        // so a pixel just outside _from can mix in at the border.
        _sx = std::clamp(_sx, 0, _image.Width() - 1);
        _sy = std::clamp(_sy, 0, _image.Height() - 1);
        const std::uint8_t* px = &source[(static_cast<std::size_t>(_sy) * static_cast<std::size_t>(_image.Width()) + static_cast<std::size_t>(_sx)) * 4];
        return Color{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(_to.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(_to.y)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(_to.x + _to.width)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(_to.y + _to.height)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Each target pixel averages the 2 x 2 source pixels nearest its centre.
            const float sx = _from.x + (x + 0.5f - _to.x) / _to.width * _from.width - 0.5f;
            // The final half converts from pixel centres to indices. Shrinking 64 pixels to 32,
            // target pixel 0 lands at 0.5 and so weighs source pixels 0 and 1 equally.
            const float sy = _from.y + (y + 0.5f - _to.y) / _to.height * _from.height - 0.5f;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - ix, fy = sy - iy;
            Color sum{0, 0, 0, 0};
            const auto add = [&](Color _c, float _w) {
                // Colours are weighted by alpha so that transparent pixels do not tint the result:
                // half opaque red and half clear black sums to 0.5 red at alpha 0.5, which divides
                // back to full red.
                sum.r += _c.r * _c.a * _w;
                sum.g += _c.g * _c.a * _w;
                sum.b += _c.b * _c.a * _w;
                sum.a += _c.a * _w;
            };
            add(texel(ix, iy), (1 - fx) * (1 - fy));
            add(texel(ix + 1, iy), fx * (1 - fy));
            add(texel(ix, iy + 1), (1 - fx) * fy);
            add(texel(ix + 1, iy + 1), fx * fy);
            if (sum.a <= 0.0f) continue;
            BlendOver(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f}, sum.a);
        }
    return *this;
}

// Neither radius may be zero. The distance is exact for a circle; with radii 6 and 9, a point one
// pixel beyond the long end counts as 0.67, so the edge is a little softer there.
PortraitPainter& PortraitPainter::Ellipse(Vec2 _centre, Vec2 _radii, Color _color) {
    Fill(BoundsAround(_centre, _radii), _color, [&](Vec2 _p) {
        const Vec2 d{(_p.x - _centre.x) / _radii.x, (_p.y - _centre.y) / _radii.y};
        // Scaled back to pixels by the smaller radius, which is close enough for a soft edge.
        return (Length(d) - 1.0f) * std::min(_radii.x, _radii.y);
    });
    return *this;
}

PortraitPainter& PortraitPainter::Circle(Vec2 _centre, float _radius, Color _color) {
    return Ellipse(_centre, {_radius, _radius}, _color);
}

PortraitPainter& PortraitPainter::RoundedRect(Rect _rect, float _radius, Color _color) {
    const Vec2 half{_rect.width / 2.0f, _rect.height / 2.0f};
    const Vec2 centre{_rect.x + half.x, _rect.y + half.y};
    // A radius above half the shorter side is cut down to it, which makes that side a half circle.
    const float r = std::min({_radius, half.x, half.y});
    Fill(_rect, _color, [&](Vec2 _p) {
        // q is measured from the centre of the nearest corner's circle. For 24 by 72 with radius
        // 5, the middle gives q = (-7, -31) and a distance of -7 - 5 = -12, which is the way to
        // the nearer side.
        const Vec2 q{std::fabs(_p.x - centre.x) - half.x + r, std::fabs(_p.y - centre.y) - half.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
    return *this;
}

// Corners may run either way round, but the outline has to be convex: only points inside every
// edge's line are filled. Fewer than three corners draw nothing.
PortraitPainter& PortraitPainter::Polygon(const std::vector<Vec2>& _corners, Color _color) {
    if (_corners.size() < 3) return *this;
    float area = 0.0f;
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const Vec2 a = _corners[i], b = _corners[(i + 1) % _corners.size()];
        area += a.x * b.y - b.x * a.y;
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
    }
    // The sum is twice the signed area, and its sign tells the direction of the corners. It turns
    // the normals below outwards for both directions.
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    Fill({low.x, low.y, high.x - low.x, high.y - low.y}, _color, [&](Vec2 _p) {
        // The largest signed distance to the edges' lines: negative only inside every edge.
        float distance = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < _corners.size(); ++i) {
            const Vec2 a = _corners[i], b = _corners[(i + 1) % _corners.size()];
            const Vec2 edge{b.x - a.x, b.y - a.y};
            const float length = Length(edge);
            // Two equal corners in a row form an edge without a direction; skipping it avoids a
            // division by zero.
            if (length <= 0.0f) continue;
            const Vec2 outward{edge.y * winding / length, -edge.x * winding / length};
            distance = std::max(distance, Dot({_p.x - a.x, _p.y - a.y}, outward));
        }
        return distance;
    });
    return *this;
}

PortraitPainter& PortraitPainter::Outlined(const std::vector<Vec2>& _corners, float _rim, Color _fill, Color _ink) {
    Polygon(_corners, _ink);
    // The strokes are centred on the edges, so a rim of 3 needs a width of 6. The fill painted
    // last hides the inner half and leaves 3 pixels of ink outside.
    for (std::size_t i = 0; i < _corners.size(); ++i) Line(_corners[i], _corners[(i + 1) % _corners.size()], _rim * 2.0f, _ink);
    return Polygon(_corners, _fill);
}

PortraitPainter& PortraitPainter::Line(Vec2 _from, Vec2 _to, float _width, Color _color) {
    const float r = _width / 2.0f;
    const Rect bounds{std::min(_from.x, _to.x) - r, std::min(_from.y, _to.y) - r, std::fabs(_to.x - _from.x) + _width,
                      std::fabs(_to.y - _from.y) + _width};
    const Vec2 along{_to.x - _from.x, _to.y - _from.y};
    // The lower limit avoids dividing by zero when both ends coincide; t is then 0 and the line
    // becomes a round dot.
    const float lengthSquared = std::max(Dot(along, along), 1.0e-6f);
    Fill(bounds, _color, [&](Vec2 _p) {
        const Vec2 rel{_p.x - _from.x, _p.y - _from.y};
        // t is the nearest point along the segment, held to its ends, which makes them round. From
        // (0, 0) to (10, 0) with width 4, the point (12, 0) gets t = 1 and lies exactly on the
        // border.
        const float t = std::clamp(Dot(rel, along) / lengthSquared, 0.0f, 1.0f);
        return Length({rel.x - along.x * t, rel.y - along.y * t}) - r;
    });
    return *this;
}

// The canvas is left unchanged, so painting can go on afterwards, and each call makes a new image
// with four bytes per pixel in the order r, g, b, a.
std::shared_ptr<engine::Image> PortraitPainter::Finish() const {
    auto image = std::make_shared<engine::Image>(width, height);
    std::vector<std::uint8_t>& out = image->EditPixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        out[i * 4] = Byte(pixels[i].r);
        out[i * 4 + 1] = Byte(pixels[i].g);
        out[i * 4 + 2] = Byte(pixels[i].b);
        out[i * 4 + 3] = Byte(pixels[i].a);
    }
    return image;
}

}  // namespace content::overlay
