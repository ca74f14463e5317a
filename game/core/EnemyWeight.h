#pragma once

#include "game/core/GameEnums.h"

namespace game {

// One authored set of enemy-kind weights: how likely each kind is to fill the next enemy room.
struct EnemyWeight {
    float scubaWeight = 0.0f;
    float spinnerWeight = 0.0f;
    float squidWeight = 0.0f;
    float tankWeight = 0.0f;
    float drillerWeight = 0.0f;
    float viduriWeight = 0.0f;

    // The weight of that kind; a value outside EnemyType is an out-of-range error.
    float operator[](EnemyType _type) const;
};

}  // namespace game
