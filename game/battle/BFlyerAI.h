#pragma once

#include "game/battle/BEnemyAI.h"
#include "game/battle/BFlyerAgent.h"

namespace game {

// The decision loop of the flyer and of Viduri: never blocks; after the idle it throws a
// projectile, ground-pounds (never against a stunned heroine) or waits 2 s. The loop frees itself
// before the action, so the next decision may be taken while the action still runs (an attack
// chosen then is refused by the busy agent).
class BFlyerAI : public BEnemyAI<BFlyerAgent> {
protected:
    bool allowBlocking() const override { return false; }
    engine::Routine idleThenPerform() override;
    // Also ends the decision loops that have already freed themselves.
    void OnDisable() override;
};

}  // namespace game
