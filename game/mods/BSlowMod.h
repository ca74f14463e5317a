#pragma once

#include "engine/routine/Routine.h"
#include "game/mods/BBaseMod.h"

namespace game {

// Some unblocked hits slow the enemy down for a while (at the top level's perk, stop it): every
// enemy's time modifier is multiplied by SpeedModifier.
class BSlowMod : public BBaseMod {
public:
    // The enemy's time modifier is multiplied by it; 1 while no slow is active.
    static inline float SpeedModifier = 1.0f;

    ModType Type() const override { return ModType::Slow; }
    // A hit landed on the enemy: unless a slow runs, rolls for one.
    void SetSpeedModifier();
    bool IsSlowing() const { return slowRoutine.IsRunning(); }

protected:
    void OnDestroy() override;

private:
    engine::Routine slow();

    engine::RoutineHandle slowRoutine;
};

}  // namespace game
