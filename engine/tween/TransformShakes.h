#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Shakes and punches of a transform's local position, rotation (degrees) or scale, bound to its
// object. Each wanders around the value it has when it starts and ends exactly there. They are
// linear unless another ease is set. Shakes draw their directions from a stream seeded from the
// game's Random, so a seeded run shakes the same way every time.
//
// Shake: _vibrato is direction changes per second, _randomness (0..180 degrees) how far each
// change strays from straight back, _fadeOut shrinks the shake towards its end.
TweenHandle ShakePosition(Transform& _transform, float _duration, Vec2 _strength, int _vibrato = 10,
                          float _randomness = 90.0f, bool _fadeOut = true);
TweenHandle ShakeRotation(Transform& _transform, float _duration, float _strengthDegrees, int _vibrato = 10,
                          float _randomness = 90.0f, bool _fadeOut = true);
TweenHandle ShakeScale(Transform& _transform, float _duration, Vec2 _strength, int _vibrato = 10,
                       float _randomness = 90.0f, bool _fadeOut = true);

// Punch: out by _punch and back, swinging past the rest by _elasticity (0..1) of each swing,
// _vibrato swings per second, each smaller than the last.
TweenHandle PunchPosition(Transform& _transform, Vec2 _punch, float _duration, int _vibrato = 10,
                          float _elasticity = 1.0f);
TweenHandle PunchRotation(Transform& _transform, float _punchDegrees, float _duration, int _vibrato = 10,
                          float _elasticity = 1.0f);
TweenHandle PunchScale(Transform& _transform, Vec2 _punch, float _duration, int _vibrato = 10,
                       float _elasticity = 1.0f);

}  // namespace engine
