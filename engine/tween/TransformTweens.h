#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Tweens of a transform, bound to its object (killed when it is destroyed; kill or complete them
// with TweenSystem::Kill(&transform.gameObject())). Start values are read when each tween starts.
// Move works in world space, LocalMove in the parent's space; the X and Y forms leave the other
// axis free for other tweens. Angles are degrees, tweened as numbers (0 to 360 is a full turn).

TweenHandle TweenMove(Transform& _transform, Vec2 _end, float _duration);
TweenHandle TweenMoveX(Transform& _transform, float _endX, float _duration);
TweenHandle TweenMoveY(Transform& _transform, float _endY, float _duration);
TweenHandle TweenLocalMove(Transform& _transform, Vec2 _end, float _duration);
TweenHandle TweenLocalMoveX(Transform& _transform, float _endX, float _duration);
TweenHandle TweenLocalMoveY(Transform& _transform, float _endY, float _duration);
TweenHandle TweenScale(Transform& _transform, Vec2 _end, float _duration);
TweenHandle TweenScale(Transform& _transform, float _uniformEnd, float _duration);
TweenHandle TweenRotate(Transform& _transform, float _endDegrees, float _duration);
TweenHandle TweenLocalRotate(Transform& _transform, float _endDegrees, float _duration);
// Moves in world space to _end along _jumps hops, each rising _power above the straight line.
// Linear unless another ease is set.
TweenHandle TweenJump(Transform& _transform, Vec2 _end, float _power, int _jumps, float _duration);

}  // namespace engine
