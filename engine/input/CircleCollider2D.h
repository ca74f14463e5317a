#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A circle around the offset. Its world radius is the radius times the object's larger scale axis,
// so it stays round when the object is stretched.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vec2 _world) const override;
};

}  // namespace engine
