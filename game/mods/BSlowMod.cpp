/*
 * Runs one timed slow at a time through the static SpeedModifier. SetSpeedModifier() starts
 * slow(), which rolls, sets the factor, counts the duration frame by frame and restores 1 when the
 * time or the battle ends.
 */
#include "game/mods/BSlowMod.h"

#include "engine/time/Time.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/DesignValuesMods.h"

namespace game {

void BSlowMod::SetSpeedModifier() {
    if (slowRoutine.IsRunning()) return;
    slowRoutine = StartRoutine(slow());
}

engine::Routine BSlowMod::slow() {
    using Slow = DesignValues::Mod::Slow;
    if (!Slow::ShouldSlow(UpgradeCount())) {
        SpeedModifier = 1.0f;
        co_return;
    }
    SpeedModifier = Slow::GetSlowFactor(UpgradeCount());
    // A factor of exactly 0 is a full stop, and only that gets the frozen effect.
    if (SpeedModifier == 0.0f)
        if (const BattleCombatant* enemy = BattleManager::EnemyPartyLead())
            BEffectsPool::CreateFrozenEffect(enemy->transform().GetPosition());
    const float duration = Slow::GetSlowDuration(UpgradeCount());
    float timer = 0.0f;
    while (timer < duration && BattleManager::InBattle()) {
        co_await engine::NextFrame{};
        timer += engine::Time::DeltaTime();
    }
    SpeedModifier = 1.0f;
}

void BSlowMod::OnDestroy() {
    // Destruction can cut slow() off before its own reset, which would leave the shared value
    // slowed.
    SpeedModifier = 1.0f;
    BBaseMod::OnDestroy();
}

}  // namespace game
