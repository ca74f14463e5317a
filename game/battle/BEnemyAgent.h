#pragma once

#include "engine/core/Ref.h"
#include "game/battle/BAgent.h"

namespace game {

// The agent of every monster: difficulty scaling of health, stamina and attack, a time modifier
// that stretches all its timing (slow mod, difficulty speed), super armour from the first frame,
// the reaction to being hit, the ground-pound stamina attack, and death with loot. The kinds
// supply the tuning their AI reads.
class BEnemyAgent : public BAgent {
public:
    bool IsHeroine() const override { return false; }

    // Scene wiring, set by the template.
    engine::Ref<engine::GameObject> healthCanvas;
    // Shown on the floor once the enemy is dead (its renderers fade in); the ground shadow that
    // fades out at death is BAgent::shadowObject.
    engine::Ref<engine::GameObject> deathShadow;

    // When the current attack lands (read from the attack clip by the kinds that telegraph).
    float timeTillLandAttack = 0.0f;

    // ---- what the AI reads
    virtual float MinBlockTime() const;
    virtual float MaxBlockTime() const;
    virtual float BlockCooldownTime() const;
    virtual float idleTime() const;
    virtual float AttackWeight() const;
    virtual float BlockWeight() const;
    virtual float DoNothingWeight() const;
    // The slow mod's factor × the difficulty's speed.
    virtual float TimeModifier() const;
    // Coins dropped at death: 1 or 2.
    virtual int GetGoldYield() const;

    // Frame time on the enemy's clock.
    float DeltaTime() const;
    // idleTime ±10 %, divided by TimeModifier.
    float ModifiedIdleTime() const;
    // idleTime ±10 % as seconds of the enemy's own clock (ModifiedIdleTime before the division).
    float DrawIdleTime() const;

    float MaxHealth() const override;
    float MaxStamina() const override;
    float rawAttackStat() const override;
    float getTimeForClip(std::string_view _name) const override;

    // Pauses or resumes the AI on this enemy's object (tutorial).
    void SetAIPause(bool _pause);
    // The stamina-draining attack (flyers); the handle runs while the pound does.
    engine::RoutineHandle DoGroundPound();

protected:
    void Start() override;
    void Update() override;
    bool onTakeDamage() override;
    void onDeath() override;
    void onEndAttack() override;
    float clockDeltaTime() const override { return DeltaTime(); }

    engine::Routine groundPound();
    // Hides the health display and fades the shadow; then removes the AI and the agent and leaves
    // a lootable (shared by the kinds whose death leaves loot).
    void dieWithLoot();
};

}  // namespace game
