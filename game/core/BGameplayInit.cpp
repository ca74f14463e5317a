#include "game/core/BGameplayInit.h"

#include "game/core/BattleHooks.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/util/SaveHook.h"

namespace game {

namespace {
constexpr float FirstFadeSeconds = 0.2f;
}

void BGameplayInit::Awake() {
    BattleManager::StartNavigation();
    if (persistScore) return;
    BattleHooks::saveSystem.Load();
    PlayerManager::ResetStreakScore();
    PlayerManager::HealAllGirls();
    BattleHooks::island.ResetRoomsTillHeal();
    EasyEnemies = EasyEnemiesPerRun;
}

void BGameplayInit::Start() {
    if (persistScore) BattleHooks::runTimer.StartTimerFromFirstRoom();
    persistScore = false;
    // The island switch always calls the reset, so the global progress starts again at 0 with
    // every gameplay scene, new run or next island.
    BattleHooks::island.SetEnvironmentBasedOnProgress(PlayerManager::GlobalProgress(), [] { PlayerManager::ResetGlobalProgress(); });
    if (PlayerManager::NumberofGirlUnlocked() == 0) BattleHooks::girlSelect.SpawnGirlSelect(true, true, true, true);
    BattleHooks::screenFade.StartFadeToClear(FirstFadeSeconds, false);
}

void BGameplayInit::OnDestroy() {
    PlayerManager::IncrementRoundsPlayed();
    SaveHook::Request();
}

}  // namespace game
