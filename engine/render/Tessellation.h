#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh2D.h"

namespace engine {

enum class GradientDirection { Horizontal, Vertical };

// How a shape is coloured: one solid colour, or two blended across the shape's bounds
// (left to right, or bottom to top). Colours are per vertex, so the blend is exact for any shape.
struct Fill {
    Color from = Color::White();
    Color to = Color::White();
    GradientDirection direction = GradientDirection::Vertical;

    Fill() = default;
    Fill(Color _solid) : from(_solid), to(_solid) {}
    static Fill Vertical(Color _bottom, Color _top) { return {_bottom, _top, GradientDirection::Vertical}; }
    static Fill Horizontal(Color _left, Color _right) { return {_left, _right, GradientDirection::Horizontal}; }

private:
    Fill(Color _from, Color _to, GradientDirection _direction) : from(_from), to(_to), direction(_direction) {}
};

// Builders that append shapes as triangles to a local-space mesh. Angles are in degrees,
// counter-clockwise from +x; curves get enough segments to stay within half a unit of the true outline.

void FillRect(Mesh2D& _mesh, Rect _rect, const Fill& _fill);
// The corner radius is clamped to half the shorter side.
void FillRoundedRect(Mesh2D& _mesh, Rect _rect, float _radius, const Fill& _fill);
void FillEllipse(Mesh2D& _mesh, Vec2 _center, Vec2 _radii, const Fill& _fill);
// A band between two radii over an angle: a ring at 360°, a pie slice with an inner radius of 0.
void FillArc(Mesh2D& _mesh, Vec2 _center, float _innerRadius, float _outerRadius, float _startDegrees,
             float _sweepDegrees, const Fill& _fill);
// Any simple polygon, convex or concave, either winding.
void FillPolygon(Mesh2D& _mesh, std::span<const Vec2> _points, const Fill& _fill);
// A line of the given width through the points: mitred joins, rounded where a corner is too sharp
// for a mitre; square ends unless closed.
void StrokePolyline(Mesh2D& _mesh, std::span<const Vec2> _points, float _width, const Fill& _fill, bool _closed);

// Outline points, counter-clockwise, as the fills above use them.
std::vector<Vec2> RectPoints(Rect _rect);
std::vector<Vec2> RoundedRectPoints(Rect _rect, float _radius);
std::vector<Vec2> EllipsePoints(Vec2 _center, Vec2 _radii);

}  // namespace engine
