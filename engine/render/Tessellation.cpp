#include "engine/render/Tessellation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Triangulate.h"

namespace engine {

namespace {

// How far a chord may stray from its curve, in local units.
constexpr float CurveTolerance = 0.5f;
constexpr int MaxCurveSegments = 256;
// Corners turning further than this (cos of half the turn) get a rounded join instead of a mitre.
constexpr float MitreCosLimit = 0.5f;

// Segments for a curve of this radius over this sweep so the chords stay within the tolerance.
int CurveSegments(float _radius, float _sweepDegrees) {
    const float sweep = std::min(std::fabs(_sweepDegrees), 360.0f) * Deg2Rad;
    const int minimum = std::max(2, static_cast<int>(std::ceil(sweep / (Pi / 4.0f))));
    if (_radius <= CurveTolerance) return minimum;
    const float step = 2.0f * std::acos(1.0f - CurveTolerance / _radius);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), minimum, MaxCurveSegments);
}

Vec2 Normalized(Vec2 _v) {
    const float length = _v.Length();
    return length > 0.0f ? _v / length : Vec2{};
}
Vec2 LeftNormal(Vec2 _direction) { return {-_direction.y, _direction.x}; }
float Dot(Vec2 _a, Vec2 _b) { return _a.x * _b.x + _a.y * _b.y; }
float Cross(Vec2 _a, Vec2 _b) { return _a.x * _b.y - _a.y * _b.x; }

// Recolours the vertices from _first on by where they sit inside their own bounds.
void ApplyFill(Mesh2D& _mesh, std::size_t _first, const Fill& _fill) {
    if (_fill.from == _fill.to || _first >= _mesh.vertices.size()) return;
    Vec2 low = _mesh.vertices[_first].position, high = low;
    for (std::size_t i = _first; i < _mesh.vertices.size(); ++i) {
        const Vec2 p = _mesh.vertices[i].position;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const bool horizontal = _fill.direction == GradientDirection::Horizontal;
    const float start = horizontal ? low.x : low.y;
    const float span = horizontal ? high.x - low.x : high.y - low.y;
    for (std::size_t i = _first; i < _mesh.vertices.size(); ++i) {
        const Vec2 p = _mesh.vertices[i].position;
        const float t = span > 0.0f ? ((horizontal ? p.x : p.y) - start) / span : 0.0f;
        _mesh.vertices[i].color = Color::Lerp(_fill.from, _fill.to, t);
    }
}

// A convex outline (counter-clockwise) in triangles that cross it side to side.
void FillConvex(Mesh2D& _mesh, const std::vector<Vec2>& _outline, const Fill& _fill) {
    if (_outline.size() < 3) return;
    const std::size_t first = _mesh.vertices.size();
    const auto base = static_cast<std::uint32_t>(first);
    for (const Vec2 p : _outline) _mesh.AddVertex(p, _fill.from);
    const std::vector<std::uint32_t> triangles = TriangulateConvex(_outline);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        _mesh.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    ApplyFill(_mesh, first, _fill);
}

void AddQuad(Mesh2D& _mesh, Vec2 _a, Vec2 _b, Vec2 _c, Vec2 _d, Color _color) {
    const std::uint32_t a = _mesh.AddVertex(_a, _color);
    const std::uint32_t b = _mesh.AddVertex(_b, _color);
    const std::uint32_t c = _mesh.AddVertex(_c, _color);
    const std::uint32_t d = _mesh.AddVertex(_d, _color);
    _mesh.AddTriangle(a, b, c);
    _mesh.AddTriangle(a, c, d);
}

// A pie around _center starting at _from (relative to the centre) and turning by _sweepRadians.
void AddFan(Mesh2D& _mesh, Vec2 _center, Vec2 _from, float _sweepRadians, Color _color) {
    const int segments = CurveSegments(_from.Length(), std::fabs(_sweepRadians) / Deg2Rad);
    const std::uint32_t center = _mesh.AddVertex(_center, _color);
    for (int k = 0; k <= segments; ++k)
        _mesh.AddVertex(_center + _from.Rotated(_sweepRadians / Deg2Rad * static_cast<float>(k) / segments), _color);
    for (int k = 0; k < segments; ++k) _mesh.AddTriangle(center, center + 1 + k, center + 2 + k);
}

void AppendArcPoints(std::vector<Vec2>& _points, Vec2 _center, Vec2 _radii, float _startDegrees, float _sweepDegrees,
                     int _segments) {
    for (int k = 0; k <= _segments; ++k) {
        const float angle = (_startDegrees + _sweepDegrees * static_cast<float>(k) / _segments) * Deg2Rad;
        const Vec2 p = _center + Vec2{std::cos(angle) * _radii.x, std::sin(angle) * _radii.y};
        if (_points.empty() || _points.back() != p) _points.push_back(p);
    }
}

}  // namespace

