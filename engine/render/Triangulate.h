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

}  // namespace engine
