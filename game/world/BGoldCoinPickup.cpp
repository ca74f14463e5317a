#include "game/world/BGoldCoinPickup.h"

#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"

namespace game {

void BGoldCoinPickup::OnCollect() {
    if (BattleManager::CurrentGameState() == GameState::GameOver) return;
    PlaySound(effectsData.CoinPickupSound);
    PlayerManager::IncrementGear(1);
    BPickup::OnCollect();
}

}  // namespace game
