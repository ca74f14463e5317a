#pragma once

#include "engine/core/Random.h"
#include "game/battle/BBigFlyerAgent.h"
#include "game/battle/BFlyingAI.h"

namespace game {

// The big flyer's decision loop: the flyer's, except that it does not wait out its own stun, its
// projectile attack draws pattern 1, 2 or 3, and when it chooses neither action the loop ends at
// once.
class BBigFlyerAI : public BFlyingAI<BBigFlyerAgent> {
protected:
    bool waitsOutOwnStun() const override { return false; }
    engine::RoutineHandle startProjectile(BBigFlyerAgent& _flyer) override {
        return _flyer.DoBasicAttack(engine::Random::Range(1, 4));
    }
    double restSeconds() const override { return 0.0; }
};

}  // namespace game
