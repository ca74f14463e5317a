#include "game/world/BEarnStation.h"

#include "game/world/GiftSpawner.h"
#include "game/world/PickupHooks.h"

namespace game {

void BEarnStation::onWatchedAd() { PickupHooks::SpawnGift(GiftSpawner::GetItemForEarnStation()); }

}  // namespace game
