#pragma once

#include "game/mods/BBaseMod.h"

namespace game {

// Raises a shield on its own against some incoming attacks.
class BShieldMod : public BBaseMod {
public:
    // The shield defends the heroine now, and whether that defence counts as a perfect block.
    static inline bool IsDefending = false;
    static inline bool IsPerfect = false;

    ModType Type() const override { return ModType::Shield; }
};

}  // namespace game
