#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Gives the heroine's strikes a chance to land as critical hits, and at the top level a small
// chance to kill outright.
class BCritMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Crit; }
    // The strike's power after the mod's filter: the largest float (a kill) on the top level's
    // perk, else _power.
    float FilterDamage(float _power) const;
    // Rolls whether this strike is critical.
    bool ShouldCrit() const;
};

}  // namespace game
