#pragma once

#include "game/battle/BBigBruteAgent.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The big brute's decision loop: the generic one, counting its ordinary attack decisions; the
// fourth in a row turns the rage on for the next attack.
class BBigBruteAI : public BEnemyAI<BBigBruteAgent> {
public:
    // Ordinary attack decisions since the last rage, 0..AttacksTillRage - 1.
    int AttackCount() const { return attackCount; }

protected:
    engine::Routine doAttack() override;

    int attackCount = 0;
};

}  // namespace game
