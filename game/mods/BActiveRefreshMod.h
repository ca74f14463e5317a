#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// A well-timed tap after a combo gives back the stamina it spent.
class BActiveRefreshMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::ActiveRefresh; }
    // A combo ended having spent _stamina: opens the tap window.
    virtual void StartTapWindow(float) {}
};

}  // namespace game
