#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Gives the heroine's strikes a chance to land as critical hits.
class BCritMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Crit; }
    // The strike's power after the mod's damage filter.
    virtual float FilterDamage(float _power) const { return _power; }
    // Rolls whether this strike is critical.
    virtual bool ShouldCrit() const { return false; }
};

}  // namespace game
