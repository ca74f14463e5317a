#pragma once

#include <span>

#include "engine/tween/TweenHandle.h"
#include "game/battle/BPlayerAgent.h"

namespace game {

// Nimette's agent: every strike hits twice, one frame apart, and her charge spins a cyclone
// that the charge strike launches.
class BZipstreakAgent : public BPlayerAgent {
public:
    // Takes her bought stats from the progress record.
    BZipstreakAgent();

    Alien HeroineAlien() const override { return Alien::Zipstreak; }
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

protected:
    void onChargeBegan() override;
    void onChargeReleased() override;
    void onChargeEnded(bool _launched) override;

private:
    engine::TweenHandle cycloneScale;
};

}  // namespace game
