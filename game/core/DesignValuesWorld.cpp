#include "game/core/DesignValuesWorld.h"

#include "game/util/Utilities.h"

namespace game {

int DesignValues::WorldGenerator::GetRoomsForNextEnemy() { return Utilities::GetWeightedRandomItem(EnemySpawnWeights); }

}  // namespace game
