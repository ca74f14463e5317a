#include "game/world/BHealStation.h"

#include "game/core/PlayerManager.h"
#include "game/util/BAudioManager.h"
#include "game/world/PickupHooks.h"

namespace game {

void BHealStation::onWatchedAd() {
    PlayerManager::HealActiveGirl();
    if (BAudioManager* audio = BAudioManager::Instance()) audio->PlayHealSound();
    if (const std::optional<engine::Vec2> spot = PickupHooks::HealEffectSpot()) PickupHooks::ShowHealEffect(*spot);
}

}  // namespace game
