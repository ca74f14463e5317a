#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Heals the heroine a little at regular intervals during a battle.
class BHealMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Heal; }
};

}  // namespace game
