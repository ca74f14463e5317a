/*
 * Makes effect art in two ways: outlines computed point by point and handed to a ShapeRenderer,
 * and pixels computed one by one into a new Image. The shape functions keep no state and mostly
 * place their points with Polar; where a shape has layers, the order of the calls puts the later
 * ones on top. GearSheet layers its picture through BlendPixel and CogCoverage, while SoftDot
 * writes its pixels directly. The irregular look of Bolt comes from a hash of seed and index, so
 * drawing it again gives the same result.
 */
#include "content/battle/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/ShapeRenderer.h"

namespace content::effect_art {

using engine::Color;
using engine::Vec2;

Vec2 Polar(float _radius, float _degrees) {
    const float a = _degrees * engine::Deg2Rad;
    return {_radius * std::cos(a), _radius * std::sin(a)};
}

namespace {

// A small deterministic generator for the shapes' irregularities.
float Hash01(std::uint32_t _seed, int _i) {
    // Unsigned arithmetic wraps by definition, so the mixing is repeatable. The added 1 matters
    // for seed 0 and index 0, where x would otherwise start at 0 and stay there through every
    // step.
    std::uint32_t x = _seed * 747796405u + static_cast<std::uint32_t>(_i) * 2891336453u + 1u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Keeps the low 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both
    // ends included.
    return static_cast<float>(x & 0xffffffu) / static_cast<float>(0xffffff);
}

}  // namespace

void Crescent(engine::ShapeRenderer& _shapes, float _radius, float _thickness, float _startDegrees, float _sweepDegrees,
              Color _color) {
    constexpr int Steps = 28;
    std::vector<Vec2> points;
    points.reserve(Steps * 2 + 2);
    // The outer edge takes 29 points, both tips among them; the inner edge adds 27 on the way
    // back, which closes the outline with 56.
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        points.push_back(Polar(_radius, _startDegrees + _sweepDegrees * t));
    }
    // The ends are points: the inner edge skips them, so the outline never doubles back on itself.
    for (int i = Steps - 1; i >= 1; --i) {
        const float t = static_cast<float>(i) / Steps;
        // Thickest a little past the middle, so the stroke reads as swung.
        const float swell = std::pow(std::sin(engine::Pi * t), 0.8f) * (0.75f + 0.25f * t);
        // The swell is 0.875 at t = 0.5, so a _thickness of 40 gives a stroke 35 wide there.
        points.push_back(Polar(_radius - _thickness * swell, _startDegrees + _sweepDegrees * t));
    }
    _shapes.AddPolygon(points, _color);
}

void Glow(engine::ShapeRenderer& _shapes, Vec2 _at, float _radius, Color _color) {
    // Goes from the largest, faintest circle to the smallest, strongest one, with alpha factors
    // 0.1 to 0.5. All five overlap at the centre, so an opaque colour builds up to about 0.85
    // there under ordinary alpha blending.
    for (int i = 5; i >= 1; --i) {
        Color c = _color;
        c.a = _color.a * 0.1f * static_cast<float>(6 - i);
        _shapes.AddCircle(_at, _radius * static_cast<float>(i) / 5.0f, c);
    }
}

void Star(engine::ShapeRenderer& _shapes, Vec2 _at, int _points, float _outer, float _inner, Color _color) {
    std::vector<Vec2> points;
    // Even corners lie on the outer radius and odd ones on the inner, 180 / _points degrees apart:
    // 4 points make 8 corners at 45 degree steps.
    for (int i = 0; i < _points * 2; ++i) {
        const float r = i % 2 == 0 ? _outer : _inner;
        points.push_back(_at + Polar(r, 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(_points)));
    }
    _shapes.AddPolygon(points, _color);
}

void Spark(engine::ShapeRenderer& _shapes, Vec2 _at, float _length, float _width, float _degrees, Color _color) {
    const Vec2 along = Polar(1.0f, _degrees);
    const Vec2 across{-along.y, along.x};
    // The diamond is widest at 35 percent of its length, which leaves a short tail at _at and a
    // long tip in the direction of flight.
    _shapes.AddPolygon({_at, _at + along * (_length * 0.35f) + across * (_width * 0.5f), _at + along * _length,
                        _at + along * (_length * 0.35f) - across * (_width * 0.5f)},
                       _color);
}

