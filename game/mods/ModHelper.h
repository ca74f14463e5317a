#pragma once

#include "game/core/GameEnums.h"

namespace game {

class ModHelper {
public:
    // The chip kind a mod is upgraded with: Power for Poison, Sap, Crit and Slow; Defense for Heal,
    // Shield and ActiveRefresh; Utility for Gear, Drain and IdleEarn. Any other value is an error.
    static ChipType GetChipForMod(ModType _mod);
};

}  // namespace game
