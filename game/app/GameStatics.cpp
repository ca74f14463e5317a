#include "game/app/GameStatics.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/time/Time.h"
#include "game/app/AdMob.h"
#include "game/app/BSponsorshipManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/ComfortSettings.h"
#include "game/core/ControlBindings.h"
#include "game/core/DesignValuesTimer.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/mods/BShieldMod.h"
#include "game/mods/BSlowDrainMod.h"
#include "game/mods/BSlowMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/Language.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"
#include "game/world/BFloorBoardManager.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentManager.h"
#include "game/workbench/BCharacterSelect.h"

namespace game {

namespace {

void ResetDebugSwitches() {
    BDebugOverlay::ScoreModifier = 1;
    BDebugOverlay::SkipAds = false;
    BDebugOverlay::ForceReviveOnNextDeath = false;
    BDebugOverlay::ForceFreeGiftOnNextDeath = false;
    BDebugOverlay::Invincible = false;
    BDebugOverlay::debugForceEnemy.reset();
    BDebugOverlay::debugForceStation.reset();
}

void ResetRunValues() {
    BattleManager::ResetState();
    PlayerManager::ResetStreakScore();
    PlayerManager::CinderjackHealth = PlayerManager::ZipstreakHealth = PlayerManager::VoltcragHealth = 0.0f;
    BGameplayInit::EasyEnemies = 0;
    BGameplayInit::ForgetPersistedScore();
    BTimerHUD::timer = DesignValues::TimerValues::TotalTime;
    BTimerHUD::TimerRunOut = false;
    BTimerHUD::StartTimerFromFirstRoom = false;
    BTimerHUD::PauseMorphdial = false;
    BWorldMapGenerator::WorldGenerated = false;
    BWorldMapGenerator::roomsTillEarnStation = -1;
    BWorldMapGenerator::roomsTillHealStation = -1;
    BWorldMapDragger::FakeHangTime = false;
    BWorldMapDragger::ScreenHidden = false;
    BPlayerNavParty::FreezeInput = false;
    BPlayerNavParty::InTovinAnimTransition = false;
    BPlayerNavParty::yPosForPC = -1.0f;
    EnvironmentManager::ResetForNewApp();
    BFloorBoardManager::ResetCounters();
}

void ResetScreensAndMods() {
    BPauseOverlay::IsPaused = false;
    BEmptySceneDebug::nextScene.clear();
    BBaseUI::EnableAllButtons();
    BGiftOverlay::IsGiftOverlayOpen = false;
    BResultsOverlay::FreezeBackButton = true;
    Utilities::WatchingAd = false;
    AdMob::Reset();
    BShieldMod::IsDefending = false;
    BShieldMod::IsPerfect = false;
    BSlowMod::SpeedModifier = 1.0f;
    BSlowDrainMod::DrainModifier = 1.0f;
    BIdleEarnMod::WaitForBringIn = false;
    BSponsorshipManager::ResetStatics();
    BCharacterSelect::ResetStatics();
    engine::Application::Reset();
    Language::ClearPending();
    // The language the player chose is set again from the store at start.
    if (engine::Localization::Current().CurrentLanguage() != engine::Localization::FallbackLanguage)
        engine::Localization::Current().SetCurrentLanguage(engine::Localization::FallbackLanguage);
}

}  // namespace

void GameStatics::ResetAll() {
    engine::Time::SetTimeScale(1.0f);
    BAudioManager::MusicMuted = false;
    BAudioManager::SfxMuted = false;
    // A new game's record carries every persisted flag and counter at its start value.
    SaveLoadManager::ApplyNewGame();
    GiftSpawner::TimeSinceFreeGiftTierCapped = GiftSpawner::TimePoint::min();
    BTutorialManager::ClearLessonControls();
    ControlBindings::Reset();
    ComfortSettings::Reset();
    ResetDebugSwitches();
    ResetRunValues();
    ResetScreensAndMods();
    // Making a new game's record draws from the stream: start it again as a new process has it.
    engine::Random::Seed(engine::RandomStream::DefaultSeed);
}

}  // namespace game
