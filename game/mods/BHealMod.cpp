/*
 * Heals on the timer of BTimerMod, with interval and amount looked up by level.
 */
#include "game/mods/BHealMod.h"

#include "game/battle/BAgent.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/DesignValuesMods.h"

namespace game {

void BHealMod::onLevelKnown() { setTimeInterval(DesignValues::Mod::Heal::GetInterval(UpgradeCount())); }

void BHealMod::doAction() {
    BAgent* heroine = gameObject().GetComponent<BAgent>();
    // A tick can come after the heroine has fallen; healing then would raise a dead heroine's
    // health.
    if (!heroine || heroine->IsDead()) return;
    heroine->UpdateHealthAndUpdateUI(DesignValues::Mod::Heal::GetAmount(UpgradeCount()));
    BEffectsPool::CreateHealEffectAtPos(heroine->transform().GetPosition());
}

}  // namespace game
