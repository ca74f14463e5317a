#pragma once

#include "game/battle/BFlyerAgent.h"
#include "game/battle/BFlyingAI.h"

namespace game {

// The decision loop of the flyer and of Viduri: the flying loop, waiting out the flyer's own stun
// before each decision, throwing its one projectile and resting 2 s when it chooses neither action.
class BFlyerAI : public BFlyingAI<BFlyerAgent> {
protected:
    bool waitsOutOwnStun() const override { return true; }
    engine::RoutineHandle startProjectile(BFlyerAgent& _flyer) override { return _flyer.DoBasicAttack(); }
    double restSeconds() const override { return 2.0; }
};

}  // namespace game
