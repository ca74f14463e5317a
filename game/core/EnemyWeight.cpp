#include "game/core/EnemyWeight.h"

#include <string>

#include "engine/core/Assert.h"

namespace game {

float EnemyWeight::operator[](EnemyType _type) const {
    switch (_type) {
        case EnemyType::Scuba: return scubaWeight;
        case EnemyType::Spinner: return spinnerWeight;
        case EnemyType::Squid: return squidWeight;
        case EnemyType::Tank: return tankWeight;
        case EnemyType::Driller: return drillerWeight;
        case EnemyType::Viduri: return viduriWeight;
    }
    throw engine::OutOfRangeError("EnemyWeight: no weight for enemy type " + std::to_string(static_cast<int>(_type)));
}

}  // namespace game