std::vector<Vec2> RectPoints(Rect _rect) {
    return {{_rect.x, _rect.y}, {_rect.x + _rect.width, _rect.y}, {_rect.x + _rect.width, _rect.y + _rect.height},
            {_rect.x, _rect.y + _rect.height}};
}

std::vector<Vec2> RoundedRectPoints(Rect _rect, float _radius) {
    const float radius = std::clamp(_radius, 0.0f, std::min(_rect.width, _rect.height) * 0.5f);
    if (radius <= 0.0f) return RectPoints(_rect);
    const int segments = CurveSegments(radius, 90.0f);
    const float left = _rect.x + radius, right = _rect.x + _rect.width - radius;
    const float bottom = _rect.y + radius, top = _rect.y + _rect.height - radius;
    std::vector<Vec2> points;
    AppendArcPoints(points, {right, bottom}, {radius, radius}, -90.0f, 90.0f, segments);
    AppendArcPoints(points, {right, top}, {radius, radius}, 0.0f, 90.0f, segments);
    AppendArcPoints(points, {left, top}, {radius, radius}, 90.0f, 90.0f, segments);
    AppendArcPoints(points, {left, bottom}, {radius, radius}, 180.0f, 90.0f, segments);
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

std::vector<Vec2> EllipsePoints(Vec2 _center, Vec2 _radii) {
    const int segments = std::max(3, CurveSegments(std::max(std::fabs(_radii.x), std::fabs(_radii.y)), 360.0f));
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const float angle = 2.0f * Pi * static_cast<float>(k) / segments;
        points.push_back(_center + Vec2{std::cos(angle) * _radii.x, std::sin(angle) * _radii.y});
    }
    return points;
}

void FillRect(Mesh2D& _mesh, Rect _rect, const Fill& _fill) {
    const std::size_t first = _mesh.vertices.size();
    const std::vector<Vec2> corners = RectPoints(_rect);
    AddQuad(_mesh, corners[0], corners[1], corners[2], corners[3], _fill.from);
    ApplyFill(_mesh, first, _fill);
}

void FillRoundedRect(Mesh2D& _mesh, Rect _rect, float _radius, const Fill& _fill) {
    if (_radius <= 0.0f) return FillRect(_mesh, _rect, _fill);
    FillConvex(_mesh, RoundedRectPoints(_rect, _radius), _fill);
}

void FillEllipse(Mesh2D& _mesh, Vec2 _center, Vec2 _radii, const Fill& _fill) {
    FillConvex(_mesh, EllipsePoints(_center, _radii), _fill);
}