void Bolt(engine::ShapeRenderer& _shapes, Vec2 _from, Vec2 _to, int _segments, float _jitter, float _width, Color _glow,
          Color _core, std::uint32_t _seed) {
    const Vec2 span = _to - _from;
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    // The unit vector square to the bolt. When both ends coincide there is no direction to derive,
    // so a fixed one avoids dividing by zero.
    const Vec2 across = length > 0.0f ? Vec2{-span.y / length, span.x / length} : Vec2{1.0f, 0.0f};
    std::vector<Vec2> path{_from};
    for (int i = 1; i < _segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segments);
        // Kinks switch sides at every step and keep at least 0.4 of the jitter, so the bolt can't
        // straighten out by chance. With 4 segments there are three kinks between the two fixed
        // ends.
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.4f + 0.6f * Hash01(_seed, i));
        path.push_back(_from + span * t + across * (side * _jitter));
    }
    path.push_back(_to);
    // The same path is stroked three times, from a wide faint halo to a thin core, and the core
    // must come last to stay visible.
    _shapes.AddPolyline(path, _width * 3.2f, _glow.WithAlpha(_glow.a * 0.35f));
    _shapes.AddPolyline(path, _width * 1.8f, _glow);
    _shapes.AddPolyline(path, _width * 0.7f, _core);
    // A fork off the middle.
    if (_segments >= 4) {
        const int at = _segments / 2;
        const Vec2 start = path[static_cast<std::size_t>(at)];
        // The fork runs on for 0.22 of the span and leaves to one side by 1.4 times the jitter.
        // Index 99 gives the choice of side its own hash value, apart from the kinks of any bolt
        // with fewer than 100 segments.
        const Vec2 end = start + span * 0.22f + across * (_jitter * 1.4f * (Hash01(_seed, 99) > 0.5f ? 1.0f : -1.0f));
        const Vec2 mid = (start + end) * 0.5f + across * (_jitter * 0.3f);
        _shapes.AddPolyline({start, mid, end}, _width * 1.1f, _glow);
        _shapes.AddPolyline({start, mid, end}, _width * 0.45f, _core);
    }
}

void Plus(engine::ShapeRenderer& _shapes, Vec2 _at, float _size, Color _color, Color _outline) {
    const float arm = _size * 0.5f;
    const float thick = _size * 0.34f;
    const engine::Rect across{_at.x - arm, _at.y - thick * 0.5f, _size, thick};
    const engine::Rect up{_at.x - thick * 0.5f, _at.y - arm, thick, _size};
    const float border = _size * 0.08f;
    // Both outline bars go down before either fill; otherwise the second bar's outline would cut
    // across the first bar where they cross.
    _shapes.AddRoundedRect({across.x - border, across.y - border, across.width + 2 * border, across.height + 2 * border},
                           thick * 0.4f, _outline);
    _shapes.AddRoundedRect({up.x - border, up.y - border, up.width + 2 * border, up.height + 2 * border}, thick * 0.4f,
                           _outline);
    _shapes.AddRoundedRect(across, thick * 0.35f, _color);
    _shapes.AddRoundedRect(up, thick * 0.35f, _color);
}

void Flame(engine::ShapeRenderer& _shapes, Vec2 _at, float _width, float _height, Color _outer, Color _inner) {
    const auto tongue = [&](float _w, float _h, Color _c) {
        const float r = _w * 0.5f;
        // The centre sits one radius above _at, so the round bottom touches _at and the tip ends
        // exactly _h above it.
        const Vec2 centre{_at.x, _at.y + r};
        std::vector<Vec2> points;
        // The round bottom, left to right...
        for (int i = 0; i <= 12; ++i) points.push_back(centre + Polar(r, 180.0f + 15.0f * static_cast<float>(i)));
        // ...up the right side to the tip and down the left.
        constexpr int Rise = 8;
        // Starts at 1 because the arc already placed the point at t = 0. The power 1.5 pulls the
        // sides in early: halfway up, the half-width is about 0.35 of r. The left side then leaves
        // out the tip and the arc's first point for the same reason.
        for (int i = 1; i <= Rise; ++i) {
            const float t = static_cast<float>(i) / Rise;
            points.push_back({centre.x + r * std::pow(1.0f - t, 1.5f), centre.y + (_h - r) * t});
        }
        for (int i = Rise - 1; i >= 1; --i) {
            const float t = static_cast<float>(i) / Rise;
            points.push_back({centre.x - r * std::pow(1.0f - t, 1.5f), centre.y + (_h - r) * t});
        }
        _shapes.AddPolygon(points, _c);
    };
    tongue(_width, _height, _outer);
    tongue(_width * 0.55f, _height * 0.62f, _inner);
}

