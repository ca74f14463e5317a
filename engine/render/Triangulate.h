#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Twice-signed area halved: positive when the points run counter-clockwise.
float SignedArea(std::span<const Vec2> _polygon);

// Splits a simple polygon (convex or concave, either winding, no holes) into triangles by ear
// clipping. Returns three indices into _polygon per triangle, each triangle counter-clockwise.
// Collinear and repeated points are dropped; a self-intersecting outline yields a best effort.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> _polygon);

// Splits a convex polygon (counter-clockwise) into triangles that cross it from side to side,
// from its highest corner (largest y) down, rather than a fan: each triangle's bounding box then
// stays close to the triangle, and a software rasteriser visits the whole box. Returns three
// indices into _polygon per triangle, each triangle counter-clockwise; a triangle or a quad is a
// fan from its first corner.
std::vector<std::uint32_t> TriangulateConvex(std::span<const Vec2> _polygon);

}  // namespace engine
