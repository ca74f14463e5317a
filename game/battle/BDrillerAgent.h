/*
 * Declares a spinner variant that changes only numbers: stats, action weights, timings, image
 * height, block scale and the range of hits in an attack. The attack itself stays with the base
 * class, so a change to the spinner's behaviour reaches this enemy too.
 */
#pragma once

#include "game/battle/BSpinnerAgent.h"

namespace game {

// The driller: a tougher spinner whose attacks strike up to five times.
class BDrillerAgent : public BSpinnerAgent {
public:
    float ImageHeight() const override { return 350.0f; }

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
    float attackCooldownTime() const override;
    float blockHitScale() const override { return 0.9f; }
    const RandomRangedValue& hitCountRange() const override;
};

}  // namespace game
