#pragma once

#include <string_view>

#include "game/battle/BEnemyAgent.h"

namespace game {

// The brute (Scuba): a heavy fighter on foot with two blows, chosen by a coin flip. Its super
// armour keeps it swinging through ordinary hits; a swing that was hit that way may be followed at
// once, without the usual cooldown. The wind-up is telegraphed up to the "Attack1Contact" moment.
class BBruteAgent : public BEnemyAgent {
public:
    float ImageHeight() const override { return 350.0f; }

    float MinBlockTime() const override;
    float MaxBlockTime() const override;
    float BlockCooldownTime() const override;
    float idleTime() const override;
    float AttackWeight() const override;
    float BlockWeight() const override;
    float DoNothingWeight() const override;

protected:
    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attack2Power() const override;
    float attackCooldownTime() const override;
    float blockStartSpeedScalar() const override { return 2.0f; }

    engine::Routine doAttack() override;
    // The brute's swing: "Attack1" or "Attack2", struck on the clip's contact events, ended early
    // only by a hit that breaks the armour. The big brute runs it inside its own attack.
    engine::Routine bruteAttack();
    // A contact event of the swing: strikes the heroine with that blow's power.
    void onAttackEvent(std::string_view _event);
    void strike(float _power);
};

}  // namespace game
