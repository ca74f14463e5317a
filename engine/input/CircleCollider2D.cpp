#include "engine/input/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vec2 _world) const {
    const Vec2 scale = transform().GetLossyScale();
    const float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return Vec2::Distance(_world, transform().TransformPoint(offset)) <= worldRadius;
}

}  // namespace engine
