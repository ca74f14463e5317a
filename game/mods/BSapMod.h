#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Each hit on the enemy also drains its stamina.
class BSapMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Sap; }
    // The share of a hit's damage taken from the enemy's stamina.
    virtual float StaminaDamagePercent() const { return 0.0f; }
};

}  // namespace game
