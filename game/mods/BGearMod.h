#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Throws extra gold coins during a battle.
class BGearMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Gear; }
};

}  // namespace game
