#pragma once

#include "game/core/GameEnums.h"

namespace game {

// The four base stats of a heroine or an enemy kind.
struct BaseStats {
    float Health = 0.0f;
    float Stamina = 0.0f;
    float Attack = 0.0f;
    float Shield = 0.0f;

    // The stat of that type (Block reads Shield); a value outside StatType is an out-of-range error.
    float operator[](StatType _type) const;
};

}  // namespace game
