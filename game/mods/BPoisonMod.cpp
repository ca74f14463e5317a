/*
 * Puts a BPoisonEffect on an enemy, with damage and duration looked up by upgrade count.
 */
#include "game/mods/BPoisonMod.h"

#include "game/battle/BEnemyAgent.h"
#include "game/core/DesignValuesMods.h"
#include "game/mods/BPoisonEffect.h"

namespace game {

void BPoisonMod::ApplyPosion(BEnemyAgent& _enemy) const {
    using Poison = DesignValues::Mod::Poison;
    engine::GameObject& body = _enemy.gameObject();
    // The component itself marks a poisoned enemy, so a running poison is neither renewed nor
    // rolled for.
    if (body.GetComponent<BPoisonEffect>() || !Poison::ShouldPoison()) return;
    const float damage = Poison::GetDamage(UpgradeCount());
    const float duration = Poison::GetDuration(UpgradeCount());
    body.AddComponent<BPoisonEffect>(damage, duration, Poison::Frequency);
}

}  // namespace game
