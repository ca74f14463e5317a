/*
 * Gives the big brute its numbers from the Tank table and runs its rage, whose only state is the
 * pulse tween: while that is active, the attack stat, the weights for attacking and doing nothing
 * and the time modifier take their raging values. The rage lasts through the next swing, and
 * doAttack or onDeath ends it.
 */
#include "game/battle/BBigBruteAgent.h"

#include "engine/anim/SkeletalAnimation.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Tank;
constexpr float RageSpeedFactor = 1.5f;
constexpr float RagePulseSeconds = 0.2f;
constexpr engine::Color RageRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void BBigBruteAgent::TurnRageOn() {
    // Keeps the running pulse, so a repeated call neither restarts the glow nor prolongs the rage.
    if (InRage()) return;
    const engine::Ref<engine::SkeletalAnimation> rig(Skeleton());
    // Bound to the agent, so the pulse dies with it.
    rageTween = engine::TweenSystem::Current()
                    .FromTo<float>(
                        this,
                        [rig](float _value) {
                            if (rig) rig->tint = engine::Color::Lerp(engine::Color::White(), RageRed, _value);
                        },
                        0.0f, 1.0f, RagePulseSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
}

void BBigBruteAgent::TurnRageOff() {
    if (!InRage()) return;
    // The pulse has to stop before the tint is set, or its next step would paint over the white.
    rageTween.Kill();
    rageTween.Reset();
    if (engine::SkeletalAnimation* rig = Skeleton()) rig->tint = engine::Color::White();
}

// A faster difficulty shortens the block: a table value of 3 at speed 1.5 gives 2.
float BBigBruteAgent::MinBlockTime() const { return Table::MinBlockTime / enemy_kind::DifficultySpeed(); }
float BBigBruteAgent::MaxBlockTime() const { return Table::MaxBlockTime / enemy_kind::DifficultySpeed(); }
float BBigBruteAgent::BlockCooldownTime() const { return Table::HiddenStats.BlockCooldownTime; }
float BBigBruteAgent::idleTime() const { return Table::IdleTime; }
float BBigBruteAgent::AttackWeight() const {
    return enemy_kind::ActionWeight(Table::Weights, InRage() ? AgentActions::RageAttack : AgentActions::Attack);
}
float BBigBruteAgent::BlockWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Block); }
float BBigBruteAgent::DoNothingWeight() const {
    return enemy_kind::ActionWeight(Table::Weights, InRage() ? AgentActions::RageDoNothing : AgentActions::DoNothing);
}
float BBigBruteAgent::TimeModifier() const {
    return BEnemyAgent::TimeModifier() * (InRage() ? RageSpeedFactor : 1.0f);
}

float BBigBruteAgent::baseHealthStat() const { return Table::Stats.Health; }
float BBigBruteAgent::baseStaminaStat() const { return Table::Stats.Stamina; }
float BBigBruteAgent::baseAttackStat() const { return InRage() ? Table::RageAttack : Table::Stats.Attack; }
float BBigBruteAgent::baseShieldStat() const { return Table::Stats.Shield; }
float BBigBruteAgent::attack1Power() const { return Table::Attack1Power; }
float BBigBruteAgent::attack2Power() const { return Table::Attack2Power; }
float BBigBruteAgent::attackCooldownTime() const { return Table::HiddenStats.AttackCooldownTime; }

engine::Routine BBigBruteAgent::doAttack() {
    // The rage may end only after the swing, because the strike reads the attack stat at contact.
    // A swing that could not start uses the rage up too.
    engine::SubRoutineAwaiter swing{bruteAttack()};
    co_await swing;
    TurnRageOff();
}

void BBigBruteAgent::onDeath() {
    BEnemyAgent::onDeath();
    TurnRageOff();
}

}  // namespace game
