/*
 * Listens for battle state switches from Awake until OnDestroy and asks the effects pool for the
 * fight text whenever the state becomes PreBattle.
 */
#include "game/battle/BBattleTextDisplay.h"

#include "game/battle/BEffectsPool.h"
#include "game/core/BattleManager.h"

namespace game {

void BBattleTextDisplay::Awake() {
    const engine::Ref<BBattleTextDisplay> self(this);
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (self && _state == GameState::PreBattle) BEffectsPool::CreateFightText();
    });
}

void BBattleTextDisplay::OnDestroy() { stateSwitch.Reset(); }

}  // namespace game
