#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Each hit on the enemy also drains a share of its damage from the enemy's stamina.
class BSapMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Sap; }
    // The share of a hit's damage taken from the enemy's stamina: the level's amount in Battle
    // (the whole stamina on the top level's perk), 0 in any other state.
    float StaminaDamagePercent() const;
};

}  // namespace game
