#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TransformBinding.h"

namespace engine {

namespace {

template <class T>
TweenHandle TweenProperty(const TransformBinding<T>& _binding, T _end, float _duration) {
    return _binding.Add(_binding.MakeTween(_end, _duration));
}

// Height above the straight line at progress t: one parabola per hop, zero at every landing.
float HopHeight(float _t, int _jumps, float _power) {
    const float along = std::clamp(_t, 0.0f, 1.0f) * static_cast<float>(_jumps);
    const float phase = along - std::floor(along);
    return 4.0f * _power * phase * (1.0f - phase);
}

}  // namespace

TweenHandle TweenMove(Transform& _transform, Vec2 _end, float _duration) {
    return TweenProperty(BindPosition(_transform), _end, _duration);
}

TweenHandle TweenMoveX(Transform& _transform, float _endX, float _duration) {
    return TweenProperty(BindPositionX(_transform), _endX, _duration);
}

TweenHandle TweenMoveY(Transform& _transform, float _endY, float _duration) {
    return TweenProperty(BindPositionY(_transform), _endY, _duration);
}

TweenHandle TweenLocalMove(Transform& _transform, Vec2 _end, float _duration) {
    return TweenProperty(BindLocalPosition(_transform), _end, _duration);
}

TweenHandle TweenLocalMoveX(Transform& _transform, float _endX, float _duration) {
    return TweenProperty(BindLocalX(_transform), _endX, _duration);
}

TweenHandle TweenLocalMoveY(Transform& _transform, float _endY, float _duration) {
    return TweenProperty(BindLocalY(_transform), _endY, _duration);
}

TweenHandle TweenScale(Transform& _transform, Vec2 _end, float _duration) {
    return TweenProperty(BindLocalScale(_transform), _end, _duration);
}

TweenHandle TweenScale(Transform& _transform, float _uniformEnd, float _duration) {
    return TweenScale(_transform, Vec2{_uniformEnd, _uniformEnd}, _duration);
}

TweenHandle TweenRotate(Transform& _transform, float _endDegrees, float _duration) {
    return TweenProperty(BindRotation(_transform), _endDegrees, _duration);
}

TweenHandle TweenLocalRotate(Transform& _transform, float _endDegrees, float _duration) {
    return TweenProperty(BindLocalRotation(_transform), _endDegrees, _duration);
}

TweenHandle TweenJump(Transform& _transform, Vec2 _end, float _power, int _jumps, float _duration) {
    const TransformBinding<Vec2> binding = BindPosition(_transform);
    auto tween = binding.MakeTween(_end, _duration);
    const int jumps = std::max(1, _jumps);
    tween->SetPath([jumps, _power](const Vec2& _start, const Vec2& _to, float _t) {
        return Vec2::Lerp(_start, _to, _t) + Vec2{0.0f, HopHeight(_t, jumps, _power)};
    });
    tween->SetEase(Ease::Linear);
    return binding.Add(tween);
}

}  // namespace engine
