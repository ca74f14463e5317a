#pragma once

#include "game/battle/BBigFlyerAgent.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The big flyer's decision loop: the flyer's, except that it does not wait out its own stun, its
// projectile attack draws pattern 1, 2 or 3, and when it chooses neither action the loop ends at
// once.
class BBigFlyerAI : public BEnemyAI<BBigFlyerAgent> {
protected:
    bool allowBlocking() const override { return false; }
    engine::Routine idleThenPerform() override;
    // Also ends the decision loops that have already freed themselves.
    void OnDisable() override;
};

}  // namespace game
