#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// The waypoints of a shake or a punch, as offsets from the rest value, visited in equal slices of
// the tween's time. The last waypoint is always zero, so the motion ends where it started.
class VibrationPath {
public:
    // A shake: each waypoint heads roughly opposite the previous one, turned by up to
    // ±_randomness degrees, at full _strength or, with _fadeOut, shrinking towards the end.
    // _vibrato is waypoints per second (at least two in all).
    static VibrationPath Shake(Vec2 _strength, float _duration, int _vibrato, float _randomness, bool _fadeOut,
                               RandomStream& _random);
    // A punch: out to _punch, back past the rest by _elasticity (0..1) of the swing, and so on,
    // each swing smaller, _vibrato swings per second.
    static VibrationPath Punch(Vec2 _punch, float _duration, int _vibrato, float _elasticity);

    // The offset at progress t in [0, 1]: a straight line between neighbouring waypoints.
    Vec2 At(float _t) const;
    const std::vector<Vec2>& Waypoints() const { return waypoints; }

private:
    explicit VibrationPath(std::vector<Vec2> _waypoints) : waypoints(std::move(_waypoints)) {}

    std::vector<Vec2> waypoints;
};

}  // namespace engine
