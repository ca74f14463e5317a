#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One corner of a local-space triangle: where it is, its colour and, for textured meshes, its
// texture coordinate in [0, 1] (v runs down the image).
struct MeshVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Indexed triangles in a renderer's local space (y up).
struct Mesh2D {
    std::vector<MeshVertex> vertices;
    // Three per triangle, into vertices.
    std::vector<std::uint32_t> indices;

    // Returns the index of the new vertex.
    std::uint32_t AddVertex(Vec2 _position, Color _color, Vec2 _uv = {});
    void AddTriangle(std::uint32_t _a, std::uint32_t _b, std::uint32_t _c);
    void Clear();
    // The smallest rectangle holding every vertex; an empty rectangle at the origin when there are none.
    Rect Bounds() const;
};

}  // namespace engine
