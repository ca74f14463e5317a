#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/FlyerTuning.h"

namespace game {

// The flyer (Squid): hovers, never blocks, and fights from range: a coal projectile ("Attack2"
// clip, health damage) or the ground pound ("Attack1" clip, stamina damage). Against a stunned
// heroine it stops idling and only throws projectiles. It has no attack cooldown. Viduri is a
// flyer with its own table and death.
class BFlyerAgent : public BEnemyAgent {
public:
    // The scene point projectiles are thrown from; the flyer itself without one.
    engine::Ref<engine::GameObject> shockwaveSpawnPoint;

    float ImageHeight() const override { return 200.0f; }

    float BlockCooldownTime() const override;
    // 0 while the heroine is stunned.
    float idleTime() const override;
    float AttackWeight() const override;
    // Flyers never block.
    float BlockWeight() const override { return 0.0f; }
    float DoNothingWeight() const override;
    // The ground pound's weight (the stunned table gives it none).
    float Attack2Weight() const;

    // Starts the projectile attack; the handle runs while it does (not at all when the flyer may
    // not attack now).
    engine::RoutineHandle DoBasicAttack();
    // Throws the projectile straight across to the heroine's horizontal position at its own
    // height, over _travelTime / TimeModifier with an in-circular ease.
    void PatternVariation1(float _attackStat, float _attackPower, engine::Vec2 _from, float _travelTime);
    // Where projectiles start: the spawn point, or the flyer without one.
    engine::Vec2 SpawnPosition() const;

protected:
    virtual const FlyerTuning& tuning() const;

    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attack2Power() const override;
    float attackCooldownTime() const override;
    float staminaForAttack() const override;
    float blockHitScale() const override { return 0.8f; }

    engine::Routine basicAttack();
};

}  // namespace game
