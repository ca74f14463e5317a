#include "game/core/BaseStats.h"

#include <string>

#include "engine/core/Assert.h"

namespace game {

float BaseStats::operator[](StatType _type) const {
    switch (_type) {
        case StatType::Health: return Health;
        case StatType::Stamina: return Stamina;
        case StatType::Attack: return Attack;
        case StatType::Block: return Shield;
    }
    throw engine::OutOfRangeError("BaseStats: no stat of type " + std::to_string(static_cast<int>(_type)));
}

}  // namespace game
