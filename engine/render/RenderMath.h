#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera2D;

// The map from world units (y up) to screen pixels (y down) through the camera at the current
// screen size: the same projection as Camera2D::WorldToScreen, as one matrix for many points.
Affine2 WorldToScreenMap(const Camera2D& _camera);

// The axis-aligned rectangle around _rect after the map.
Rect TransformedBounds(const Affine2& _map, Rect _rect);

// True when the rectangles share at least a point.
constexpr bool Overlaps(Rect _a, Rect _b) {
    return _a.x <= _b.x + _b.width && _b.x <= _a.x + _a.width && _a.y <= _b.y + _b.height && _b.y <= _a.y + _a.height;
}

// Appends whole triangles (three vertices each) in one go. _contentKey names these vertices (see
// DrawCommand::contentKey): a keyed run gets a command of its own; an unknown one (0) joins the
// last command when that draws the same image and is unknown too.
void AppendTriangles(DrawList& _list, std::span<const DrawVertex> _vertices, std::uint32_t _imageId,
                     std::uint64_t _contentKey = 0);

}  // namespace engine
