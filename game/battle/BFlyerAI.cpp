/*
 * Takes one decision of the flyer per run: idle on the enemy's clock, wait until a battle runs
 * with a living heroine and an unstunned flyer, then shoot, pound or rest. The agent is fetched
 * again after the waits because it may be gone by then.
 */
#include "game/battle/BFlyerAI.h"

#include "engine/core/Random.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/BattleManager.h"

namespace game {

namespace {
constexpr double NothingWaitSeconds = 2.0;
}  // namespace

// Once a decision has reset idleRoutine, that handle no longer refers to it, so StopAllRoutines is
// what ends it here.
void BFlyerAI::OnDisable() {
    BEnemyAI<BFlyerAgent>::OnDisable();
    StopAllRoutines();
}

engine::Routine BFlyerAI::idleThenPerform() {
    if (const BFlyerAgent* flyer = agent.Get()) {
        engine::SubRoutineAwaiter idle{waitOnEnemyClock(flyer->DrawIdleTime())};
        co_await idle;
    }
    if (!agent || agent->IsDead()) co_return;

    co_await engine::NextFrame{};
    for (;;) {
        const BAgent* lead = heroine();
        const BFlyerAgent* flyer = agent.Get();
        if (!flyer) co_return;
        if (BattleManager::InBattle() && lead && !lead->IsDead() && !flyer->IsStunned()) break;
        co_await engine::NextFrame{};
    }
    // From here on the every-frame check may start the next decision.
    idleRoutine.Reset();
    {
        engine::SubRoutineAwaiter takeHit{waitForTakeHitToFinish()};
        co_await takeHit;
    }

    BFlyerAgent* flyer = agent.Get();
    if (!flyer) co_return;
    const float attack = flyer->AttackWeight();
    const float pound = flyer->Attack2Weight();
    const float total = flyer->DoNothingWeight() + attack + pound;
    const float r = engine::Random::Value();
    // Weights of 5 attack, 3 pound and 2 nothing shoot up to 0.5, pound up to 0.8 and rest above.
    // A pound rolled against a stunned heroine becomes a rest, not a new roll.
    if (total > 0.0f && r <= attack / total) {
        const engine::RoutineHandle shot = flyer->DoBasicAttack();
        engine::WaitFor done(shot);
        co_await done;
    } else if (total > 0.0f && r - attack / total <= pound / total && !enemy_kind::HeroineIsStunned()) {
        const engine::RoutineHandle slam = flyer->DoGroundPound();
        engine::WaitFor done(slam);
        co_await done;
    } else {
        engine::WaitSeconds rest(NothingWaitSeconds);
        co_await rest;
    }
}

}  // namespace game
