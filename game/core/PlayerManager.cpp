#include "game/core/PlayerManager.h"

#include <algorithm>
#include <utility>

#include "game/core/DesignValuesCutoffs.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/BDebugOverlay.h"

namespace game {

PlayerManager& PlayerManager::Instance() {
    static PlayerManager instance;
    return instance;
}

void PlayerManager::ReplaceInstance(PlayerManager _progress) { Instance() = std::move(_progress); }

void PlayerManager::IncrementGear(std::uint32_t _amount) {
    PlayerManager& self = Instance();
    const std::uint32_t old = self.goldCount;
    const std::uint64_t wanted = static_cast<std::uint64_t>(old) + _amount;
    const std::uint64_t cap = DesignValues::Cutoffs::MaxGearCount();
    // A gain never takes gold away, even from a stock above the cap.
    self.goldCount = static_cast<std::uint32_t>(std::max<std::uint64_t>(old, std::min(wanted, cap)));
    HandleGoldCollected.Invoke(old, self.goldCount);
    self.gearCollected += self.goldCount - old;
}

void PlayerManager::DecrementGear(std::uint32_t _amount) {
    PlayerManager& self = Instance();
    const std::uint32_t old = self.goldCount;
    self.goldCount = old < _amount ? 0 : old - _amount;
    HandleGoldCollected.Invoke(old, self.goldCount);
}

void PlayerManager::SetHeartShardCount(std::uint32_t _count) {
    PlayerManager& self = Instance();
    if (self.heartShardCount == _count) return;
    HandleHeartShardCollected.Invoke(self.heartShardCount, _count);
    self.heartShardCount = _count;
    SaveLoadManager::Save();
}

void PlayerManager::SetCurrentScore(std::uint32_t _score) {
    if (currentScore == _score) return;
    HandleScoreChanged.Invoke(currentScore, _score);
    currentScore = _score;
}

void PlayerManager::SetBestScore(std::uint32_t _score) {
    Instance().bestScore = _score;
    SaveLoadManager::Save();
}

void PlayerManager::IncrementProgress(bool _special) {
    const std::uint32_t step = BDebugOverlay::ScoreModifier;
    SetCurrentScore(currentScore + step);
    if (!_special) Instance().globalProgressUnclamped += step;
}

void PlayerManager::ResetStreakScore() {
    SetCurrentScore(0);
    EnemiesDefeatedInRun = 0;
    SecretRoomVisitedInRun = 0;
}

}  // namespace game
