#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// A shape in the world that takes taps: the pointer router delivers pointer events that no UI took
// to the pointer handlers on (or above) the object of the top-most collider under the pointer.
// A disabled collider takes none.
class Collider2D : public Component {
public:
    // The shape's centre in the object's local space.
    Vec2 offset;

    // Whether the world point lies inside the shape.
    virtual bool OverlapPoint(Vec2 _world) const = 0;
    // The shape's centre in the world (through every parent's placement), where a tap surely
    // lands on it.
    Vec2 WorldCentre() const;

    // The top-most active, enabled collider containing the world point, or null. Top-most is the
    // highest sorting (layer, then order) of a renderer on the collider's object (none counts as
    // 0, 0), then the collider created last.
    static Collider2D* TopmostAt(const World& _world, Vec2 _worldPoint);
};

}  // namespace engine
