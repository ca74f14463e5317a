#pragma once

#include "engine/routine/Routine.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The decision loop the flying kinds share, bound to agent kind T: never blocks; after the idle,
// once a battle runs against a living heroine, it throws a projectile, ground-pounds (never
// against a stunned heroine) or rests. The loop frees itself before the action, so the next
// decision may be taken while the action still runs (an attack chosen then is refused by the busy
// agent). The kinds differ only in the three hooks below.
template <class T>
class BFlyingAI : public BEnemyAI<T> {
protected:
    bool allowBlocking() const override { return false; }
    engine::Routine idleThenPerform() override;
    // Also ends the decision loops that have already freed themselves.
    void OnDisable() override;

    // Whether the loop also waits for the flyer's own stun to pass before it decides.
    virtual bool waitsOutOwnStun() const = 0;
    // Starts the projectile attack; the handle runs while it does.
    virtual engine::RoutineHandle startProjectile(T& _flyer) = 0;
    // How long the loop rests when it chooses neither action; 0 ends it at once.
    virtual double restSeconds() const = 0;
};

}  // namespace game
