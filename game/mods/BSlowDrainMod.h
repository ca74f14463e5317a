#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Slows the run timer's countdown.
class BSlowDrainMod : public BBaseMod {
public:
    // The run timer's countdown is multiplied by it; 1 while no slow-drain is active.
    static inline float DrainModifier = 1.0f;

    ModType Type() const override { return ModType::Drain; }
};

}  // namespace game
