#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Values keyed at times, read anywhere in between by linear blending and held flat past the
// first and last keys (a particle's size or colour over its life, time in [0, 1]).
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    Keyframes(std::initializer_list<std::pair<float, T>> _keys) {
        for (const auto& [time, value] : _keys) Add(time, value);
    }

    // Adds a key; keys stay ordered by time, a later key at an equal time going after.
    void Add(float _time, T _value) {
        const auto at = std::upper_bound(keys.begin(), keys.end(), _time, [](float t, const auto& key) { return t < key.first; });
        keys.insert(at, {_time, _value});
    }
    bool Empty() const { return keys.empty(); }

    // The value at _time; _none when there are no keys.
    T Evaluate(float _time, T _none) const {
        if (keys.empty()) return _none;
        if (_time <= keys.front().first) return keys.front().second;
        if (_time >= keys.back().first) return keys.back().second;
        const auto next = std::upper_bound(keys.begin(), keys.end(), _time, [](float t, const auto& key) { return t < key.first; });
        const auto& [t1, v1] = *next;
        const auto& [t0, v0] = *(next - 1);
        const float span = t1 - t0;
        return Blend(v0, v1, span > 0.0f ? (_time - t0) / span : 1.0f);
    }

private:
    static float Blend(float _a, float _b, float _t) { return Lerp(_a, _b, _t); }
    static Color Blend(Color _a, Color _b, float _t) { return Color::Lerp(_a, _b, _t); }

    std::vector<std::pair<float, T>> keys;
};

}  // namespace engine
