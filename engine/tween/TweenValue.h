#pragma once

#include "engine/core/Math.h"

namespace engine {

// The arithmetic a tween needs of the values it drives: an unclamped blend (overshooting eases go
// past the ends) and a sum (relative end values).
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Blend(float _a, float _b, float _t) { return _a + (_b - _a) * _t; }
    static float Sum(float _a, float _b) { return _a + _b; }
};

template <>
struct TweenValue<Vec2> {
    static Vec2 Blend(Vec2 _a, Vec2 _b, float _t) { return _a + (_b - _a) * _t; }
    static Vec2 Sum(Vec2 _a, Vec2 _b) { return _a + _b; }
};

template <>
struct TweenValue<Color> {
    static Color Blend(Color _a, Color _b, float _t) { return Color::Lerp(_a, _b, _t); }
    static Color Sum(Color _a, Color _b) { return {_a.r + _b.r, _a.g + _b.g, _a.b + _b.b, _a.a + _b.a}; }
};

}  // namespace engine
