#include "game/world/BEarnStation.h"

#include "game/core/GiftSpawner.h"
#include "game/ui/BGiftOverlay.h"

namespace game {

void BEarnStation::onWatchedAd() { BGiftOverlay::SpawnGift(GiftSpawner::GetItemForEarnStation()); }

}  // namespace game
