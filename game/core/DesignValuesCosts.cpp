#include "game/core/DesignValuesCosts.h"

#include <cmath>

#include "game/core/PlayerManager.h"

namespace game {

std::uint32_t DesignValues::Costs::GetCostForStat(const AcquiredStats& _stat) {
    const float n = static_cast<float>(_stat.TotalUnlockedStats());
    const float steps = std::trunc((24.5f * n + 1.5f * n * n + 50.0f) / 5.0f);
    return static_cast<std::uint32_t>(5.0f * steps);
}

void DesignValues::Costs::GetCostForModUpgrade(ModType _mod, int& _gearCost, int& _chipCost) {
    const int level = PlayerManager::GetModUpgrade(_mod);
    _gearCost = 150 + 50 * level;
    _chipCost = level < 3 ? 1 : level - 1;
}

}  // namespace game
