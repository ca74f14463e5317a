#include "engine/tween/VibrationPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int WaypointCount(float _duration, int _vibrato) {
    const float count = std::max(0.0f, _duration) * static_cast<float>(std::max(0, _vibrato));
    // Capped (before the conversion, which would overflow) so a silly vibrato cannot eat memory;
    // nobody sees more than a thousand swings.
    return static_cast<int>(std::clamp(count, 2.0f, 1000.0f));
}

// Full strength at the first waypoint down to nearly nothing at the one before the last.
float Fade(int _index, int _count) {
    return 1.0f - static_cast<float>(_index) / static_cast<float>(_count - 1);
}

}  // namespace

VibrationPath VibrationPath::Shake(Vec2 _strength, float _duration, int _vibrato, float _randomness, bool _fadeOut,
                                   RandomStream& _random) {
    const int count = WaypointCount(_duration, _vibrato);
    const float randomness = std::clamp(_randomness, 0.0f, 180.0f);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    float angle = _random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle += 180.0f + _random.Range(-randomness, randomness);
        const float scale = _fadeOut ? Fade(i, count) : 1.0f;
        const Vec2 direction = Vec2{1.0f, 0.0f}.Rotated(angle);
        points.push_back(direction.Scaled(_strength) * scale);
    }
    points.push_back({});
    return VibrationPath(std::move(points));
}

VibrationPath VibrationPath::Punch(Vec2 _punch, float _duration, int _vibrato, float _elasticity) {
    const int count = WaypointCount(_duration, _vibrato);
    const float elasticity = Clamp01(_elasticity);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        const Vec2 swing = _punch * Fade(i, count);
        points.push_back(i % 2 == 0 ? swing : -swing * elasticity);
    }
    points.push_back({});
    return VibrationPath(std::move(points));
}

Vec2 VibrationPath::At(float _t) const {
    const auto count = static_cast<float>(waypoints.size());
    const float along = std::clamp(_t, 0.0f, 1.0f) * count;
    const auto index = std::min(static_cast<std::size_t>(along), waypoints.size() - 1);
    const Vec2 from = index == 0 ? Vec2{} : waypoints[index - 1];
    return Vec2::Lerp(from, waypoints[index], along - static_cast<float>(index));
}

}  // namespace engine
