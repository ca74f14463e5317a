#include "game/ui/BHeartShardHUD.h"

#include "game/core/PlayerManager.h"

namespace game {

void BHeartShardHUD::Start() { Follow(PlayerManager::HeartShardCount(), PlayerManager::HandleHeartShardCollected); }

}  // namespace game
