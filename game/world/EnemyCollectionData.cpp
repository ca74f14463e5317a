#include "game/world/EnemyCollectionData.h"

#include <string>

#include "engine/core/Assert.h"

namespace game {

const std::string& EnemyCollectionData::PrefabFor(EnemyType _type) const {
    switch (_type) {
        case EnemyType::Scuba: return scubaPrefab;
        case EnemyType::Spinner: return spinnerPrefab;
        case EnemyType::Squid: return squidPrefab;
        case EnemyType::Tank: return tankPrefab;
        case EnemyType::Driller: return drillerPrefab;
        case EnemyType::Viduri: return viduriPrefab;
    }
    throw engine::OutOfRangeError("EnemyCollectionData: no enemy kind " + std::to_string(static_cast<int>(_type)));
}

}  // namespace game
