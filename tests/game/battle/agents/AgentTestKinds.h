#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "game/battle/BAgent.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/BEnemyAgent.h"
#include "game/core/AttackPacket.h"

namespace agent_kinds {

// The base stats of a test kind: health 2 and stamina 2 make 30 of each, shield 7 halves a blocked
// hit, attack 4 doubles a power.
struct Tuning {
    float health = 2.0f;
    float stamina = 2.0f;
    float attack = 4.0f;
    float shield = 7.0f;
    float power1 = 1.0f;
    float power2 = 1.5f;
    float cooldown = 0.5f;
};

// Health and stamina of a test kind at full.
inline constexpr float MaxValue = 30.0f;

// A stamina blow of 3 (attack 4, power 1.5) against the heroine at full stamina, whichever move
// deals it: an open guard is emptied and stunned, a held block loses the 3 and holds.
struct StaminaBlowCase {
    bool blocking;
    float stamina;
    bool stunned;
};
inline constexpr StaminaBlowCase StaminaBlowCases[] = {{false, 0.0f, true}, {true, MaxValue - 3.0f, false}};

// A test kind on either side of the fight, Base being BAgent or BEnemyAgent: its stats come from
// its tuning, and every packet it is handed is kept in received before the agent takes it.
template <class Base>
class TunedKind : public Base {
public:
    Tuning tuning;
    std::vector<std::shared_ptr<game::AttackPacket>> received;

    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) override {
        received.push_back(_packet);
        Base::SetTakeDamagePacket(std::move(_packet));
    }

protected:
    float baseHealthStat() const override { return tuning.health; }
    float baseStaminaStat() const override { return tuning.stamina; }
    float baseAttackStat() const override { return tuning.attack; }
    float baseShieldStat() const override { return tuning.shield; }
    float attack1Power() const override { return tuning.power1; }
    float attack2Power() const override { return tuning.power2; }
    float attackCooldownTime() const override { return tuning.cooldown; }
};

// A heroine kind with one plain strike: "Attack1" for its length, then the cooldown. Packets that
// arrive meanwhile stay pending until the test resolves them.
class TestHeroine : public TunedKind<game::BAgent> {
public:
    bool IsHeroine() const override { return true; }

    bool DidPerfectBlock() const { return didPerfectBlock; }
    bool HoldingBlock() const { return holdingBlock; }
    void StartCounterAttack(float _delay) { StartRoutine(doCounterAttack(_delay)); }
    using BAgent::onTakeDamage;

protected:
    engine::Routine doAttack() override {
        safePlayClip("Attack1");
        co_await engine::WaitSeconds(getTimeForClip("Attack1"));
        onEndAttack();
        StartRoutine(doCooldown());
    }
};

// An enemy kind whose attack is "Attack1" resolved frame by frame like the kinds do: a hit that
// breaks the armour (a critical one) ends it at once.
class TestEnemy : public TunedKind<game::BEnemyAgent> {
public:
    float idle = 1.0f;
    float attackWeight = 4.0f;
    float blockWeight = 2.0f;
    float nothingWeight = 2.0f;
    float blockCooldown = 1.0f;

    float BlockCooldownTime() const override { return blockCooldown; }
    float idleTime() const override { return idle; }
    float AttackWeight() const override { return attackWeight; }
    float BlockWeight() const override { return blockWeight; }
    float DoNothingWeight() const override { return nothingWeight; }

    bool HoldingBlock() const { return holdingBlock; }

protected:
    engine::Routine doAttack() override {
        safePlayClip("Attack1");
        const float length = getTimeForClip("Attack1");
        float timer = 0.0f;
        while (timer < length) {
            co_await engine::NextFrame{};
            timer += engine::Time::DeltaTime();
            if (shouldBreakForTakeDamage()) break;
        }
        onEndAttack();
        StartRoutine(doCooldown());
    }
};

// A kind that supplies nothing: every required stat must raise "not implemented".
class BareEnemy : public game::BEnemyAgent {};

// The generic loop on the test enemy, with its protected parts reachable.
class TestEnemyAI : public game::BEnemyAI<TestEnemy> {
public:
    bool blockingAllowed = true;

    using BEnemyAIBase::performAction;
    bool IdleRunning() const { return idleRoutine.IsRunning(); }
    bool AttackRunning() const { return attackRoutine.IsRunning(); }
    bool BlockRunning() const { return blockRoutine.IsRunning(); }
    bool BlockCooldownRunning() const { return blockCooldownRoutine.IsRunning(); }
    void StartBlock(float _seconds) { blockRoutine = StartRoutine(doBlock(_seconds)); }
    void StartBlockCooldown() { blockCooldownRoutine = StartRoutine(doBlockCooldown()); }

protected:
    bool allowBlocking() const override { return blockingAllowed; }
};

}  // namespace agent_kinds
