#pragma once

#include "game/mods/BTimerMod.h"

namespace game {

// Heals the heroine wearing it a little at a regular interval during a battle.
class BHealMod : public BTimerMod {
public:
    ModType Type() const override { return ModType::Heal; }

protected:
    void onLevelKnown() override;
    void doAction() override;
};

}  // namespace game
