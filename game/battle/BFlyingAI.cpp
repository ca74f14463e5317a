/*
 * Runs the shared decision of the flying kinds as a single routine: idle, wait for a fight, let a
 * hit reaction finish, then roll for one action. The kind's hooks settle the stun wait, the
 * projectile and the rest, while the weights come from the agent after the waits, so they reflect
 * the moment of choice.
 */
#include "game/battle/BFlyingAI.h"

#include "engine/core/Random.h"
#include "game/battle/BBigFlyerAgent.h"
#include "game/battle/BFlyerAgent.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/BattleManager.h"

namespace game {

template <class T>
void BFlyingAI<T>::OnDisable() {
    BEnemyAI<T>::OnDisable();
    // The base class depends on T, so its members are found only through this->.
    this->StopAllRoutines();
}

template <class T>
engine::Routine BFlyingAI<T>::idleThenPerform() {
    if (const T* flyer = this->agent.Get()) {
        engine::SubRoutineAwaiter idle{this->waitOnEnemyClock(flyer->DrawIdleTime())};
        co_await idle;
    }
    if (!this->agent || this->agent->IsDead()) co_return;

    co_await engine::NextFrame{};
    for (;;) {
        const BAgent* lead = this->heroine();
        const T* flyer = this->agent.Get();
        if (!flyer) co_return;
        // A kind that does not wait out its stun passes here whether stunned or not.
        const bool free = !waitsOutOwnStun() || !flyer->IsStunned();
        if (BattleManager::InBattle() && lead && !lead->IsDead() && free) break;
        co_await engine::NextFrame{};
    }
    // From here on the every-frame check may start the next decision.
    this->idleRoutine.Reset();
    {
        engine::SubRoutineAwaiter takeHit{this->waitForTakeHitToFinish()};
        co_await takeHit;
    }

    T* flyer = this->agent.Get();
    if (!flyer) co_return;
    const float attack = flyer->AttackWeight();
    const float pound = flyer->Attack2Weight();
    const float total = flyer->DoNothingWeight() + attack + pound;
    const float r = engine::Random::Value();
    // The total is tested first, so weights of zero fall through to the rest without a division by
    // zero.
    if (total > 0.0f && r <= attack / total) {
        const engine::RoutineHandle shot = startProjectile(*flyer);
        engine::WaitFor done(shot);
        co_await done;
    } else if (total > 0.0f && r - attack / total <= pound / total && !enemy_kind::HeroineIsStunned()) {
        const engine::RoutineHandle slam = flyer->DoGroundPound();
        engine::WaitFor done(slam);
        co_await done;
    } else if (const double rest = restSeconds(); rest > 0.0) {
        engine::WaitSeconds wait(rest);
        co_await wait;
    }
}

// The template bodies live in this source file, so another agent kind needs its own instantiation
// line here.
template class BFlyingAI<BFlyerAgent>;
template class BFlyingAI<BBigFlyerAgent>;

}  // namespace game
