/*
 * Sets the shared DrainModifier once the level is known, and may throw a time pickup from the
 * wearer's position when a battle ends.
 */
#include "game/mods/BSlowDrainMod.h"

#include "game/core/DesignValuesMods.h"
#include "game/mods/ThrowTarget.h"
#include "game/world/BCurrencyPool.h"

namespace game {

void BSlowDrainMod::onLevelKnown() { DrainModifier = DesignValues::Mod::SlowDrain::GetSlowFactor(UpgradeCount()); }

void BSlowDrainMod::onEndBattle() {
    BBaseMod::onEndBattle();
    if (DesignValues::Mod::SlowDrain::ShouldSpawnTime(UpgradeCount()))
        BCurrencyPool::CreateTimePickupAtLocation(ThrowTarget::InCurrentRoom(), transform().GetPosition());
}

void BSlowDrainMod::OnDestroy() {
    // The field is static, so without this the slowdown would outlast the component.
    DrainModifier = 1.0f;
    BBaseMod::OnDestroy();
}

}  // namespace game
