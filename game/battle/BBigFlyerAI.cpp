/*
 * Runs one decision of the big flyer: it idles, waits for a battle with a living heroine, lets a
 * hit reaction finish, then shoots, pounds or does nothing by a weighted draw. Both attacks are
 * waited for, so the routine spans the whole action.
 */
#include "game/battle/BBigFlyerAI.h"

#include "engine/core/Random.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/BattleManager.h"

namespace game {

void BBigFlyerAI::OnDisable() {
    BEnemyAI<BBigFlyerAgent>::OnDisable();
    StopAllRoutines();
}

engine::Routine BBigFlyerAI::idleThenPerform() {
    if (const BBigFlyerAgent* flyer = agent.Get()) {
        engine::SubRoutineAwaiter idle{waitOnEnemyClock(flyer->DrawIdleTime())};
        co_await idle;
    }
    if (!agent || agent->IsDead()) co_return;

    co_await engine::NextFrame{};
    for (;;) {
        const BAgent* lead = heroine();
        if (!agent) co_return;
        if (BattleManager::InBattle() && lead && !lead->IsDead()) break;
        co_await engine::NextFrame{};
    }
    // From here on the every-frame check may start the next decision.
    idleRoutine.Reset();
    {
        engine::SubRoutineAwaiter takeHit{waitForTakeHitToFinish()};
        co_await takeHit;
    }

    BBigFlyerAgent* flyer = agent.Get();
    if (!flyer) co_return;
    const float attack = flyer->AttackWeight();
    const float pound = flyer->Attack2Weight();
    const float total = flyer->DoNothingWeight() + attack + pound;
    const float r = engine::Random::Value();
    // With weights 2 for the shot, 1 for the pound and 1 for nothing, a draw up to 0.5 shoots, up
    // to 0.75 pounds and above that does nothing; a stunned heroine is not pounded.
    if (total > 0.0f && r <= attack / total) {
        const engine::RoutineHandle shot = flyer->DoBasicAttack(engine::Random::Range(1, 4));
        engine::WaitFor done(shot);
        co_await done;
    } else if (total > 0.0f && r - attack / total <= pound / total && !enemy_kind::HeroineIsStunned()) {
        const engine::RoutineHandle slam = flyer->DoGroundPound();
        engine::WaitFor done(slam);
        co_await done;
    }
}

}  // namespace game