void FillArc(Mesh2D& _mesh, Vec2 _center, float _innerRadius, float _outerRadius, float _startDegrees,
             float _sweepDegrees, const Fill& _fill) {
    const float inner = std::max(0.0f, std::min(_innerRadius, _outerRadius));
    const float outer = std::max(_innerRadius, _outerRadius);
    const float sweep = std::clamp(_sweepDegrees, -360.0f, 360.0f);
    if (outer <= 0.0f || sweep == 0.0f) return;
    const std::size_t first = _mesh.vertices.size();
    if (inner <= 0.0f) {
        AddFan(_mesh, _center, Vec2{outer, 0.0f}.Rotated(_startDegrees), sweep * Deg2Rad, _fill.from);
    } else {
        const int segments = CurveSegments(outer, sweep);
        const std::uint32_t base = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (int k = 0; k <= segments; ++k) {
            const Vec2 direction = Vec2{1.0f, 0.0f}.Rotated(_startDegrees + sweep * static_cast<float>(k) / segments);
            _mesh.AddVertex(_center + direction * outer, _fill.from);
            _mesh.AddVertex(_center + direction * inner, _fill.from);
        }
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segments); ++k) {
            const std::uint32_t o0 = base + 2 * k, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
            _mesh.AddTriangle(o0, o1, i1);
            _mesh.AddTriangle(o0, i1, i0);
        }
    }
    ApplyFill(_mesh, first, _fill);
}

void FillPolygon(Mesh2D& _mesh, std::span<const Vec2> _points, const Fill& _fill) {
    const std::vector<std::uint32_t> triangles = Triangulate(_points);
    if (triangles.empty()) return;
    const std::size_t first = _mesh.vertices.size();
    const auto base = static_cast<std::uint32_t>(first);
    for (const Vec2 p : _points) _mesh.AddVertex(p, _fill.from);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        _mesh.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    ApplyFill(_mesh, first, _fill);
}

void StrokePolyline(Mesh2D& _mesh, std::span<const Vec2> _points, float _width, const Fill& _fill, bool _closed) {
    const float half = _width * 0.5f;
    std::vector<Vec2> points;
    points.reserve(_points.size());
    for (const Vec2 p : _points)
        if (points.empty() || points.back() != p) points.push_back(p);
    if (_closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < 2 || half <= 0.0f) return;
    const bool closed = _closed && points.size() >= 3;
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    auto direction = [&](std::size_t _segment) { return Normalized(points[(_segment + 1) % n] - points[_segment]); };

    // Where each segment starts and ends on its left and right edges, after the joins are settled.
    struct Edge {
        Vec2 left, right;
    };
    std::vector<Edge> starts(segments), ends(segments);
    const std::size_t first = _mesh.vertices.size();
    for (std::size_t s = 0; s < segments; ++s) {
        const Vec2 normal = LeftNormal(direction(s)) * half;
        const Vec2 a = points[s], b = points[(s + 1) % n];
        starts[s] = {a + normal, a - normal};
        ends[s] = {b + normal, b - normal};
    }
    for (std::size_t v = closed ? 0 : 1; v < (closed ? n : n - 1); ++v) {
        const std::size_t incoming = (v + segments - 1) % segments, outgoing = v % segments;
        const Vec2 d0 = direction(incoming), d1 = direction(outgoing);
        const Vec2 n0 = LeftNormal(d0), n1 = LeftNormal(d1);
        const Vec2 p = points[v];
        const Vec2 bisector = Normalized(n0 + n1);
        const float cosHalfTurn = Dot(bisector, n0);
        if (cosHalfTurn >= MitreCosLimit) {
            const Vec2 mitre = bisector * (half / cosHalfTurn);
            ends[incoming] = starts[outgoing] = {p + mitre, p - mitre};
        } else {
            // Too sharp for a mitre: keep the square segment ends and round the outer side.
            const float turn = std::atan2(Cross(d0, d1), Dot(d0, d1));
            const Vec2 outer = (turn > 0.0f ? -n0 : n0) * half;
            AddFan(_mesh, p, outer, turn, _fill.from);
        }
    }
    for (std::size_t s = 0; s < segments; ++s)
        AddQuad(_mesh, starts[s].right, ends[s].right, ends[s].left, starts[s].left, _fill.from);
    ApplyFill(_mesh, first, _fill);
}

}  // namespace engine
