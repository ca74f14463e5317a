/*
 * Throws coins on the timer of BTimerMod, with interval and double chance taken from the level's
 * tables.
 */
#include "game/mods/BGearMod.h"

#include "engine/core/Random.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/DesignValuesMods.h"
#include "game/mods/ThrowTarget.h"
#include "game/world/BCurrencyPool.h"

namespace game {

void BGearMod::onLevelKnown() {
    setTimeInterval(DesignValues::Mod::Gear::GetInterval(UpgradeCount()));
    chance = DesignValues::Mod::Gear::GetDoubleGetChance(UpgradeCount());
}

void BGearMod::onStartBattle() {
    // The limit is per battle, so the count restarts before the timer's own start runs.
    throwCount = 0;
    BTimerMod::onStartBattle();
}

void BGearMod::doAction() {
    if (throwCount >= DesignValues::Mod::Gear::MaxThrows) return;
    // Counts throws, not coins: a double throw uses up one.
    ++throwCount;
    throwCoin();
    if (engine::Random::Value() < chance) throwCoin();
}

void BGearMod::throwCoin() {
    const engine::Vec2 target = ThrowTarget::InCurrentRoom();
    BCurrencyPool::CreateGoldAtLocation(target, transform().GetPosition(), [target] { BEffectsPool::CreateGearFX(target); });
}

}  // namespace game
