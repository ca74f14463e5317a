#include "engine/render/Mesh2D.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

std::uint32_t Mesh2D::AddVertex(Vec2 _position, Color _color, Vec2 _uv) {
    vertices.push_back({_position, _color, _uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh2D::AddTriangle(std::uint32_t _a, std::uint32_t _b, std::uint32_t _c) {
    SK_ASSERT(_a < vertices.size() && _b < vertices.size() && _c < vertices.size(), "triangle index past the mesh's vertices");
    indices.insert(indices.end(), {_a, _b, _c});
}

void Mesh2D::Clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh2D::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position, high = low;
    for (const MeshVertex& v : vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
