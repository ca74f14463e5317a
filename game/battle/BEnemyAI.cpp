/*
 * Runs an enemy's decisions as a chain of routines. Update starts an idle when no sequence runs;
 * the idle ends in a weighted roll, and performAction starts the attack or block it picked before
 * the idle itself ends. The stored handles are the shared state: inState and canBlock read them to
 * keep sequences from overlapping. The agent can vanish during a wait, so the routines fetch it
 * again after waiting instead of keeping the old pointer.
 */
#include "game/battle/BEnemyAI.h"

#include "engine/core/Random.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"

namespace game {

void BEnemyAIBase::Start() { StartRoutine(waitForHeroine()); }

engine::Routine BEnemyAIBase::waitForHeroine() {
    while (!heroine()) co_await engine::NextFrame{};
}

BAgent* BEnemyAIBase::heroine() {
    BAgent* lead = PlayerLeadAgent();
    // A null lead does not clear playerHandle, which keeps the last agent found.
    if (lead) playerHandle = lead;
    return lead;
}

void BEnemyAIBase::Update() {
    const BEnemyAgent* enemy = EnemyAgent();
    if (PauseAI || !BattleManager::InBattle() || !enemy || enemy->IsDead() || inState() || enemy->IsStunned()) return;
    idleRoutine = StartRoutine(idleThenPerform());
}

void BEnemyAIBase::OnDisable() {
    StopRoutine(idleRoutine);
    StopRoutine(attackRoutine);
    StopRoutine(blockRoutine);
    StopRoutine(blockCooldownRoutine);
}

EnemyAction BEnemyAIBase::chooseAction(float _r) const {
    const BEnemyAgent* enemy = EnemyAgent();
    if (!enemy) return EnemyAction::DoNothing;
    const float attack = enemy->AttackWeight();
    const float block = enemy->BlockWeight();
    const float total = enemy->DoNothingWeight() + attack + block;
    // Written as a negation so that a NaN total is rejected along with zero and negative ones,
    // before the divisions below.
    if (!(total > 0.0f)) return EnemyAction::DoNothing;
    if (_r <= attack / total) return EnemyAction::Attack;
    // With weights 5 attack, 3 block and 2 nothing, a draw of 0.4 attacks, 0.7 blocks (0.2 is
    // within 0.3) and 0.9 does nothing. If blocking is not possible, its share goes to doing
    // nothing, not to attacking.
    if (allowBlocking() && _r - attack / total <= block / total && canBlock()) return EnemyAction::Block;
    return EnemyAction::DoNothing;
}

void BEnemyAIBase::performAction(EnemyAction _action) {
    BEnemyAgent* enemy = EnemyAgent();
    if (!enemy) return;
    switch (_action) {
        case EnemyAction::Attack: attackRoutine = StartRoutine(doAttack()); break;
        case EnemyAction::Block:
            blockRoutine = StartRoutine(doBlock(engine::Random::Range(enemy->MinBlockTime(), enemy->MaxBlockTime())));
            break;
        case EnemyAction::DoNothing: break;
    }
}

engine::Routine BEnemyAIBase::waitOnEnemyClock(float _seconds) {
    float timer = 0.0f;
    while (timer < _seconds) {
        co_await engine::NextFrame{};
        const BEnemyAgent* enemy = EnemyAgent();
        // The wait also ends early when the agent is gone, so callers must check for it
        // afterwards.
        if (!enemy) co_return;
        timer += enemy->DeltaTime();
    }
}

engine::Routine BEnemyAIBase::idleThenPerform() {
    if (const BEnemyAgent* enemy = EnemyAgent()) {
        // The idle runs on the enemy's clock: a slowed enemy idles longer, a frozen one resumes
        // when it thaws.
        engine::SubRoutineAwaiter idle{waitOnEnemyClock(enemy->DrawIdleTime())};
        co_await idle;
    }
    const BEnemyAgent* enemy = EnemyAgent();
    if (!enemy || enemy->IsDead()) co_return;

    co_await engine::NextFrame{};
    // The fight may have stopped or the heroine died during the idle. Waiting here keeps
    // idleRoutine running, so Update starts no second idle.
    for (;;) {
        const BAgent* lead = heroine();
        if (BattleManager::InBattle() && lead && !lead->IsDead()) break;
        co_await engine::NextFrame{};
    }
    {
        engine::SubRoutineAwaiter takeHit{waitForTakeHitToFinish()};
        co_await takeHit;
    }
    // Paused while it idled (the tutorial holds the enemy back): it decides nothing.
    if (!EnemyAgent() || PauseAI) co_return;
    // Rolled only after all the waits, so the weights and canBlock are those of this moment.
    performAction(chooseAction(engine::Random::Value()));
}

engine::Routine BEnemyAIBase::waitForTakeHitToFinish() {
    for (;;) {
        const BEnemyAgent* enemy = EnemyAgent();
        if (!enemy || !enemy->IsTakingHit()) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BEnemyAIBase::doAttack() {
    BEnemyAgent* enemy = EnemyAgent();
    if (!enemy || enemy->IsDead()) co_return;
    enemy->OnAttackPressed();
    for (;;) {
        enemy = EnemyAgent();
        if (!enemy || !enemy->IsAttacking) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine BEnemyAIBase::doBlock(float _blockTime) {
    BEnemyAgent* enemy = EnemyAgent();
    if (!enemy || enemy->IsDead()) co_return;
    enemy->OnBlockPressed();
    float timer = 0.0f;
    // A stun cuts the block short, but the input is still released below.
    while (timer < _blockTime && !enemy->IsStunned()) {
        co_await engine::NextFrame{};
        enemy = EnemyAgent();
        if (!enemy) co_return;
        timer += enemy->DeltaTime();
    }
    if (enemy->IsDead()) co_return;
    enemy->OnBlockReleased();
    // Started while blockRoutine still runs, so canBlock sees no gap between the block and its
    // cooldown.
    blockCooldownRoutine = StartRoutine(doBlockCooldown());
}

engine::Routine BEnemyAIBase::doBlockCooldown() {
    const BEnemyAgent* enemy = EnemyAgent();
    if (!enemy) co_return;
    // BlockCooldownTime / TimeModifier of game time, counted on the enemy's clock.
    engine::SubRoutineAwaiter wait{waitOnEnemyClock(enemy->BlockCooldownTime())};
    co_await wait;
}

}  // namespace game
