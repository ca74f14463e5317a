#include "game/battle/BBigBruteAI.h"

#include "game/core/DesignValuesEnemies.h"

namespace game {

engine::Routine BBigBruteAI::doAttack() {
    const bool rageAttack = agent && agent->InRage();
    engine::SubRoutineAwaiter attack{BEnemyAIBase::doAttack()};
    co_await attack;
    // A decision counts even when the agent could not start the attack.
    if (rageAttack) co_return;
    constexpr int AttacksTillRage = DesignValues::Tank::AttacksTillRage;
    if (attackCount == AttacksTillRage - 1)
        if (BBigBruteAgent* brute = agent.Get()) brute->TurnRageOn();
    attackCount = (attackCount + 1) % AttacksTillRage;
}

}  // namespace game
