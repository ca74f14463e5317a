#include "game/core/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>


namespace game {

namespace {

// Experience plus a gain, kept within the stored integer however large the gain.
std::int32_t AddExperience(std::int32_t _xp, std::int64_t _gain) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(_xp + _gain, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int PlayerManager::GetLevelCap() {
    switch (CurrentPromotion()) {
        case 0: return 10;
        case 1: return 20;
        default: return MaxPowerLevel;
    }
}

int PlayerManager::GetTargetXP(int _powerLevel) {
    const int p = _powerLevel;
    if (p <= 10) return (20 * p + 300) * p;
    if (p <= MaxPowerLevel) {
        // Single precision, in this order, as the levels were tuned with it.
        const float f = static_cast<float>(p);
        const float curve = 20.0f * f * f + (-0.5f * f) * f * f;
        return static_cast<int>(std::floor(curve + 300.0f * f));
    }
    return 0;
}

void PlayerManager::IncreaseXP(int _score, int _enemiesDefeated, int _secretRoomsFound) {
    PlayerManager& self = Instance();
    if (self.powerLevel == MaxPowerLevel) return;
    const std::int64_t rate = _enemiesDefeated < 6 ? 30 : _enemiesDefeated < 14 ? 50 : 75;
    const std::int64_t gained = 15 * static_cast<std::int64_t>(_score) + 5 * static_cast<std::int64_t>(_secretRoomsFound) +
                                rate * static_cast<std::int64_t>(_enemiesDefeated);
    self.xp = AddExperience(self.xp, gained);
}

void PlayerManager::AttemptLevelUp() {
    PlayerManager& self = Instance();
    for (;;) {
        const int target = GetTargetXP(self.powerLevel);
        if (self.xp < target) return;
        if (self.powerLevel >= GetLevelCap()) return;
        ++self.powerLevel;
        self.xp -= target;
    }
}

void PlayerManager::IncreaseXPForDebug(int _amount) {
    Instance().xp = AddExperience(Instance().xp, _amount);
}

void PlayerManager::SetPowerLevel(int _val) {
    PlayerManager& self = Instance();
    const int cap = GetLevelCap();
    if (_val > cap) {
        self.powerLevel = cap;
        self.xp = 0;
    } else if (_val > self.powerLevel) {
        self.powerLevel = _val;
        self.xp = 0;
    }
}

void PlayerManager::Promote() {
    PlayerManager& self = Instance();
    const bool canPromote = (self.powerLevel == 10 && self.promotion == 0) || (self.powerLevel == 20 && self.promotion == 1);
    if (!canPromote) return;
    ++self.powerLevel;
    ++self.promotion;
    self.xp = 0;
    DecrementGear(self.goldCount);
    self.cinderjackAcquiredStats = {};
    self.zipstreakAcquiredStats = {};
    self.voltcragAcquiredStats = {};
    OrderedMap<ModType, std::int32_t> freshLevels;
    for (const auto& [mod, level] : self.modUpgrade) freshLevels[mod] = 0;
    self.modUpgrade = std::move(freshLevels);
    self.difficultyCurveValue = 0.0f;
    self.difficultyWeightIndex = 0.0f;
}

}  // namespace game
