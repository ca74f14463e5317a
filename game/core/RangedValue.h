#pragma once

#include <algorithm>

namespace game {

// A min/max pair of tuning: a stamina window, a travel time, a block time.
class RangedValue {
public:
    constexpr RangedValue() = default;
    constexpr RangedValue(float _min, float _max) : m_min(_min), m_max(_max) {}
    constexpr RangedValue(double _min, double _max) : m_min(static_cast<float>(_min)), m_max(static_cast<float>(_max)) {}
    constexpr RangedValue(int _min, int _max) : m_min(static_cast<float>(_min)), m_max(static_cast<float>(_max)) {}

    constexpr float min() const { return m_min; }
    constexpr float max() const { return m_max; }
    constexpr float range() const { return m_max - m_min; }
    // The point at _t between min and max, _t clamped to [0, 1].
    constexpr float Lerp(float _t) const { return LerpUnclamped(std::clamp(_t, 0.0f, 1.0f)); }
    constexpr float LerpUnclamped(float _t) const { return m_min + (m_max - m_min) * _t; }

    float m_min = 0.0f;
    float m_max = 0.0f;
};

}  // namespace game
