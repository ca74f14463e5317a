/*
 * Looks up the stamina share for the current upgrade count.
 */
#include "game/mods/BSapMod.h"

#include "game/core/DesignValuesMods.h"

namespace game {

float BSapMod::StaminaDamagePercent() const {
    return BattleManager::InBattle() ? DesignValues::Mod::Sap::GetAmount(UpgradeCount()) : 0.0f;
}

}  // namespace game
