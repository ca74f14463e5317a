#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera2D;
class GameObject;

// The map from world units (y up) to screen pixels (y down) through the camera at the current
// screen size: the same projection as Camera2D::WorldToScreen, as one matrix for many points.
Affine2 WorldToScreenMap(const Camera2D& _camera);

// The axis-aligned rectangle around _rect after the map.
Rect TransformedBounds(const Affine2& _map, Rect _rect);

// True when the rectangles share at least a point.
constexpr bool Overlaps(Rect _a, Rect _b) {
    return _a.x <= _b.x + _b.width && _b.x <= _a.x + _a.width && _a.y <= _b.y + _b.height && _b.y <= _a.y + _a.height;
}

// The smallest rectangle holding both.
constexpr Rect Union(Rect _a, Rect _b) {
    const float x0 = _a.x < _b.x ? _a.x : _b.x, y0 = _a.y < _b.y ? _a.y : _b.y;
    const float x1 = _a.Max().x > _b.Max().x ? _a.Max().x : _b.Max().x;
    const float y1 = _a.Max().y > _b.Max().y ? _a.Max().y : _b.Max().y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The world rectangle around what the active renderers of the object and its children draw;
// empty when they draw nothing.
std::optional<Rect> DrawnBounds(const GameObject& _object);

// Appends whole triangles (three vertices each) in one go. _contentKey names these vertices (see
// DrawCommand::contentKey): a keyed run gets a command of its own; an unknown one (0) joins the
// last command when that draws the same image and is unknown too.
void AppendTriangles(DrawList& _list, std::span<const DrawVertex> _vertices, std::uint32_t _imageId,
                     std::uint64_t _contentKey = 0);

}  // namespace engine
