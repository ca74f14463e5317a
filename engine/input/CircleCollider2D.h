#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A circle around the offset. Its world radius is the radius times the object's larger scale axis,
// so it stays round when the object is stretched.
class CircleCollider2D final : public Collider2D {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    float radius = 0.5f;

    bool OverlapPoint(Vec2 _world) const override;
};

}  // namespace engine
