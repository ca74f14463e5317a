#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/battle/BBruteAgent.h"

namespace game {

// The big brute (Tank): a brute that, after a run of attack decisions, glows red and rages for one
// attack: harder (attack stat 5), more eager to attack and 1.5 times faster. The rage ends with that
// attack, and at death. Its AI turns the rage on.
class BBigBruteAgent : public BBruteAgent {
public:
    // In rage exactly while the red pulse runs.
    bool InRage() const { return rageTween.IsActive(); }
    // Starts the looping white-to-red pulse of the rig, unless already raging.
    void TurnRageOn();
    // Stops the pulse and tints the rig white again, if raging.
    void TurnRageOff();

    float MinBlockTime() const override;
    float MaxBlockTime() const override;
    float BlockCooldownTime() const override;
    float idleTime() const override;
    float AttackWeight() const override;
    float BlockWeight() const override;
    float DoNothingWeight() const override;
    // The enemy speed, times 1.5 while raging.
    float TimeModifier() const override;

protected:
    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attack2Power() const override;
    float attackCooldownTime() const override;

    engine::Routine doAttack() override;
    void onDeath() override;

private:
    engine::TweenHandle rageTween;
};

}  // namespace game
