#pragma once

#include <array>
#include <utility>

#include "game/core/DesignValues.h"
#include "game/core/RandomRangedValue.h"

namespace game {

// The room chain: gold per room, special rooms, time shards, the difficulty steps per defeated
// enemy, the gap between enemy rooms and the spacing of stations.
struct DesignValues::WorldGenerator {
    static constexpr RandomRangedValue GoldCountRegular{1, 2};
    static constexpr RandomRangedValue GoldCountSpecial{5, 8};
    static constexpr float SpecialRoomSpawnChance = 0.0f;
    static constexpr float TimeShardSpawnChance = 0.05f;
    static constexpr float DifficultyWeightStep = 0.1f;
    static constexpr float DifficultyStep = 0.01f;
    // Rooms without an enemy before the next enemy room, by weight (walked in this order).
    static constexpr std::array<std::pair<int, float>, 3> EnemySpawnWeights{{{0, 1.0f}, {1, 2.5f}, {2, 1.0f}}};
    static constexpr RandomRangedValue RoomsTillEarnStation{25, 40};
    static constexpr int RoomsTillFirstEarnStation = 10;
    static constexpr RandomRangedValue RoomsTillHealStation{15, 30};

    // 0, 1 or 2 rooms till the next enemy, drawn by EnemySpawnWeights.
    static int GetRoomsForNextEnemy();
};

}  // namespace game
