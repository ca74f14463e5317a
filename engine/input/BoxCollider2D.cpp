#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 _world) const {
    const Affine2 toWorld = transform().LocalToWorld();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;  // squashed to nothing
    const Vec2 local = toWorld.Inverse().Apply(_world) - offset;
    return std::fabs(local.x) <= std::fabs(size.x) * 0.5f && std::fabs(local.y) <= std::fabs(size.y) * 0.5f;
}

}  // namespace engine
