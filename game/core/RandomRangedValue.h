#pragma once

#include "game/core/RangedValue.h"

namespace game {

// A min/max pair read as a fresh random draw each time (telegraph times, gold per room).
class RandomRangedValue : public RangedValue {
public:
    using RangedValue::RangedValue;

    // Uniform in [min, max], drawn from the game's generator.
    float floatValue() const;
    // Uniform whole number from (int)min to (int)max, both included.
    int intValue() const;
};

}  // namespace game
