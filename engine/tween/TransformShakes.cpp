#include "engine/tween/TransformShakes.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformBinding.h"
#include "engine/tween/VibrationPath.h"

namespace engine {

namespace {

template <class T>
T OffsetAt(const VibrationPath& _path, float _t);
template <>
Vec2 OffsetAt<Vec2>(const VibrationPath& _path, float _t) {
    return _path.At(_t);
}
template <>
float OffsetAt<float>(const VibrationPath& _path, float _t) {
    return _path.At(_t).x;
}

// The path is an offset from the rest value read when the tween starts; the tween's own end is
// that same rest value (relative, plus nothing), so incremental loops add nothing.
template <class T>
TweenHandle Vibrate(const TransformBinding<T>& _binding, VibrationPath _path, float _duration) {
    auto tween = _binding.MakeTween(T{}, _duration);
    tween->SetRelative(true);
    tween->SetEase(Ease::Linear);
    tween->SetPath([path = std::move(_path)](const T& _rest, const T&, float _t) {
        return TweenValue<T>::Sum(_rest, OffsetAt<T>(path, _t));
    });
    return _binding.Add(tween);
}

VibrationPath SeededShake(Vec2 _strength, float _duration, int _vibrato, float _randomness, bool _fadeOut) {
    RandomStream stream(Random::Stream().NextU64());
    return VibrationPath::Shake(_strength, _duration, _vibrato, _randomness, _fadeOut, stream);
}

}  // namespace

TweenHandle ShakePosition(Transform& _transform, float _duration, Vec2 _strength, int _vibrato, float _randomness,
                          bool _fadeOut) {
    return Vibrate(BindLocalPosition(_transform), SeededShake(_strength, _duration, _vibrato, _randomness, _fadeOut),
                   _duration);
}

TweenHandle ShakeRotation(Transform& _transform, float _duration, float _strengthDegrees, int _vibrato,
                          float _randomness, bool _fadeOut) {
    return Vibrate(BindLocalRotation(_transform),
                   SeededShake({_strengthDegrees, 0.0f}, _duration, _vibrato, _randomness, _fadeOut), _duration);
}

TweenHandle ShakeScale(Transform& _transform, float _duration, Vec2 _strength, int _vibrato, float _randomness,
                       bool _fadeOut) {
    return Vibrate(BindLocalScale(_transform), SeededShake(_strength, _duration, _vibrato, _randomness, _fadeOut),
                   _duration);
}

TweenHandle PunchPosition(Transform& _transform, Vec2 _punch, float _duration, int _vibrato, float _elasticity) {
    return Vibrate(BindLocalPosition(_transform), VibrationPath::Punch(_punch, _duration, _vibrato, _elasticity),
                   _duration);
}

TweenHandle PunchRotation(Transform& _transform, float _punchDegrees, float _duration, int _vibrato, float _elasticity) {
    return Vibrate(BindLocalRotation(_transform),
                   VibrationPath::Punch({_punchDegrees, 0.0f}, _duration, _vibrato, _elasticity), _duration);
}

TweenHandle PunchScale(Transform& _transform, Vec2 _punch, float _duration, int _vibrato, float _elasticity) {
    return Vibrate(BindLocalScale(_transform), VibrationPath::Punch(_punch, _duration, _vibrato, _elasticity),
                   _duration);
}

}  // namespace engine