namespace {

// Lays _c over a pixel whose colour is stored without alpha multiplied in, hence the division by
// outA: half-transparent gold on an empty pixel stays full gold with alpha 0.5. The caller must
// keep _x and _y inside the image, as nothing is checked here.
void BlendPixel(std::vector<std::uint8_t>& _pixels, int _width, int _x, int _y, Color _c) {
    const std::size_t at = (static_cast<std::size_t>(_y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(_x)) * 4;
    const float a = std::clamp(_c.a, 0.0f, 1.0f);
    const float keep = 1.0f - a;
    const float da = _pixels[at + 3] / 255.0f;
    const float outA = a + da * keep;
    const auto mix = [&](int _i, float _src) {
        const float dst = _pixels[at + static_cast<std::size_t>(_i)] / 255.0f;
        const float v = outA > 0.0f ? (_src * a + dst * da * keep) / outA : 0.0f;
        _pixels[at + static_cast<std::size_t>(_i)] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    mix(0, _c.r);
    mix(1, _c.g);
    mix(2, _c.b);
    _pixels[at + 3] = static_cast<std::uint8_t>(std::clamp(outA, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Coverage of a pixel by the cog at a turn: teeth around a rim around a hole, with soft edges.
float CogCoverage(float _x, float _y, float _radius, float _turn) {
    const float r = std::sqrt(_x * _x + _y * _y);
    const float a = std::atan2(_y, _x) + _turn;
    constexpr int Teeth = 8;
    // Eight teeth per turn, each about 20 of its 45 degrees wide; the rim between them drops to
    // 0.78 of the radius.
    const float tooth = std::cos(a * Teeth) > 0.2f ? 1.0f : 0.0f;
    const float outer = _radius * (0.78f + 0.22f * tooth);
    const float hole = _radius * 0.26f;
    const float edge = 1.2f;
    const float inside = std::clamp((outer - r) / edge + 0.5f, 0.0f, 1.0f);
    const float outsideHole = std::clamp((r - hole) / edge + 0.5f, 0.0f, 1.0f);
    return inside * outsideHole;
}

}  // namespace

std::shared_ptr<const engine::Image> GearSheet(int _cell, int _frames) {
    auto image = std::make_shared<engine::Image>(_cell * _frames, _cell);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    const int width = _cell * _frames;
    for (int f = 0; f < _frames; ++f) {
        // Runs from 0 in the first frame to 1 in the last; a single frame stays at 0 instead of
        // dividing by zero.
        const float t = _frames > 1 ? static_cast<float>(f) / static_cast<float>(_frames - 1) : 0.0f;
        const float turn = t * engine::Pi * 0.75f;
        // The cog swells from 0.3 to 0.42 of the cell and is back at 0.3 by t = 0.625, where the
        // min holds it for the remaining frames.
        const float radius = _cell * (0.3f + 0.12f * std::sin(engine::Pi * std::min(1.0f, t * 1.6f)));
        // Rises through the cell, fading in its last third.
        const float lift = _cell * 0.12f * t;
        const float fade = t < 0.66f ? 1.0f : 1.0f - (t - 0.66f) / 0.34f;
        const float cx = static_cast<float>(f * _cell) + _cell * 0.5f;
        const float cy = _cell * 0.56f - lift;
        for (int y = 0; y < _cell; ++y)
            for (int x = f * _cell; x < (f + 1) * _cell; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                const float d = std::sqrt(dx * dx + dy * dy);
                // A warm halo behind the cog.
                const float halo = std::clamp(1.0f - d / (radius * 1.7f), 0.0f, 1.0f);
                if (halo > 0.0f) BlendPixel(pixels, width, x, y, Color::Hex(0xffd54a, 0.45f * halo * halo * fade));
                // Image rows run downwards, so dy is negated for the cog's y-up angles. This dark
                // cog is 2.5 pixels larger in radius than the body painted over it, and what stays
                // uncovered is the outline.
                const float rim = CogCoverage(dx, -dy, radius + 1.5f, turn);
                if (rim > 0.0f) BlendPixel(pixels, width, x, y, Color::Hex(0x8a4e08, rim * fade));
                const float body = CogCoverage(dx, -dy, radius - 1.0f, turn);
                if (body > 0.0f) {
                    // Lit from the upper left.
                    const float light = std::clamp(0.5f - (dx + dy) / (radius * 3.0f), 0.0f, 1.0f);
                    const Color lit = Color::Lerp(Color::Hex(0xe39b1b), Color::Hex(0xffe27a), light);
                    BlendPixel(pixels, width, x, y, lit.WithAlpha(body * fade));
                }
            }
    }
    return image;
}

std::shared_ptr<const engine::Image> SoftDot(int _size) {
    auto image = std::make_shared<engine::Image>(_size, _size);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    const float c = _size * 0.5f;
    for (int y = 0; y < _size; ++y)
        for (int x = 0; x < _size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - c) / c;
            const float dy = (static_cast<float>(y) + 0.5f - c) / c;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The clamp also covers the corners, where d exceeds 1 and pow would get a negative
            // base.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(x)) * 4;
            // The colour is white even where alpha is 0, so smoothed sampling at the rim doesn't
            // mix in a dark fringe.
            pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
            // The power makes the dot fall off faster than a straight ramp: halfway out, alpha is
            // 84 instead of 128.
            pixels[at + 3] = static_cast<std::uint8_t>(std::pow(a, 1.6f) * 255.0f + 0.5f);
        }
    return image;
}

}  // namespace content::effect_art
