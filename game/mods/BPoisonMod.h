#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

class BEnemyAgent;

// Some unblocked hits poison the enemy, who then takes damage every second for a while (for
// good, at the top level's perk). An enemy is never poisoned twice at once.
class BPoisonMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::Poison; }
    // The enemy took unblocked, non-poison damage: an unpoisoned enemy is poisoned on a roll.
    void ApplyPosion(BEnemyAgent& _enemy) const;
};

}  // namespace game
