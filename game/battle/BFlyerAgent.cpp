/*
 * Feeds the flyer's tuning table to the agent's stat and weight queries and runs its projectile
 * attack. The table is read through the virtual tuning(), so a kind that overrides it changes the
 * numbers without touching the attack. The attack is a routine timed on the flyer's own clock:
 * wind up, throw at a share of the clip, then stay busy until the shot lands.
 */
#include "game/battle/BFlyerAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/CoalShot.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
// Holds the table itself, so tuning() can hand out a reference that stays valid.
constexpr FlyerTuning SquidTuning = FlyerTuning::Of<DesignValues::Squid>();
// Share of the "Attack2" clip at which the projectile leaves.
constexpr float LaunchShare = 0.63f;
}  // namespace

const FlyerTuning& BFlyerAgent::tuning() const { return SquidTuning; }

float BFlyerAgent::BlockCooldownTime() const { return tuning().BlockCooldownTime; }
float BFlyerAgent::idleTime() const { return tuning().IdleTimeNow(); }
float BFlyerAgent::AttackWeight() const { return tuning().Weight(AgentActions::Attack); }
float BFlyerAgent::DoNothingWeight() const { return tuning().Weight(AgentActions::DoNothing); }
float BFlyerAgent::Attack2Weight() const { return tuning().Weight(AgentActions::Attack2); }

float BFlyerAgent::baseHealthStat() const { return tuning().Stats.Health; }
float BFlyerAgent::baseStaminaStat() const { return tuning().Stats.Stamina; }
float BFlyerAgent::baseAttackStat() const { return tuning().Stats.Attack; }
float BFlyerAgent::baseShieldStat() const { return tuning().Stats.Shield; }
float BFlyerAgent::attack1Power() const { return tuning().Attack1Power; }
float BFlyerAgent::attack2Power() const { return tuning().Attack2Power; }
float BFlyerAgent::attackCooldownTime() const { return tuning().AttackCooldownTime; }
float BFlyerAgent::staminaForAttack() const { return tuning().StaminaForAttack; }

engine::Vec2 BFlyerAgent::SpawnPosition() const { return CoalShot::SpawnPosition(shockwaveSpawnPoint.Get(), *this); }

engine::RoutineHandle BFlyerAgent::DoBasicAttack() { return StartRoutine(basicAttack()); }

engine::Routine BFlyerAgent::basicAttack() {
    // Leaves before onStartAttack, so a refused attack does not run the ending code below and
    // cannot release an attack already in progress.
    if (!canAttack) co_return;
    onStartAttack();
    safePlayAudio(effectsData.AttackSounds, engine::Random::Range(0.9f, 1.1f), 0.5f);
    safePlayClip("Attack2");
    // On the flyer's own clock the clip lasts its unscaled length.
    const float launchTime = LaunchShare * BAgent::getTimeForClip("Attack2");
    // The timer counts the flyer's clock, so the travel time is scaled to it; PatternVariation1
    // divides by the same modifier again. A travel of 2 at modifier 0.5 is 1 on this clock and is
    // thrown over 2 seconds.
    const float travel = tuning().Pattern1TravelTime.floatValue() * TimeModifier();
    // A forecast until the shot leaves. With launch at 0.63 and travel 0.5 it is 1.13; if the
    // first frame past launch comes at 0.65, it becomes 1.15.
    float landTime = travel + launchTime;
    float timer = 0.0f;
    bool launched = false;
    for (;;) {
        if (isDead || !enemy_kind::HeroineAlive()) break;
        // The last report is 1, as the shot lands.
        sendTelegraphUpdate(enemy_kind::WindUpShare(timer, landTime), landTime);
        if (timer >= landTime) break;
        if (timer >= launchTime && !launched) {
            PatternVariation1(rawAttackStat(), attack1Power(), SpawnPosition(), travel);
            launched = true;
            // It leaves on the first frame past its launch time and lands its travel later.
            landTime = timer + travel;
            // Stamina is paid at the throw, so an attack broken off during the wind-up does not
            // reach this cost.
            decreaseStaminaByValue(staminaForAttack());
        }
        co_await engine::NextFrame{};
        timer += DeltaTime();
        if (shouldBreakForTakeDamage()) break;
    }
    // Reached by landing, by a death on either side and by an interrupting hit alike, so the flyer
    // can attack again after any of them.
    onEndAttack();
    canAttack = true;
}

void BFlyerAgent::PatternVariation1(float _attackStat, float _attackPower, engine::Vec2 _from, float _travelTime) {
    CoalShot::ThrowStraightAcross(*this, _from, _attackStat, _attackPower, _travelTime / TimeModifier());
}

}  // namespace game
