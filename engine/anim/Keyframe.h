#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace engine {

// One key of a timeline: the value at a time (seconds from the clip's start) and the curve that
// leads from this key to the next one.
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Curve curve = Curve::Linear;
};

inline float BlendKeyValues(float _a, float _b, float _t) { return Lerp(_a, _b, _t); }
inline Vec2 BlendKeyValues(Vec2 _a, Vec2 _b, float _t) { return Vec2::Lerp(_a, _b, _t); }
inline Color BlendKeyValues(Color _a, Color _b, float _t) { return Color::Lerp(_a, _b, _t); }
// Switches (shown or hidden) never blend: they change when the next key is reached.
inline bool BlendKeyValues(bool _a, bool _b, float _t) { return _t >= 1.0f ? _b : _a; }

// The timeline's value at _time; keys must be sorted by time and the list must not be empty.
// Before the first key the first value holds, after the last key the last value holds.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& _keys, float _time) {
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), _time,
                                        [](float _t, const Keyframe<T>& _key) { return _t < _key.time; });
    if (after == _keys.begin()) return _keys.front().value;
    if (after == _keys.end()) return _keys.back().value;
    const Keyframe<T>& left = *(after - 1);
    const float span = after->time - left.time;
    const float progress = span > 0.0f ? (_time - left.time) / span : 1.0f;
    return BlendKeyValues(left.value, after->value, EvaluateCurve(left.curve, progress));
}

}  // namespace engine
