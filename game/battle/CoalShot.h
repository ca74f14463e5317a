#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class BEnemyAgent;

// One coal projectile of a flying enemy on its way to the heroine. Launching spawns the fire
// effect and the projectile at a point, lets the pattern's motion carry it, and hits the heroine
// when the motion completes (critical when she is stunned). On every update of the motion:
// a dead flyer or a missing or dead heroine stops it without a hit; a blocking heroine takes a
// (non-critical) hit as soon as the projectile has reached her shield, so it bursts on the shield
// (without a shield drawn, on her), and a defending shield mod takes it once the motion is past
// the shield cutoff. However it ends, the impact effect shows where the projectile is and the
// projectile goes back to its pool.
// Without an effects pool an invisible stand-in object flies instead, so the timing and the hits
// hold headless.
class CoalShot {
public:
    struct Settings {
        float attackStat = 0.0f;
        float attackPower = 0.0f;
        // Share of the motion's time after which a defending shield mod meets the hit.
        float shieldCutoff = 1.0f;
    };
    // Starts the projectile's motion (a tween or sequence bound to the projectile's object, plus any
    // spins beside it) and returns the motion whose elapsed share the cutoffs read.
    using Motion = std::function<engine::TweenHandle(engine::Transform& _projectile)>;

    // Fire and projectile at _position; nothing when the motion gives no live tween.
    static void Launch(BEnemyAgent& _source, engine::Vec2 _position, const Settings& _settings, const Motion& _motion);

    // Where projectiles aim: the heroine lead's position raised by half her popup height; none
    // without a heroine lead.
    static bool TargetPoint(engine::Vec2& _target);

    // Where a kind's projectiles start: its spawn point, or the kind itself without one.
    static engine::Vec2 SpawnPosition(const engine::GameObject* _spawnPoint, const BEnemyAgent& _source);

    // The plain throw every flying kind has: from _from straight across to the heroine's
    // horizontal position at its own height over _seconds (in-circular), shield mods meeting it
    // past 0.8 of the flight. Nothing without a heroine lead.
    static void ThrowStraightAcross(BEnemyAgent& _source, engine::Vec2 _from, float _attackStat, float _attackPower,
                                    float _seconds);
};

}  // namespace game
