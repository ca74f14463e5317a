#pragma once

#include "game/battle/BSpinnerAgent.h"

namespace game {

// The tutorial's training enemy: a gentle spinner that strikes once per attack; the tutorial runs
// its lessons around it.
class BTutorialAgent : public BSpinnerAgent {
public:
    float ImageHeight() const override { return 300.0f; }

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
    float blockHitScale() const override { return 0.8f; }
    const RandomRangedValue& hitCountRange() const override;
};

}  // namespace game
