#include "game/world/BHeartShardPickup.h"

#include "engine/core/World.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"

namespace game {

void BHeartShardPickup::Start() { timerHud = GetWorld().FindObjectOfType<BTimerHUD>(); }

void BHeartShardPickup::OnCollect() {
    if (BattleManager::CurrentGameState() != GameState::Navigation) return;
    PlaySound(effectsData.TimePickupSound);
    // A pooled pickup may have started before the scene's timer display existed.
    if (!timerHud) timerHud = GetWorld().FindObjectOfType<BTimerHUD>();
    if (BTimerHUD* timer = timerHud.Get()) timer->AddTime();
    BPickup::OnCollect();
}

}  // namespace game
