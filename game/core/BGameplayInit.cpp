#include "game/core/BGameplayInit.h"

#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentManager.h"

namespace game {

namespace {
constexpr float FirstFadeSeconds = 0.2f;
}

void BGameplayInit::Awake() {
    BattleManager::StartNavigation();
    if (persistScore) return;
    SaveLoadManager::Load();
    PlayerManager::ResetStreakScore();
    PlayerManager::HealAllGirls();
    BWorldMapGenerator::ResetRoomsTillHeal();
    EasyEnemies = EasyEnemiesPerRun;
}

void BGameplayInit::Start() {
    if (persistScore) BTimerHUD::StartTimerFromFirstRoom = true;
    persistScore = false;
    // The island switch always calls the reset, so the global progress starts again at 0 with
    // every gameplay scene, new run or next island.
    EnvironmentManager::SetEnvironmentBasedOnProgress(PlayerManager::GlobalProgress(), [] { PlayerManager::ResetGlobalProgress(); });
    if (PlayerManager::NumberofGirlUnlocked() == 0) BGirlSelectOverlay::SpawnGirlSelect(true, true, true, true);
    BScreenFade::StartFadeToClear(FirstFadeSeconds, false, {}, 1.0f);
}

void BGameplayInit::OnDestroy() {
    PlayerManager::IncrementRoundsPlayed();
    SaveLoadManager::Save();
}

}  // namespace game
