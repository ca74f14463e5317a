#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Slows the run timer's countdown while the heroine wearing it is on the field; at the top level a
// won or lost battle may also toss out a time pickup. Active outside battles too.
class BSlowDrainMod : public BBaseMod {
public:
    // The run timer's countdown is multiplied by it; 1 while no slow-drain is active.
    static inline float DrainModifier = 1.0f;

    BSlowDrainMod() : BBaseMod(false) {}

    ModType Type() const override { return ModType::Drain; }

protected:
    void onLevelKnown() override;
    void onEndBattle() override;
    void OnDestroy() override;
};

}  // namespace game
