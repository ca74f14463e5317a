#pragma once

#include <span>

#include "game/battle/BPlayerAgent.h"

namespace game {

// Corabel's agent: the fiery sprinter, hard first strikes and a short combo cooldown.
class BCinderjackAgent : public BPlayerAgent {
public:
    // Takes her bought stats from the progress record.
    BCinderjackAgent();

    Alien HeroineAlien() const override { return Alien::Cinderjack; }
    float ImageHeight() const override;

protected:
    void Start() override;

    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attackCooldownTime() const override;
    float staminaForAttack() const override;
    float blockHitScale() const override;
    std::span<const ComboData> comboData() const override;
    int comboCount() const override;
    float& healthRecord() const override;

};

}  // namespace game
