#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Slows the enemy down for a while after some hits.
class BSlowMod : public BBaseMod {
public:
    // The enemy's time modifier is multiplied by it; 1 while no slow is active.
    static inline float SpeedModifier = 1.0f;

    ModType Type() const override { return ModType::Slow; }
    // A hit landed on the enemy: rolls for a slow.
    virtual void SetSpeedModifier() {}
};

}  // namespace game
