/*
 * Creates the component for a mod type and gives the mods a shared battle life cycle. Start reads
 * the upgrade level, then state switches from BattleManager turn into one onStartBattle and one
 * onEndBattle per battle, with inBattle guarding against repeats. Battle-only mods are enabled and
 * disabled by these two hooks, so an override that skips the base version loses that.
 */
#include "game/mods/BBaseMod.h"

#include "game/core/PlayerManager.h"
#include "game/mods/BActiveRefreshMod.h"
#include "game/mods/BCritMod.h"
#include "game/mods/BGearMod.h"
#include "game/mods/BHealMod.h"
#include "game/mods/BPoisonMod.h"
#include "game/mods/BSapMod.h"
#include "game/mods/BShieldMod.h"
#include "game/mods/BSlowDrainMod.h"
#include "game/mods/BSlowMod.h"

namespace game {

BBaseMod* BBaseMod::Attach(engine::GameObject& _agent, ModType _type) {
    switch (_type) {
        case ModType::Poison: return _agent.AddComponent<BPoisonMod>();
        case ModType::Gear: return _agent.AddComponent<BGearMod>();
        case ModType::Heal: return _agent.AddComponent<BHealMod>();
        case ModType::Shield: return _agent.AddComponent<BShieldMod>();
        case ModType::Sap: return _agent.AddComponent<BSapMod>();
        case ModType::Drain: return _agent.AddComponent<BSlowDrainMod>();
        case ModType::ActiveRefresh: return _agent.AddComponent<BActiveRefreshMod>();
        case ModType::Crit: return _agent.AddComponent<BCritMod>();
        case ModType::Slow: return _agent.AddComponent<BSlowMod>();
        case ModType::IdleEarn: return nullptr;
    }
    return nullptr;
}

void BBaseMod::Awake() {
    const engine::Ref<BBaseMod> self(this);
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (BBaseMod* mod = self.Get()) mod->onStateSwitch(_state);
    });
}

void BBaseMod::Start() {
    // The order matters: onLevelKnown sets values from the level, and onStartBattle may already
    // use them when the mod joins a running battle.
    upgradeCount = PlayerManager::GetModUpgrade(Type());
    onLevelKnown();
    if (BattleManager::InBattle()) {
        inBattle = true;
        onStartBattle();
    } else if (onlyActiveDuringBattle) {
        SetEnabled(false);
    }
}

void BBaseMod::OnDestroy() { stateSwitch.Reset(); }

void BBaseMod::onStateSwitch(GameState _state) {
    // Before its first frame the mod has no level yet: its Start catches up with the state.
    if (!HasStarted() || _state == GameState::SuperAttack || _state == GameState::Limbo) return;
    if (_state == GameState::Battle) {
        // A return from SuperAttack or Limbo arrives here with inBattle still set and must not
        // restart the battle.
        if (inBattle) return;
        inBattle = true;
        onStartBattle();
    } else if (inBattle) {
        inBattle = false;
        onEndBattle();
    }
}

void BBaseMod::onStartBattle() {
    if (onlyActiveDuringBattle) SetEnabled(true);
}

void BBaseMod::onEndBattle() {
    if (onlyActiveDuringBattle) SetEnabled(false);
}

}  // namespace game
