#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

class BEnemyAgent;

// Some unblocked hits poison the enemy, who then takes damage over time.
class BPoisonMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Poison; }
    // The enemy took unblocked, non-poison damage: rolls for a poisoning.
    virtual void ApplyPosion(BEnemyAgent&) {}
};

}  // namespace game
