#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/FlyerTuning.h"

namespace game {

// The big flyer: reads Viduri's table and throws its projectile in one of three patterns: straight
// across (1), a spinning zigzag (2), or a spinning loop out to the left of the screen and back (3).
// Like the flyer it never blocks and has no attack cooldown.
class BBigFlyerAgent : public BEnemyAgent {
public:
    // The scene point projectiles are aimed from; the big flyer itself without one.
    engine::Ref<engine::GameObject> shockwaveSpawnPoint;

    float ImageHeight() const override { return 200.0f; }

    float BlockCooldownTime() const override;
    // 0 while the heroine is stunned.
    float idleTime() const override;
    float AttackWeight() const override;
    // Never blocks.
    float BlockWeight() const override { return 0.0f; }
    float DoNothingWeight() const override;
    // The ground pound's weight (the stunned table gives it none).
    float Attack2Weight() const;

    // Starts the projectile attack with pattern _variation (1, 2 or 3; anything else is 1); the
    // handle runs while it does (not at all when the big flyer may not attack now).
    engine::RoutineHandle DoBasicAttack(int _variation);
    // Straight across at the spawn point's height, over _travelTime / TimeModifier (in-circular).
    void PatternVariation1(float _attackStat, float _attackPower, engine::Vec2 _from, float _travelTime);
    // Four legs of _travelTime / 4: to the midpoint, out to one side, out to the other, onto the heroine.
    void PatternVariation2(float _attackStat, float _attackPower, float _travelTime);
    // A jump a screen to the left, a jump back under the midpoint, a dive onto the heroine.
    void PatternVariation3(float _attackStat, float _attackPower, float _travelTime);
    engine::Vec2 SpawnPosition() const;

protected:
    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attack2Power() const override;
    float attackCooldownTime() const override;
    float staminaForAttack() const override;

    engine::Routine basicAttack(int _variation);
    // Where patterns 2 and 3 set off: the renderer, or the big flyer without one.
    engine::Vec2 RendererPosition() const;
};

}  // namespace game
