#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, in the object's local space: it turns and scales with the object.
class BoxCollider2D final : public Collider2D {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    Vec2 size{1.0f, 1.0f};

    bool OverlapPoint(Vec2 _world) const override;
};

}  // namespace engine
