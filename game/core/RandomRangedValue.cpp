#include "game/core/RandomRangedValue.h"

#include "engine/core/Random.h"

namespace game {

float RandomRangedValue::floatValue() const { return engine::Random::Range(m_min, m_max); }

int RandomRangedValue::intValue() const {
    const int low = static_cast<int>(m_min);
    const int high = static_cast<int>(m_max);
    return engine::Random::Range(low, high + 1);
}

}  // namespace game
